// The help pages: the file's rules, the layout of words and the route between pages.
#include "help/help_viewer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "help/help_file.h"
#include "help/help_menus.h"
#include "platform/cp437.h"
#include "shell/program_fixture.h"

namespace velmo::help {
namespace {

namespace fs = std::filesystem;
using testing::attrs;
using testing::cells;
using testing::ProgramFixture;

// A help file in a fresh directory that is the current directory while the test runs.
class HelpFile {
 public:
  HelpFile()
      : dir_(fs::temp_directory_path() /
             ("velmo-help-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  ~HelpFile() {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  // Lines joined with CR LF, written as the raw bytes given.
  void write(const std::vector<std::string>& lines, std::string_view end = "") const {
    std::ofstream out(dir_ / "velmorat.hlp", std::ios::binary);
    for (std::size_t i = 0; i < lines.size(); ++i) out << lines[i] << (i + 1 < lines.size() ? "\r\n" : "");
    out << end;
  }
  // Ten pages "#Pn" with one line "text n", page `page` replaced by `body`.
  void write_pages(int page = 0, const std::vector<std::string>& body = {}) const {
    std::vector<std::string> lines{"before the first page"};
    for (int n = 1; n <= 10; ++n) {
      if (n == page) {
        lines.insert(lines.end(), body.begin(), body.end());
      } else {
        lines.push_back("#P" + std::to_string(n));
        lines.push_back("text " + std::to_string(n));
      }
    }
    write(lines);
  }
  fs::path path() const { return dir_ / "velmorat.hlp"; }

 private:
  static inline int counter_ = 0;
  fs::path dir_;
  fs::path previous_;
};

struct PageRun {
  int result = -1;
  int status = 0;
};

// The pages as the main menu shows them: the program's topic menus and help folder.
HelpContext help_of(ProgramFixture& f) {
  shell::Program& p = f.program;
  return {p.console, p.first_help_menu, p.second_help_menu, p.help_dirs};
}

PageRun show_page(ProgramFixture& f, int page, const std::string& tokens) {
  PageRun r;
  f.harness.script(tokens);
  r.status = f.harness.run([&] { r.result = show_help_page(help_of(f), page); });
  return r;
}

std::string utf8(std::string_view cp437) { return platform::cp437_to_utf8(cp437); }

TEST(HelpPage, FrameTitleAndReturnBar) {
  HelpFile file;
  file.write_pages(2, {"#ABCDEF", "", "word"});  // L = 7: the title starts at column 36
  ProgramFixture f;
  const PageRun r = show_page(f, 2, "Esc");
  EXPECT_EQ(r.result, 1);
  const auto& s = f.screen();
  EXPECT_EQ(cells(s, 1, 1, 35), utf8(std::string(35, '\xb0')));
  EXPECT_EQ(cells(s, 1, 36, 43), " ABCDEF ");
  EXPECT_EQ(cells(s, 1, 44, 80), utf8(std::string(36, '\xb0')) + " ");
  EXPECT_EQ(attrs(s, 1, 35, 36), "08 07");
  // The empty line after the header starts no page: the word follows on row 2 after its space.
  EXPECT_EQ(cells(s, 2, 1, 10), "░░  word  ");
  EXPECT_EQ(cells(s, 24, 76, 80), "  ░░ ");
  EXPECT_EQ(cells(s, 25, 1, 80), utf8(kReturnBar) + " ");
  EXPECT_EQ(attrs(s, 25, 1, 1), "08");
}

TEST(HelpPage, AHeaderOfJustTheMarkShowsNoTitle) {
  HelpFile file;
  file.write_pages(3, {"#", "x"});
  ProgramFixture f;
  show_page(f, 3, "Esc");
  EXPECT_EQ(cells(f.screen(), 1, 1, 80), utf8(std::string(79, '\xb0')) + " ");
}

TEST(HelpPage, WordsWrapAtColumn77AndKeepTheirSpaces) {
  struct Case {
    std::string line;
    int row;
    std::string text;  // from column 4
  } cases[] = {
      // Two words of 41 and 33 characters end exactly at column 77 and stay on row 2.
      {std::string(40, 'a') + " " + std::string(32, 'b'), 2, std::string(40, 'a') + " " + std::string(32, 'b') + " "},
      // One more character moves the second word to the next row.
      {std::string(40, 'a') + " " + std::string(33, 'b'), 3, std::string(33, 'b') + " "},
      // A second space is a word of its own, also at the start of a row.
      {"x  y", 2, "x  y "},
      {std::string(40, 'a') + " " + std::string(32, 'b') + "  y", 3, " y "},
      // A line ending in @: its appended space is a word at column 4 of the next row.
      {"end@", 3, " "},
      {"one@two", 3, "two "},
  };
  for (const Case& c : cases) {
    HelpFile file;
    file.write_pages(2, {"#T", c.line});
    ProgramFixture f;
    show_page(f, 2, "Esc");
    const std::string shown = cells(f.screen(), c.row, 4, 3 + static_cast<int>(c.text.size()));
    EXPECT_EQ(shown, c.text) << c.line;
  }
}

TEST(HelpPage, BracesColourTheWordThatIsBeingCollected) {
  HelpFile file;
  // "{a}" then space: the brace closes before the space ends the word, so it is grey.
  // "{b " then "}": the space ends the word while white.
  file.write_pages(2, {"#T", "{a} {b }c"});
  ProgramFixture f;
  show_page(f, 2, "Esc");
  EXPECT_EQ(cells(f.screen(), 2, 4, 8), "a b c");
  EXPECT_EQ(attrs(f.screen(), 2, 4, 8), "07 07 0F 0F 07");
  // Every page starts in light grey again.
  file.write_pages(2, {"#T", "{open"});
  show_page(f, 3, "Esc");
  EXPECT_EQ(attrs(f.screen(), 2, 4, 4), "07");
}

TEST(HelpPage, FilesThatBreakTheRulesAreInvalid) {
  const std::string fill_24_rows = [] {
    std::string s;
    for (int i = 0; i < 23; ++i) s += "r@";
    return s + "last";
  }();
  struct Case {
    const char* why;
    int page;
    std::vector<std::string> body;
  } cases[] = {
      {"line of 101 characters", 2, {"#T", std::string(101, 'a')}},
      {"word of 51 characters with its space", 2, {"#T", std::string(50, 'a') + " b"}},
      {"a further @ after the 24th row", 2, {"#T", fill_24_rows + "@"}},
      {"a word that does not fit on the 24th row", 2, {"#T", fill_24_rows + " " + std::string(71, 'x')}},
      {"the page's header is the last line", 10, {"#P10"}},
      {"fewer than ten pages", 10, {}},
  };
  for (const Case& c : cases) {
    HelpFile file;
    file.write_pages(c.page, c.body);
    ProgramFixture f;
    EXPECT_EQ(show_page(f, c.page, "Esc").result, kInvalidFile) << c.why;
  }
  // Limits that still hold: a 100-character line, a 50-character word, 24 full rows.
  for (const std::vector<std::string>& body :
       {std::vector<std::string>{"#T", std::string(49, 'a') + " " + std::string(48, 'b') + " c"},
        std::vector<std::string>{"#T", fill_24_rows}}) {
    HelpFile file;
    file.write_pages(2, body);
    ProgramFixture f;
    EXPECT_EQ(show_page(f, 2, "Esc").result, 1) << body[1];
  }
}

TEST(HelpPage, NothingAfterACtrlZIsRead) {
  // Pages 1 to 9, then page 10 as the case gives it.
  std::vector<std::string> lines;
  for (int n = 1; n <= 9; ++n) {
    lines.push_back("#P" + std::to_string(n));
    lines.push_back("t");
  }
  lines.emplace_back();
  struct Case {
    const char* why;
    std::string page_10;
    int result;
    std::string text;  // all that page 10 shows, from column 4 of row 2
  } cases[] = {
      {"within a line", "#P10\r\nshown\x1ahidden", 3, "shown"},
      {"before further lines and a header", "#P10\r\nshown\r\n\x1ahidden\r\n#P11\r\nmore", 3, "shown"},
      {"right after the header, which is then the file's last line", "#P10\x1a\r\nhidden", kInvalidFile, ""},
  };
  for (const Case& c : cases) {
    HelpFile file;
    file.write(lines, c.page_10);
    ProgramFixture f;
    EXPECT_EQ(show_page(f, 10, "Esc").result, c.result) << c.why;
    if (c.result == kInvalidFile) continue;
    const auto& screen = f.screen();
    EXPECT_EQ(cells(screen, 2, 4, 77), c.text + std::string(74 - c.text.size(), ' ')) << c.why;
    for (int row = 3; row <= 24; ++row) EXPECT_EQ(cells(screen, row, 4, 77), std::string(74, ' ')) << c.why;
  }
}

TEST(HelpPage, LfAloneDoesNotEndALine) {
  // With LF line ends the whole file is one line, so no page header is ever found.
  HelpFile file;
  std::string unix_file;
  for (int n = 1; n <= 10; ++n) unix_file += "#P" + std::to_string(n) + "\nt\n";
  file.write({unix_file});
  ProgramFixture f;
  EXPECT_EQ(show_page(f, 1, "Esc").result, kInvalidFile);
}

TEST(HelpPage, ReturnBarPagesAnswerTheirKeys) {
  struct Case {
    int page;
    std::string tokens;
    int result;
  } cases[] = {
      {2, "Enter", 3},
      {2, "LeftClick", 3},
      {2, "Esc", 1},
      {2, "RightClick", 1},
      {3, "Enter", 10},
      {3, "Esc", 2},
      {10, "Esc", 3},
      {5, "RightClick", 4},
      {9, "x Space Enter LeftClick Esc", 4},
      {10, "Enter LeftClick RightClick", 3},
  };
  HelpFile file;
  file.write_pages();
  for (const Case& c : cases) {
    ProgramFixture f;
    EXPECT_EQ(show_page(f, c.page, c.tokens).result, c.result) << c.page << " " << c.tokens;
  }
  // Pages 5 to 10 ignore Enter and the left button: the script runs out waiting.
  ProgramFixture f;
  EXPECT_EQ(show_page(f, 7, "Enter LeftClick").status, 3);
}

// The pages' wait reads an extended key's 0 and then its scan code as a key of its own;
// a key read with a click replaces it; a left click counts only where Enter does.
TEST(HelpPage, ReturnBarPagesReadScanCodesAsKeysAndAKeyWithAClickWins) {
  using testing::click, testing::keys, testing::together;
  struct Case {
    const char* what;
    int page;
    testing::Burst burst;
    bool by_the_burst;  // the page was left on the burst, before the Esc of the script
    int result;
  } cases[] = {
      {"scan code 13", 2, keys({0, 13}), true, 3},
      {"scan code 27", 2, keys({0, 27}), true, 1},
      {"scan code 72", 2, keys({0, 72}), false, 1},
      {"right click and Enter", 2, together(click(platform::kMouseRight), keys({13})), true, 3},
      {"left click and x", 2, together(click(platform::kMouseLeft), keys({'x'})), false, 1},
      {"both buttons", 2, click(platform::kMouseBoth), false, 1},
      {"left click where Enter does nothing", 10, click(platform::kMouseLeft), false, 3},
      {"scan code 13 where Enter does nothing", 10, keys({0, 13}), false, 3},
      {"left click and Esc where Enter does nothing", 10, together(click(platform::kMouseLeft), keys({27})), true, 3},
  };
  HelpFile file;
  file.write_pages();
  for (const Case& c : cases) {
    ProgramFixture f;
    f.harness.device.bursts.push_back(c.burst);
    EXPECT_EQ(show_page(f, c.page, "Esc").result, c.result) << c.what;
    EXPECT_EQ(f.harness.device.script_done(), !c.by_the_burst) << c.what;
  }
}

TEST(HelpPage, MenuPagesShowTheirTopicsBesideTheFooter) {
  HelpFile file;
  file.write_pages();
  ProgramFixture f;
  EXPECT_EQ(show_page(f, 1, "").status, 3);
  const auto& s = f.screen();
  EXPECT_EQ(cells(s, 18, 10, 75), "       juhtimisega,  siis vaata  ÜLDIST KASUTAMISJUHENDIT         ");
  EXPECT_EQ(cells(s, 21, 10, 75), "taevakehade liikumist, siis loe  TAEVAKEHADE LIIKUMISE SÜSTEEMIST ");
  EXPECT_EQ(attrs(s, 18, 42, 43), "50 50");
  EXPECT_EQ(attrs(s, 21, 42, 42), "0F");
  EXPECT_EQ(cells(s, 25, 1, 79), utf8(kReturnBar));

  struct Case {
    int page;
    std::string tokens;
    int result;
  } cases[] = {
      {1, "Enter", 2}, {1, "Down Enter", 4}, {1, "Esc", kLeaveHelp}, {1, "RightClick", kLeaveHelp},
      {4, "Enter", 5}, {4, "End Enter", 9},  {4, "Esc", 1},          {4, "LeftClick@20,22", 7},
  };
  for (const Case& c : cases) {
    ProgramFixture g;
    EXPECT_EQ(show_page(g, c.page, c.tokens).result, c.result) << c.page << " " << c.tokens;
  }

  ProgramFixture h;
  show_page(h, 4, "");
  EXPECT_EQ(cells(h.screen(), 19, 6, 64), "Taevakehade liikumisest selgema ettekujutuse saamiseks loe:");
  EXPECT_EQ(cells(h.screen(), 20, 16, 63), " TAEVAKOORDINAATIDE SÜSTEEMIST                  ");
  EXPECT_EQ(cells(h.screen(), 24, 16, 45), " KUU LIIKUMISEST JA FAASIDEST ");
}

TEST(HelpPage, EachTopicMenuRemembersItsLastChoice) {
  HelpFile file;
  file.write_pages();
  ProgramFixture f;
  EXPECT_EQ(show_page(f, 4, "Down Down Enter").result, 7);
  EXPECT_EQ(show_page(f, 4, "Enter").result, 7);
  EXPECT_EQ(show_page(f, 1, "Enter").result, 2);
}

TEST(Help, MissingFileAndInvalidFileAreReportedOverTheMainScreen) {
  HelpFile file;  // an empty directory
  ProgramFixture f;
  f.run_main_loop("Down Down Down Enter");
  EXPECT_NE(cells(f.screen(), 23, 1, 45).find("Pole faili: VELMORAT.HLP"), std::string::npos)
      << testing::row_utf8(f.screen(), 23);
  f.run_main_loop("Space");
  EXPECT_EQ(cells(f.screen(), 5, 6, 25), "║ VELMORAATI       ║");

  file.write_pages(6, {"#bad", std::string(120, 'x')});
  ProgramFixture g;
  g.run_main_loop("Down Down Down Enter Down Enter Down Enter");
  EXPECT_NE(cells(g.screen(), 23, 1, 45).find("Vigane fail: VELMORAT.HLP"), std::string::npos);
  EXPECT_EQ(cells(g.screen(), 1, 1, 2), "░░");  // the partly drawn page stays under the box
  g.run_main_loop("Esc");
  EXPECT_EQ(cells(g.screen(), 5, 6, 25), "║ VELMORAATI       ║");
}

TEST(Help, TheCurrentFolderComesFirstThenEachFolderInTurn) {
  HelpFile current;  // the current directory, empty for now
  const fs::path base = fs::temp_directory_path() / ("velmo-help-dirs-" + std::to_string(::getpid()));
  const fs::path first = base / "first", second = base / "second";
  fs::create_directories(first);
  fs::create_directories(second);
  const auto write_titled = [](const fs::path& dir, const std::string& title) {
    std::ofstream out(dir / "velmorat.hlp", std::ios::binary);
    out << "#" << title << "\r\ntext\r\n";
    for (int n = 2; n <= 10; ++n) out << "#P" << n << "\r\ntext\r\n";
  };
  const auto title_of_page_1 = [&] {
    ProgramFixture f;
    f.program.help_dirs = {"", first.string(), second.string()};  // an empty entry is skipped
    show_page(f, 1, "");
    return cells(f.screen(), 1, 1, 80);
  };
  write_titled(second, "SECOND");
  EXPECT_NE(title_of_page_1().find(" SECOND "), std::string::npos);
  write_titled(first, "FIRST");
  EXPECT_NE(title_of_page_1().find(" FIRST "), std::string::npos);
  current.write_pages();
  EXPECT_NE(title_of_page_1().find(" P1 "), std::string::npos);
  fs::remove_all(base);
}

// Every file that opens but cannot be read whole is invalid; the viewer itself survives.
TEST(Help, FilesThatCannotBeReadAreInvalid) {
  const auto pages_padded_to = [](const HelpFile& file, std::uintmax_t size) {
    file.write_pages();
    const std::uintmax_t rest = size - fs::file_size(file.path());
    std::ofstream out(file.path(), std::ios::binary | std::ios::app);
    for (std::uintmax_t i = 0; i < rest / 3; ++i) out << "\r\nx";
    out << std::string(rest % 3, 'x');
  };
  struct Case {
    const char* why;
    std::function<void(const HelpFile&)> make;
    int result;
  } cases[] = {
      {"a directory", [](const HelpFile& f) { fs::create_directory(f.path()); }, kInvalidFile},
      {"a read error", [](const HelpFile& f) { fs::create_symlink("/proc/self/mem", f.path()); }, kInvalidFile},
      {"endless", [](const HelpFile& f) { fs::create_symlink("/dev/zero", f.path()); }, kInvalidFile},
      {"one byte over the bound", [&](const HelpFile& f) { pages_padded_to(f, kMaxFileBytes + 1); }, kInvalidFile},
      {"at the bound", [&](const HelpFile& f) { pages_padded_to(f, kMaxFileBytes); }, 3},
      {"a FIFO nobody writes", [](const HelpFile& f) { ASSERT_EQ(::mkfifo(f.path().c_str(), 0600), 0); }, kInvalidFile},
  };
  for (const Case& c : cases) {
    HelpFile file;
    c.make(file);
    ProgramFixture f;
    const PageRun r = show_page(f, 2, "Enter");
    EXPECT_EQ(r.result, c.result) << c.why;
  }
}

// A file without read permission cannot be opened; root reads anything, so the check runs
// in a child that drops to an unprivileged user.
TEST(Help, AFileWithoutReadPermissionIsMissing) {
  HelpFile file;
  file.write_pages();
  fs::permissions(file.path(), fs::perms::none);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    ProgramFixture f;
    show_page(f, 2, "");  // the script ends while the message waits for a key
    const bool told = cells(f.screen(), 23, 1, 45).find("Pole faili: VELMORAT.HLP") != std::string::npos;
    const PageRun r = show_page(f, 2, "Enter");
    ::_exit(r.result == kLeaveHelp && told ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(Help, TheCursorIsHiddenOnThePagesAndShownAgainAfterwards) {
  HelpFile file;
  file.write_pages();
  ProgramFixture f;
  f.harness.script("Down Enter Esc Esc");
  EXPECT_EQ(f.harness.run([&] { show_help(help_of(f)); }), -1);
  EXPECT_TRUE(f.screen().cursor_shown());
  ProgramFixture g;
  g.harness.script("");
  g.harness.run([&] { show_help(help_of(g)); });
  EXPECT_FALSE(g.screen().cursor_shown());
}

TEST(Help, TheShippedFileIsValidOnEveryPage) {
  HelpFile empty_dir;  // nothing in the current directory: the fallback folder is used
  ProgramFixture f;
  f.program.help_dirs = {VELMO_BINARY_DIR};
  for (int page = 1; page <= 10; ++page) {
    const PageRun r = show_page(f, page, "");
    EXPECT_EQ(r.status, 3) << "page " << page;  // waiting for the reader, not a message
    EXPECT_EQ(r.result, -1) << "page " << page;
    EXPECT_NE(cells(f.screen(), 1, 1, 80), utf8(std::string(79, '\xb0')) + " ") << "page " << page << " has a title";
  }
  // Page 1's text ends above its footer, page 4's above its introduction line.
  show_page(f, 1, "");
  EXPECT_EQ(cells(f.screen(), 16, 3, 77), std::string(75, ' '));
  show_page(f, 4, "");
  EXPECT_EQ(cells(f.screen(), 18, 3, 77), std::string(75, ' '));
}

// The colour of a word is the one in force at its ending space, so a closing brace belongs
// after that space: every visible character inside braces shows white, every other light grey.
TEST(Help, EveryBracePairOfTheShippedFileHighlightsWhatItEncloses) {
  struct Mark {
    char ch;
    bool white;
  };
  std::vector<std::vector<Mark>> pages;  // the visible characters of each page's text
  {
    std::ifstream in(std::string(VELMO_BINARY_DIR) + "/velmorat.hlp", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(text.empty());
    bool white = false;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find("\r\n", at);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(at, end - at);
      at = end + 2;
      if (is_header(line)) {
        pages.emplace_back();
        white = false;
        continue;
      }
      if (pages.empty()) continue;
      for (const char ch : line) {
        if (ch == '{' || ch == '}')
          white = ch == '{';
        else if (ch != ' ' && ch != '@')
          pages.back().push_back({ch, white});
      }
    }
  }
  ASSERT_GE(pages.size(), 10u);
  HelpFile empty_dir;
  for (int page = 1; page <= 10; ++page) {
    ProgramFixture f;
    f.program.help_dirs = {VELMO_BINARY_DIR};
    show_page(f, page, "");
    const int last_row = page == 1 ? 16 : page == 4 ? 18 : 24;  // above the footers and menus
    std::vector<Mark> shown;
    for (int row = 2; row <= last_row; ++row)
      for (int column = 4; column <= 77; ++column) {
        const platform::Cell& c = f.screen().cell(column, row);
        if (c.ch != ' ') shown.push_back({static_cast<char>(c.ch), (c.attr & 15) == 15});
      }
    const std::vector<Mark>& want = pages[static_cast<std::size_t>(page - 1)];
    ASSERT_EQ(shown.size(), want.size()) << "page " << page;
    std::string wrong;
    for (std::size_t i = 0; i < want.size(); ++i) {
      ASSERT_EQ(shown[i].ch, want[i].ch) << "page " << page << " character " << i;
      if (shown[i].white != want[i].white)
        wrong += want[i].ch;
      else if (!wrong.empty() && wrong.back() != ' ')
        wrong += ' ';
    }
    EXPECT_EQ(utf8(wrong), "") << "page " << page << ": the words above show in the wrong colour";
  }
}

}  // namespace
}  // namespace velmo::help
