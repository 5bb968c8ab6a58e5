// SIGINT and SIGTERM at random moments into runs that write files: every run ends by its
// signal or finishes, no temporary file is left, and every file is its old self or the
// whole new one (and two outputs of one run are both old or both new). Half the moments
// fall anywhere in a run, half just after its first temporary file appears.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "support/process.h"

extern char** environ;

namespace velmo::testing {
namespace {

namespace fs = std::filesystem;

// The program started in dir with its output to /dev/null.
pid_t start(const std::vector<std::string>& args, const std::string& dir) {
  std::vector<char*> argv;
  std::string binary = VELMO_BINARY;
  argv.push_back(binary.data());
  std::vector<std::string> copies = args;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int wait_for(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

std::set<std::string> names_in(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Waits until a temporary file appears in the watched folder, or the program ends.
bool temporary_file_appears(int watch, pid_t pid) {
  for (int waited_ms = 0; waited_ms < 10000; waited_ms += 2) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
      return false;
    pollfd p{watch, POLLIN, 0};
    if (::poll(&p, 1, 2) <= 0) continue;
    alignas(inotify_event) char buf[4096];
    const ssize_t n = ::read(watch, buf, sizeof buf);
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
      const std::string name = e->len ? e->name : "";
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) return true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
  }
  return false;
}

void drain(int watch) {
  char buf[4096];
  while (::read(watch, buf, sizeof buf) > 0) {
  }
}

struct Run {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> files;  // what the run writes, in its folder
  bool together;                   // outputs of one run: both old or both new
  int runs;
};

void interrupt_at_random_moments(const Run& run) {
  SCOPED_TRACE(run.name);
  const std::string dir = scratch_dir(std::string("signals-") + run.files.front());
  // The new files, from a run left alone, and how long it takes.
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t whole = start(run.args, dir);
  ASSERT_GT(whole, 0);
  const int whole_status = wait_for(whole);
  ASSERT_TRUE(WIFEXITED(whole_status) && WEXITSTATUS(whole_status) == 0) << whole_status;
  const auto took_us =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
  std::vector<std::string> fresh;
  for (const std::string& f : run.files) fresh.push_back(read_file(dir + "/" + f));

  const std::set<std::string> expected(run.files.begin(), run.files.end());
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, dir.c_str(), IN_CREATE), 0);
  std::mt19937 random(20270102);
  std::uniform_int_distribution<long> moment(0, took_us), soon_after(0, 3000);
  int ended_by_signal = 0, ended_while_writing = 0;
  for (int i = 0; i < run.runs; ++i) {
    for (const std::string& f : run.files) std::ofstream(dir + "/" + f) << "old " << f << "\n";
    drain(watch);
    const int sig = (i / 2) % 2 ? SIGTERM : SIGINT;
    const bool after_temporary = i % 2 != 0;
    const long at_us = after_temporary ? soon_after(random) : moment(random);
    const pid_t pid = start(run.args, dir);
    ASSERT_GT(pid, 0);
    const bool writing = after_temporary && temporary_file_appears(watch, pid);
    std::this_thread::sleep_for(std::chrono::microseconds(at_us));
    ::kill(pid, sig);
    const int status = wait_for(pid);
    const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const bool signalled = WIFSIGNALED(status) && WTERMSIG(status) == sig;
    EXPECT_TRUE(finished || signalled) << "run " << i << " at " << at_us << " us: status " << status;
    ended_by_signal += signalled;
    ended_while_writing += signalled && writing;
    EXPECT_EQ(names_in(dir), expected) << "run " << i << " at " << at_us << " us";
    int replaced = 0;
    for (std::size_t k = 0; k < run.files.size(); ++k) {
      const std::string now = read_file(dir + "/" + run.files[k]);
      const bool old = now == "old " + run.files[k] + "\n";
      EXPECT_TRUE(old || now == fresh[k]) << run.files[k] << ", run " << i << " at " << at_us << " us";
      replaced += !old;
    }
    if (run.together) {
      EXPECT_TRUE(replaced == 0 || replaced == static_cast<int>(run.files.size()))
          << "run " << i << " at " << at_us << " us: " << replaced << " of the outputs replaced";
    }
  }
  ::close(watch);
  // The moments reach into the work and into the writing.
  EXPECT_GT(ended_by_signal, run.runs / 4) << "the signals came too late to test anything";
  EXPECT_GT(ended_while_writing, run.runs / 10) << "few signals came while a file was written";
  std::cout << "[          ] " << ended_by_signal << " of " << run.runs << " runs ended by the signal, "
            << ended_while_writing << " after a temporary file was made\n";
}

TEST(SignalCleanup, ALargeRenderInterruptedLeavesNoTemporaryFileAndBothOldOrBothNew) {
  interrupt_at_random_moments(
      {"render calendar --scale 8",
       {"render", "calendar", "--year", "1996", "--scale", "8", "-o", "big.png", "--csv", "big.csv"},
       {"big.csv", "big.png"},
       true,
       120});
}

TEST(SignalCleanup, HeadlessSnapshotsInterruptedLeaveNoTemporaryFileAndNoPartialOne) {
  std::string script;
  for (int i = 0; i < 10; ++i) script += "text:s.txt png:s.png attr:s.attr ";
  interrupt_at_random_moments({"headless snapshots",
                               {"--device", "headless", "--now", "1993-03-21T22:00", "--keys", script + "End Enter"},
                               {"s.attr", "s.png", "s.txt"},
                               false,
                               60});
}

}  // namespace
}  // namespace velmo::testing
