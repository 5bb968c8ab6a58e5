// The one rule for every file the program writes, run as a shell would run it: each case
// prepares a folder, runs the program there and checks what is left with the shell.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"

namespace velmo::testing {
namespace {

struct Case {
  const char* name;
  const char* setup;  // shell, in the case's own folder
  const char* run;    // shell: its status is the program's
  int status;
  const char* message;        // in what the run prints; "" for anything
  const char* then;           // shell that must succeed afterwards
  bool needs_root = false;    // another user's files, or a mount
  bool needs_a_user = false;  // refused to a user, not to root: run by someone other than root
};

// $T: a tables run, whose text is in $REF. $AS runs a command as another user (uid 1234)
// when the test runs as root and that user can run the program, and `own` gives files to
// that user; $OWNER is who owns what `own` was given. $SHM is a file name under /dev/shm.
const Case kCases[] = {
    {"/dev/stdout under > keeps what is written before and after it", "",
     "(echo prefix; $VELMO $T -o /dev/stdout; s=$?; echo suffix; exit $s) > x", 0, "",
     "{ echo prefix; cat $REF; echo suffix; } | cmp - x"},
    {"/dev/stdout under >> appends", "echo old > log.txt", "$VELMO $T -o /dev/stdout >> log.txt", 0, "",
     "{ echo old; cat $REF; } | cmp - log.txt"},
    {"/dev/fd/N and /proc/self/fd/N are written as they stand", "echo old > x",
     "{ $VELMO $T -o /dev/fd/3 && $VELMO $T -o /proc/self/fd/3; } 3>>x", 0, "",
     "{ echo old; cat $REF $REF; } | cmp - x"},
    {"a descriptor that is not open is a failed write", "", "$VELMO $T -o /dev/fd/9", 4, "Bad file descriptor",
     "[ -z \"$(ls -A)\" ]"},
    {"a regular file under /dev/shm is replaced whole", "head -c 100000 /dev/zero | tr '\\0' x > $SHM",
     "$VELMO $T -o $SHM", 0, "", "cmp $REF $SHM && rm $SHM && ! ls -A /dev/shm | grep -q \"${SHM##*/}.*tmp\""},
    {"a regular file reached through /proc/self/cwd is replaced whole",
     "head -c 100000 /dev/zero | tr '\\0' x > old.txt", "$VELMO $T -o /proc/self/cwd/old.txt", 0, "",
     "cmp $REF old.txt && [ \"$(ls -A)\" = old.txt ]"},
    {"a FIFO is written, not replaced", "mkfifo f", "cat f > got & $VELMO $T -o f; s=$?; wait; exit $s", 0, "",
     "[ -p f ] && cmp $REF got"},
    {"/dev/full is a failed write", "", "$VELMO $T -o /dev/full", 4, "No space left on device", "[ -c /dev/full ]"},
    {"a file the user may not write (0444) is refused", "echo old > ro.txt && chmod 444 ro.txt && own . ro.txt",
     "$AS $VELMO $T -o ro.txt", 4, "cannot write ro.txt: Permission denied",
     "[ \"$(cat ro.txt)\" = old ] && [ \"$(ls -A)\" = ro.txt ]", false, true},
    {"a private file (0600) keeps its mode, owner and group", "echo old > p.txt && chmod 600 p.txt && own p.txt",
     "$VELMO $T -o p.txt", 0, "", "cmp $REF p.txt && [ \"$(stat -c %a:%u:%g p.txt)\" = 600:$OWNER ]"},
    {"a hard-linked file: the name given is replaced, its other name keeps the old text",
     "echo old > a.txt && chmod 640 a.txt && ln a.txt b.txt", "$VELMO $T -o a.txt", 0, "",
     "cmp $REF a.txt && [ \"$(cat b.txt)\" = old ] && [ \"$(stat -c %a a.txt)\" = 640 ]"},
    {"another user's link in a sticky folder is refused",
     "shared && echo mine > home/victim.txt && own home/victim.txt "
     "&& ln -s ../home/victim.txt shared/out.txt && chown -h 65534 shared/out.txt",
     "$AS $VELMO $T -o shared/out.txt", 4, "not followed",
     "[ \"$(cat home/victim.txt)\" = mine ] && [ -L shared/out.txt ] && [ \"$(ls -A home)\" = victim.txt ]", true},
    {"another user's dangling link there is refused, its target not created",
     "shared && ln -s ../home/new.txt shared/out.txt && chown -h 65534 shared/out.txt",
     "$AS $VELMO $T -o shared/out.txt", 4, "not followed", "[ -z \"$(ls -A home)\" ] && [ -L shared/out.txt ]", true},
    {"the user's own link there is followed and stays a link",
     "shared && echo old > home/mine.txt && own home/mine.txt && ln -s ../home/mine.txt shared/out.txt && "
     "own shared/out.txt",
     "$AS $VELMO $T -o shared/out.txt", 0, "",
     "[ -L shared/out.txt ] && cmp $REF home/mine.txt && [ \"$(ls -A home shared | tr '\\n' ' ')\" = "
     "\"home: mine.txt  shared: out.txt \" ]"},
    {"the same file named twice is refused before anything is written", "echo old > y.csv",
     "$VELMO render calendar --year 1996 -o y.csv --csv ./y.csv", 2, "name the same file",
     "[ \"$(cat y.csv)\" = old ] && [ \"$(ls -A)\" = y.csv ]"},
    {"the same file through a link is refused too", "echo old > y.csv && ln -s y.csv l.csv",
     "$VELMO render calendar --year 1996 -o l.csv --csv y.csv", 2, "name the same file",
     "[ \"$(cat y.csv)\" = old ] && [ -L l.csv ] && [ \"$(ls -A | tr '\\n' ' ')\" = \"l.csv y.csv \" ]"},
    {"on a full disk neither of two outputs is replaced and no temporary file is left",
     "mkdir disk && mount -t tmpfs -o size=64k tmpfs disk && echo old > disk/y.csv && echo old > disk/y.png",
     "$VELMO render calendar --year 1996 --scale 8 -o disk/y.png --csv disk/y.csv", 4, "No space left on device",
     "[ \"$(cat disk/y.csv)\" = old ] && [ \"$(cat disk/y.png)\" = old ] && [ \"$(ls -A disk | tr '\\n' ' ')\" = "
     "\"y.csv y.png \" ]; s=$?; umount disk; exit $s",
     true},
};

TEST(OutputRule, EveryKindOfPathIsWrittenAsTheRuleSays) {
  const std::string root = scratch_dir("output-rule");
  const bool as_root = ::geteuid() == 0;
  const bool as_other =
      as_root && run_shell("setpriv --reuid=1234 --regid=1234 --clear-groups $VELMO --version").status == 0;
  const std::string prelude = "T='render tables --at 1993-03-21T12:00'; REF=" + root +
                              "/ref.txt; SHM=/dev/shm/velmo-output-rule-" + std::to_string(::getpid()) + "; " +
                              (as_other ? "AS='setpriv --reuid=1234 --regid=1234 --clear-groups'; OWNER=1234:1234; "
                                          "own() { chown -h 1234:1234 \"$@\"; }; "
                                        : "AS=; OWNER=$(id -u):$(id -g); own() { :; }; ") +
                              // A sticky folder everyone may write, and a folder of the user's own beside it.
                              "shared() { mkdir -m 1777 shared && chmod 1777 shared && mkdir home && own home; }; ";
  ASSERT_EQ(run_shell(prelude + "$VELMO $T > $REF").status, 0);
  std::vector<std::string> skipped;
  int n = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    if ((c.needs_root && !as_root) || (c.needs_a_user && as_root && !as_other)) {
      skipped.push_back(c.name);
      continue;
    }
    const std::string dir = root + "/" + std::to_string(++n);
    std::filesystem::create_directory(dir);
    const std::string in_dir = prelude + "cd " + dir + " && ";
    const ProcessResult setup = run_shell(in_dir + "{ " + (*c.setup ? c.setup : ":") + "; }");
    ASSERT_EQ(setup.status, 0) << setup.out;
    const ProcessResult r = run_shell(in_dir + "{ " + c.run + "; }");
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    const ProcessResult then = run_shell(in_dir + "{ " + c.then + "; }");
    EXPECT_EQ(then.status, 0) << c.then << "\n" << then.out;
  }
  if (!skipped.empty())
    std::cout << "[ skipped  ] " << skipped.size() << " cases that need root, or a user other than root\n";
}

}  // namespace
}  // namespace velmo::testing
