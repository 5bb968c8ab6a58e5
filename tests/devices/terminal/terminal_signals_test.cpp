// The terminal device and signals, in child processes on a pseudo-terminal:
// an ending signal restores the terminal first, also one that does not read;
// a stop from outside restores it while stopped and takes it back after.
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "devices/terminal/pty.h"
#include "devices/terminal/terminal_device.h"
#include "platform/console.h"

namespace velmo::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kLeaveScreen[] = "\x1b[?1049l";
constexpr char kEnterScreen[] = "\x1b[?1049h";

bool cooked(int fd) {
  termios t{};
  return tcgetattr(fd, &t) == 0 && (t.c_lflag & ICANON) && (t.c_lflag & ECHO);
}

// Waits up to limit for the child to end; kills it when it does not.
std::optional<int> wait_for_end(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = Clock::now() + limit;
  int status = 0;
  while (Clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return std::nullopt;
}

// Reads the master until text has come or 3 s have passed.
bool output_until(Pty& pty, std::string& seen, const std::string& text) {
  const auto end = Clock::now() + std::chrono::seconds(3);
  while (seen.find(text) == std::string::npos && Clock::now() < end) seen += pty.output(20);
  return seen.find(text) != std::string::npos;
}

// A child that opens the device on the pty and then runs body; it never returns.
template <typename Body>
pid_t start_child(Pty& pty, Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    auto opened = open_terminal_device(pty.slave, pty.slave);
    if (!opened) _exit(90);
    auto device = std::move(*opened);
    body(*device);
    _exit(0);
  }
  return pid;
}

TEST(TerminalSignals, EndingSignalsRestoreTheTerminalAndEndByTheSignal) {
  const TerminalEnvironment env("xterm");
  for (const int sig : {SIGUSR1, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    Pty pty(80, 25);
    ASSERT_TRUE(pty.ok());
    const pid_t pid = start_child(pty, [](Device&) {
      for (;;) pause();
    });
    std::string seen;
    ASSERT_TRUE(output_until(pty, seen, kEnterScreen));
    pty.output(300);  // the start-up queries' wait is over
    ASSERT_FALSE(cooked(pty.slave));
    kill(pid, sig);
    const auto status = wait_for_end(pid, std::chrono::seconds(3));
    ASSERT_TRUE(status) << "the child did not end";
    ASSERT_TRUE(WIFSIGNALED(*status));
    EXPECT_EQ(WTERMSIG(*status), sig);
    EXPECT_TRUE(output_until(pty, seen, kLeaveScreen));
    EXPECT_TRUE(cooked(pty.slave));
  }
}

// As the program's own handler does: a reset written to the terminal, then the end.
int g_terminal = -1;
extern "C" void write_and_end(int sig) {
  static const char kReset[] = "\x1b[0m\x1b[?25h\x1b[?1049l";
  const ssize_t ignored = ::write(g_terminal, kReset, sizeof kReset - 1);
  (void)ignored;
  _exit(128 + sig);
}

TEST(TerminalSignals, SigtermEndsAtOnceWhenTheTerminalStopsReading) {
  const TerminalEnvironment env("xterm");
  Pty pty(80, 25);
  ASSERT_TRUE(pty.ok());
  g_terminal = pty.slave;
  // The program (with a handler of its own that writes to the terminal) writes
  // on and on; the terminal reads nothing after start-up.
  signal(SIGTERM, write_and_end);
  const pid_t pid = start_child(pty, [&](Device&) {
    const std::string chunk(4096, 'x');
    for (;;)
      if (::write(pty.slave, chunk.data(), chunk.size()) < 0) _exit(91);
  });
  std::string seen;
  ASSERT_TRUE(output_until(pty, seen, kEnterScreen));
  signal(SIGTERM, SIG_DFL);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the buffer is full by now
  const auto sent = Clock::now();
  kill(pid, SIGTERM);
  const auto status = wait_for_end(pid, std::chrono::seconds(1));
  ASSERT_TRUE(status) << "still running a second after SIGTERM";
  EXPECT_LT(Clock::now() - sent, std::chrono::seconds(1));
  ASSERT_TRUE(WIFEXITED(*status));
  EXPECT_EQ(WEXITSTATUS(*status), 128 + SIGTERM);
  EXPECT_TRUE(cooked(pty.slave));
}

// In a session of its own on the pty, as a job of a shell: a stopped process
// in a group without a parent in the session would not be stopped at all.
TEST(TerminalSignals, AStopRestoresTheTerminalAndGoingOnTakesItBackAndRepaints) {
  const TerminalEnvironment env("xterm");
  Pty pty(80, 25);
  ASSERT_TRUE(pty.ok());
  int pid_pipe[2];
  ASSERT_EQ(pipe(pid_pipe), 0);
  const pid_t session = fork();
  if (session == 0) {
    setsid();
    if (ioctl(pty.slave, TIOCSCTTY, 0) != 0) _exit(92);
    const pid_t job = fork();
    if (job == 0) {
      setpgid(0, 0);
      auto opened = open_terminal_device(pty.slave, pty.slave);
      if (!opened) _exit(90);
      auto device = std::move(*opened);
      Console console(*device);
      console.screen().write("THE SCREEN");
      while (console.read_key() != 'q') {
      }
      _exit(0);
    }
    setpgid(job, job);
    tcsetpgrp(pty.slave, job);
    if (::write(pid_pipe[1], &job, sizeof job) != sizeof job) _exit(93);
    int status = 0;
    waitpid(job, &status, 0);
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 94);
  }
  pid_t job = 0;
  ASSERT_EQ(::read(pid_pipe[0], &job, sizeof job), static_cast<ssize_t>(sizeof job));
  std::string seen;
  ASSERT_TRUE(output_until(pty, seen, "THE SCREEN"));
  ASSERT_FALSE(cooked(pty.slave));

  const auto state = [&] {
    std::ifstream stat("/proc/" + std::to_string(job) + "/stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() ? '?' : line[close + 2];
  };
  seen.clear();
  kill(job, SIGTSTP);
  EXPECT_TRUE(output_until(pty, seen, kLeaveScreen));
  const auto end = Clock::now() + std::chrono::seconds(3);
  while (state() != 'T' && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(state(), 'T') << "stopped";
  EXPECT_TRUE(cooked(pty.slave)) << "the terminal is the shell's while the program is stopped";

  seen.clear();
  kill(job, SIGCONT);
  EXPECT_TRUE(output_until(pty, seen, kEnterScreen));
  EXPECT_TRUE(output_until(pty, seen, "THE SCREEN")) << "repainted";
  EXPECT_FALSE(cooked(pty.slave)) << "raw again";
  pty.type("q");
  const auto status = wait_for_end(session, std::chrono::seconds(3));
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  ::close(pid_pipe[0]);
  ::close(pid_pipe[1]);
}

}  // namespace
}  // namespace velmo::platform
