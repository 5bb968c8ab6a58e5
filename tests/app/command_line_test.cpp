// The program as a process: arguments, scripts and exit statuses.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/process.h"

extern char** environ;

namespace velmo::testing {
namespace {

// The peak memory of a run of the program, in KiB (ru_maxrss); -1 when it did not exit 0.
long peak_memory_kb(std::vector<std::string> args) {
  std::string program = VELMO_BINARY;
  args.insert(args.begin(), program);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

TEST(CommandLine, BadInputEndsWithStatusTwoNamingTheOffendingText) {
  struct Case {
    const char* args;
    const char* named;
  } cases[] = {
      {"--device headless --keys 'Enter Bogus'", "Bogus"},
      {"--device headless --script /nonexistent/script.txt", "/nonexistent/script.txt"},
      {"--device headless --now 1996-13-01T12:00 --keys Esc", "1996-13-01T12:00"},
      {"--device headless --now 1996-03-31T22:00+15:00 --keys Esc", "an offset runs from -14:00 to +14:00"},
      {"--device headless --now 2099-12-31T23:00Z --keys Esc", "that is 2100-01-01 01:00 at the place"},
      {"--device headless --city Helsinki --keys Esc", "no such place in the city list"},
      {"--device headless --lat 91:00 --lon 0 --keys Esc", "latitude must lie between -90:00 and +90:00"},
      {"--device headless --lat 58:00 --keys Esc", "--lat and --lon go together"},
      {"--device headless --zone Asia/Kolkata --keys Esc", "the zone is +05:30 there"},
      {"--city Tartu render skymap --text", "--city is not an option of render"},
      {"--device headless --now 1997-02-29T00:00 --keys Esc", "1997-02-29T00:00"},
      {"--device headless --now 1901-02-29T00:00 --keys Esc", "1901-02-29T00:00"},
      {"--device headless --now 1900-02-30T00:00 --keys Esc", "1900-02-30T00:00"},
      {"--device headless --now 0005-01-01T00:10 --keys Esc", "0005-01-01T00:10"},
      {"--device headless --now 2100-01-01T00:00 --keys Esc", "2100-01-01T00:00"},
      {"--frobnicate", "--frobnicate"},
      {"--device toaster", "toaster"},
      {"--graphics cga", "cga"},
      {"--device headless --script /", "cannot read script file: /"},
      {"--device headless --script /dev/zero", "larger than 16 MiB: /dev/zero"},
      {"--keys Esc --script /dev/null", "--keys or --script, not both"},
      {"render skymap --text one 'two three' four", "arguments: one two three four"},  // in the order given
      {"render skymap --text --now 1993-03-21T22:00", "--now is not an option of render"},
      {"render skymap --text --device=headless", "--device is not an option of render"},
  };
  for (const Case& c : cases) {
    const ProcessResult r = run_program(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.out.find(c.named), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find("usage:"), std::string::npos) << c.args;
  }
}

// A script is read as it runs: 16 MiB of tokens costs about its own size in memory, not a
// record per token, and the whole is still checked before the first token runs.
TEST(CommandLine, AScriptOfTheLargestSizeIsCheckedWholeAndRunInMemoryOfItsOwnSize) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine: the bound is the plain build's";
#endif
  const std::string dir = scratch_dir("large-script");
  constexpr std::size_t kLargest = std::size_t{16} << 20;
  const std::string leave = "End Enter ", bad = "Bogus";
  std::string ups;
  while (ups.size() + 3 + leave.size() + bad.size() <= kLargest) ups += "Up ";
  std::ofstream(dir + "/good.txt") << leave << ups;
  std::ofstream(dir + "/bad.txt") << leave << ups << bad;
  ASSERT_LE(std::filesystem::file_size(dir + "/bad.txt"), kLargest);
  const long kb = peak_memory_kb({"--device", "headless", "--script", dir + "/good.txt"});
  ASSERT_GT(kb, 0) << "the run failed";
  EXPECT_LT(kb, 200 * 1024);
  const ProcessResult r = run_program("--device headless --script " + dir + "/bad.txt");
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("unknown script token: Bogus"), std::string::npos) << r.out;
}

// Every fourth year is a leap year in this program's calendar, 1900 and 2100 alike.
TEST(CommandLine, NowTakesTheLeapDayOf1900) {
  for (const char* now : {"1900-02-29T10:00", "1996-02-29T23:59"}) {
    const ProcessResult r = run_program(std::string("--device headless --now ") + now + " --keys Esc");
    // Status 3 means the script ran out, so the date was accepted; a refused date would give 2.
    EXPECT_EQ(r.status, 3) << now << "\n" << r.out;
  }
}

// SDL without a display falls back to drivers that show nothing: the window cannot start.
TEST(CommandLine, AWindowWithoutADisplayCannotStart) {
  for (const char* env : {"-u DISPLAY -u WAYLAND_DISPLAY", "-u WAYLAND_DISPLAY DISPLAY=:4711"}) {
    const ProcessResult r = run_program("--device window </dev/null", std::string(env) + " timeout 10");
    EXPECT_EQ(r.status, 1) << env << "\n" << r.out;
    EXPECT_NE(r.out.find("cannot"), std::string::npos) << r.out;
  }
  // The default device with no window and no terminal says so.
  const ProcessResult r = run_program("</dev/null", "-u WAYLAND_DISPLAY DISPLAY=:4711 timeout 10");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("no display and no terminal"), std::string::npos) << r.out;
  // What the libraries under SDL print while it starts never reaches the user.
  const ProcessResult quiet =
      run_program("--device window </dev/null", "-u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY DISPLAY=:4711 timeout 10");
  EXPECT_EQ(quiet.status, 1) << quiet.out;
  EXPECT_EQ(quiet.out.find("XDG_RUNTIME_DIR"), std::string::npos) << quiet.out;
  EXPECT_EQ(quiet.out.rfind("velmoraati: cannot open a window", 0), 0u) << quiet.out;
}

// On a terminal that cannot place the cursor, the default device says so, as
// --device terminal does, instead of claiming there is no terminal.
TEST(CommandLine, TheDefaultDeviceOnADumbTerminalNamesWhyItCannotRun) {
  for (const char* device : {"", "--device terminal"}) {
    const ProcessResult r = run_shell(std::string("script -qec \"env -u DISPLAY -u WAYLAND_DISPLAY TERM=dumb "
                                                  "timeout 10 $VELMO ") +
                                      device + "\" /dev/null");
    EXPECT_EQ(r.status, 1) << device << "\n" << r.out;
    EXPECT_NE(r.out.find("dumb terminal (TERM=dumb), which cannot place the cursor"), std::string::npos)
        << device << "\n"
        << r.out;
    EXPECT_EQ(r.out.find("no display and no terminal"), std::string::npos) << device << "\n" << r.out;
  }
}

TEST(CommandLine, HelpAndVersionExitZero) {
  EXPECT_EQ(run_program("--help").status, 0);
  const ProcessResult v = run_program("--version");
  EXPECT_EQ(v.status, 0);
  EXPECT_NE(v.out.find("velmoraati"), std::string::npos);
}

TEST(CommandLine, HelpAndVersionThatCannotBeWrittenExitFour) {
  // Writes to /dev/full fail with "no space left". Buffered output may meet that error as late as
  // the flush, so the program has to check the flush as well as the writes.
  for (const char* args : {"--help >/dev/full", "--version >/dev/full"}) {
    const ProcessResult r = run_program(args);
    EXPECT_EQ(r.status, 4) << args;
  }
}

// A reader that has gone ends the program as it ends a Unix filter: by SIGPIPE, quietly,
// even when it was started with SIGPIPE ignored.
TEST(CommandLine, AClosedPipeOnStandardOutputEndsQuietlyWithStatus141) {
  for (const char* shell : {"", "trap '' PIPE"}) {
    for (const char* args : {"--help", "render tables --at 1993-03-21T12:00", "render skymap -o -",
                             "render calendar --year 1996 --csv - -o /dev/null",
                             "--device headless --keys 'text:/dev/stdout End Enter'"}) {
      const ProcessResult r = run_into_closed_pipe(args, shell);
      EXPECT_EQ(r.status, 141) << shell << " " << args << "\n" << r.out;
      EXPECT_EQ(r.out, "") << shell << " " << args;
    }
  }
}

// On the text screen cells run 1..80 and 1..25; in graphics pixels from 0,0.
TEST(CommandLine, AClickOutsideItsScreenIsABadToken) {
  // The first three lie one cell past an edge: column 81 of 80, column 0 where counting starts at
  // 1, row 26 of 25. In the last, Enter opens the sky map first, whose pixels run from 0 to 639
  // across.
  for (const char* keys : {"LeftClick@81,1", "LeftClick@0,5", "RightClick@1,26", "Enter LeftClick@640,10"}) {
    const ProcessResult r = run_program(std::string("--device headless --now 1996-03-31T22:00 --keys '") + keys + "'");
    EXPECT_EQ(r.status, 2) << keys << "\n" << r.out;
    EXPECT_NE(r.out.find("outside the screen"), std::string::npos) << keys << "\n" << r.out;
  }
  // The column fits a 32-bit int but eight times it, 2147483656, does not, so it has to be refused
  // without relying on scaled arithmetic.
  const ProcessResult overflow = run_program("--device headless --keys 'LeftClick@268435457,1'");
  EXPECT_EQ(overflow.status, 2) << overflow.out;
}

TEST(CommandLine, ScriptRunningOutEndsWithStatusThreeAfterTheSnapshots) {
  const std::string dir = scratch_dir("main-screen");
  // The script holds nothing but snapshot tokens and no key that leaves, so it runs out on the
  // main screen.
  const ProcessResult r = run_program("--device headless --now 1996-03-31T12:00 --keys 'text:" + dir +
                                      "/s.txt attr:" + dir + "/s.attr png:" + dir + "/s.png'");
  EXPECT_EQ(r.status, 3) << r.out;
  const std::string text = read_file(dir + "/s.txt");
  const std::string attrs = read_file(dir + "/s.attr");
  ASSERT_FALSE(text.empty());
  // A row is 80 cells of two hex digits plus a newline, 161 bytes. This is an ASSERT because the
  // substr calls below would throw on a file too short for their offsets.
  ASSERT_EQ(attrs.size(), 25u * 161u);
  auto repeat = [](const std::string& unit, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += unit;
    return s;
  };
  // Row 24: dark-grey shade on black; row 25: the light-grey bar with black text.
  EXPECT_EQ(attrs.substr(23 * 161, 160), repeat("08", 80));
  // The first digit is the background and the second the text colour, so 70 is black on light
  // grey.
  EXPECT_EQ(attrs.substr(24 * 161, 160), repeat("70", 80));
  // The text is UTF-8, so rows differ in byte length and row 24 cannot be found by multiplying.
  // Stepping past 23 newlines lands on its first byte.
  const std::size_t row24 = [&] {
    std::size_t at = 0;
    for (int i = 0; i < 23; ++i) at = text.find('\n', at) + 1;
    return at;
  }();
  // The shade character takes three bytes in UTF-8, so 80 cells are 240 bytes.
  EXPECT_EQ(text.substr(row24, 80 * 3), repeat("░", 80));
  EXPECT_FALSE(read_file(dir + "/s.png").empty());
}

TEST(CommandLine, ScriptFileTokensAndComments) {
  const std::string dir = scratch_dir("script-file");
  {
    std::FILE* f = std::fopen((dir + "/run.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("# a comment line\ntext:", f);
    std::fputs((dir + "/t.txt  # trailing comment\n").c_str(), f);
    std::fclose(f);
  }
  const ProcessResult r = run_program("--device headless --script " + dir + "/run.txt");
  EXPECT_EQ(r.status, 3) << r.out;
  EXPECT_FALSE(read_file(dir + "/t.txt").empty());
}

// A snapshot that cannot be written whole ends the run with status 4 and a message, and
// leaves nothing behind: no partial file, no temporary file, an older file untouched.
TEST(CommandLine, SnapshotsThatCannotBeWrittenExitFourAndLeaveNoPartialFile) {
  struct Case {
    std::string keys;
    const char* named;
  } cases[] = {
      {"png:/nonexistent/x.png", "/nonexistent/x.png"},
      {"text:/nonexistent/x.txt", "/nonexistent/x.txt"},
      {"text:/dev/full", "/dev/full"},  // written in place, the flush fails
      {"attr:/", "/"},
  };
  for (const Case& c : cases) {
    const ProcessResult r = run_program("--device headless --keys '" + c.keys + "'");
    // Without the failure these scripts would simply run out and give 3, so the failed write has
    // to decide the status.
    EXPECT_EQ(r.status, 4) << c.keys << "\n" << r.out;
    EXPECT_NE(r.out.find(c.named), std::string::npos) << r.out;
  }
}

TEST(CommandLine, ASnapshotOnAFullDiskExitsFourAndKeepsTheOlderFile) {
  namespace fs = std::filesystem;
  const std::string dir = scratch_dir("full-disk");
  // Mounting needs privileges, so the test is skipped where it fails. The 4k limit leaves room for
  // a single page of file data.
  if (std::system(("mount -t tmpfs -o size=4k tmpfs " + dir + " 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "needs a tmpfs mount (root)";
  // The temporary stream closes at the end of this statement, so the three bytes are in the file,
  // and the page is taken, before the program runs.
  std::ofstream(dir + "/old.png") << "old";  // fills the one page
  for (const char* kind : {"png", "text", "attr"}) {
    const std::string target = dir + "/old.png";
    const ProcessResult r = run_program(std::string("--device headless --keys '") + kind + ":" + target + "'");
    EXPECT_EQ(r.status, 4) << kind << "\n" << r.out;
    EXPECT_NE(r.out.find("No space left on device"), std::string::npos) << r.out;
    EXPECT_EQ(read_file(target), "old") << kind;
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    // A leftover temporary file would show up as a second name. With a single name expected, the
    // unspecified order of directory entries does not matter.
    EXPECT_EQ(left, std::vector<std::string>{"old.png"}) << kind;
  }
  // The loop uses EXPECT throughout, since a failed ASSERT would return early and leave the file
  // system mounted.
  EXPECT_EQ(std::system(("umount " + dir).c_str()), 0);
}

TEST(CommandLine, ASnapshotReplacesAnOlderFileWhole) {
  const std::string dir = scratch_dir("replace");
  // 20000 bytes is more than a snapshot can fill: 25 rows of 80 characters at up to three bytes,
  // plus newlines, make 6025. Overwriting without truncating would therefore leave some x behind.
  std::ofstream(dir + "/s.txt") << std::string(20000, 'x');
  const ProcessResult r = run_program("--device headless --keys 'text:" + dir + "/s.txt'");
  EXPECT_EQ(r.status, 3) << r.out;
  const std::string text = read_file(dir + "/s.txt");
  EXPECT_EQ(text.find('x'), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
}

// Replacing is for regular files: a link keeps pointing where it did, and a file that stands
// for an open descriptor (/proc/self/fd/N, /dev/stdout) is written through it, not replaced.
TEST(CommandLine, ASnapshotThroughALinkOrADescriptorReplacesNoLink) {
  namespace fs = std::filesystem;
  const std::string dir = scratch_dir("links");
  std::ofstream(dir + "/real.txt") << "old";
  fs::create_symlink(dir + "/real.txt", dir + "/link.txt");
  EXPECT_EQ(run_program("--device headless --keys 'text:" + dir + "/link.txt'").status, 3);
  EXPECT_TRUE(fs::is_symlink(dir + "/link.txt"));
  const std::string via_link = read_file(dir + "/real.txt");
  EXPECT_EQ(std::count(via_link.begin(), via_link.end(), '\n'), 25);

  std::ofstream(dir + "/out.txt") << "";
  struct stat before {
  }, after{};
  ASSERT_EQ(::stat((dir + "/out.txt").c_str(), &before), 0);
  const ProcessResult r = run_program("--device headless --keys 'text:/proc/self/fd/3' 3>" + dir + "/out.txt");
  EXPECT_EQ(r.status, 3) << r.out;
  ASSERT_EQ(::stat((dir + "/out.txt").c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);
  EXPECT_EQ(read_file(dir + "/out.txt"), via_link);
}

// The examples of --help, render --help and the README as a user would paste them; an
// example of the interactive program runs headless and leaves by VÄLJA.
TEST(CommandLine, EveryExampleOfTheHelpAndTheReadmeExitsZero) {
  std::vector<std::string> examples;
  const auto add_lines = [&](const std::string& text, const std::string& prefix) {
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      if (line.rfind(prefix, 0) == 0) {
        std::string args = line.substr(prefix.size());
        args = args.substr(0, args.find("   "));  // what follows is the example's explanation
        examples.push_back(args);
      }
      start = end + 1;
    }
  };
  add_lines(run_program("--help").out, "  velmoraati");
  add_lines(run_program("render --help").out, "  velmoraati");
  add_lines(read_file(std::string(VELMO_SOURCE_DIR) + "/README.md"), "    scripts/run ");
  ASSERT_GE(examples.size(), 14u);
  const std::string dir = scratch_dir("examples");
  for (std::string args : examples) {
    const bool interactive = args.find("render") == std::string::npos && args.find("cities") == std::string::npos &&
                             args.find("--keys") == std::string::npos;
    if (interactive) {
      if (const std::size_t device = args.find("--device terminal"); device != std::string::npos)
        args.erase(device, std::string("--device terminal").size());
      args += " --device headless --keys 'End Enter'";
    }
    const ProcessResult r = run_program(args, "-C " + dir);
    EXPECT_EQ(r.status, 0) << args << "\n" << r.out;
  }
}

// `velmoraati cities`: the list --city takes, each place as the observer stores it.
TEST(CommandLine, CitiesListsEveryPlaceWithItsCoordinatesAndZone) {
  const ProcessResult r = run_program("cities");
  ASSERT_EQ(r.status, 0) << r.out;
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < r.out.size();) {
    const std::size_t end = r.out.find('\n', start);
    lines.push_back(r.out.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_EQ(lines.size(), 53u);  // the header and 52 places
  EXPECT_EQ(lines[0], "NAME            REGION      LATITUDE  LONGITUDE  ZONE");
  EXPECT_EQ(lines[1], "TARTU           EUROOPA     +58:22    +026:45    +2");
  const auto line_of = [&](const std::string& name) {
    return *std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(name + " ", 0) == 0; });
  };
  EXPECT_EQ(line_of("SÖUL"), "SÖUL            AASIA       +37:30    +127:30    +9");
  EXPECT_EQ(line_of("SANTIAGO"), "SANTIAGO        AMEERIKA    -36:30    -071:00    -4");
  EXPECT_EQ(line_of("TBILISI"), "TBILISI         AASIA       +41:45    +044:49    +4");  // 44.83 to the minute below
  EXPECT_EQ(line_of("LõUNAPOOLUS"), "LõUNAPOOLUS     MUU MAAILM  -90:00    +000:00    +0");
  // Every name listed is one --city takes, and its coordinates are those --lat and --lon give.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string name = lines[i].substr(0, lines[i].find("  "));
    std::vector<std::string> words;  // the last three: latitude, longitude, zone
    for (std::size_t at = 0; (at = lines[i].find_first_not_of(' ', at)) != std::string::npos;) {
      const std::size_t end = std::min(lines[i].find(' ', at), lines[i].size());
      words.push_back(lines[i].substr(at, end - at));
      at = end;
    }
    ASSERT_GE(words.size(), 4u) << lines[i];
    const std::string &lat = words[words.size() - 3], &lon = words[words.size() - 2], &zone = words.back();
    const ProcessResult by_name = run_program("render tables --at 1993-03-21T12:00 --city '" + name + "'");
    ASSERT_EQ(by_name.status, 0) << name << "\n" << by_name.out;
    const ProcessResult by_place =
        run_program("render tables --at 1993-03-21T12:00 --lat " + lat + " --lon " + lon + " --zone " + zone);
    ASSERT_EQ(by_place.status, 0) << name << "\n" << by_place.out;
    EXPECT_EQ(by_place.out.substr(by_place.out.find('\n')), by_name.out.substr(by_name.out.find('\n'))) << name;
  }
}

}  // namespace
}  // namespace velmo::testing
