// The terminal device on a pseudo-terminal that answers like a real terminal:
// its answers to the start-up queries are taken and keys typed meanwhile kept;
// the picture is sent by sixel where the answer says so; an 80x24 terminal is
// asked to grow; keys wait while it is too small; NO_COLOR; TERM=dumb.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "devices/terminal/pty.h"
#include "devices/terminal/terminal_device.h"

namespace velmo::platform {
namespace {

// Reads what the device writes; answers the attribute query with `answer`
// and, when `grow` is set, the resize request by growing the terminal (the
// kernel's SIGWINCH raised by hand: the test is not the terminal's session).
class Responder {
 public:
  Responder(Pty& pty, std::string answer, bool grow) : pty_(pty), answer_(std::move(answer)), grow_(grow) {
    thread_ = std::thread([this] { run(); });
  }
  ~Responder() {
    stop_ = true;
    thread_.join();
  }
  std::string output() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }

 private:
  void run() {
    bool answered = false, grown = false;
    while (!stop_) {
      const std::string bytes = pty_.output(10);
      std::lock_guard<std::mutex> lock(mutex_);
      seen_ += bytes;
      if (!answered && seen_.find("\x1b[c") != std::string::npos) {
        answered = true;
        const std::string reply = answer_ + "q";  // a key typed just after the answer
        if (::write(pty_.master, reply.data(), reply.size()) < 0) return;
      }
      if (grow_ && !grown && seen_.find("\x1b[8;25;80t") != std::string::npos) {
        grown = true;
        winsize ws{};
        ws.ws_col = 80;
        ws.ws_row = 25;
        ws.ws_xpixel = 640;
        ws.ws_ypixel = 500;
        ioctl(pty_.slave, TIOCSWINSZ, &ws);
        kill(getpid(), SIGWINCH);
      }
    }
  }
  Pty& pty_;
  std::string answer_;
  bool grow_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string seen_;
  std::thread thread_;
};

// Keys as read_keys, leaving the terminal's output to the responder; then the
// program settles.
std::vector<int> keys(Console& console, std::size_t count, int wait_ms = 1000) {
  std::vector<int> out;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
  while (out.size() < count && std::chrono::steady_clock::now() < end)
    if (console.key_pressed()) out.push_back(console.read_key());
  console.delay_ms(0);                                         // the program settles: what it drew is shown
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the responder reads the rest
  return out;
}

void set_pixels(Pty& pty, int columns, int rows, int width, int height) {
  winsize ws{};
  ws.ws_col = static_cast<unsigned short>(columns);
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_xpixel = static_cast<unsigned short>(width);
  ws.ws_ypixel = static_cast<unsigned short>(height);
  ioctl(pty.slave, TIOCSWINSZ, &ws);
}

TEST(TerminalDeviceCaps, ASixelTerminalGetsThePictureAndTheKeyTypedDuringTheQueryIsKept) {
  const TerminalEnvironment env("xterm");
  Pty pty(120, 40);
  ASSERT_TRUE(pty.ok());
  set_pixels(pty, 120, 40, 720, 520);  // cells of 6x13
  Responder terminal(pty, "\x1b[?63;1;2;4;6;9;15;16;22;28c", false);
  auto opened = open_terminal_device(pty.slave, pty.slave);
  ASSERT_TRUE(opened) << opened.error();
  auto device = std::move(*opened);
  Console console(*device);
  EXPECT_EQ(keys(console, 1), std::vector<int>{'q'}) << "the answer itself is no key";
  ASSERT_NE(console.open_graphics(), nullptr);
  console.graphics()->put_pixel(10, 10, 14);
  console.delay_ms(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::string out = terminal.output();
  // At the cell that centres 640x480 in 720x507 (the last row free): column 7, row 2.
  EXPECT_NE(out.find("\x1b[2;7H\x1bP0;1;0q\"1;1;640;480"), std::string::npos);
  EXPECT_NE(out.find("#14;2;100;100;33"), std::string::npos);
}

// An absurd cell size in the answer (a terminal's, or an attacker's at the
// other end of a connection) is taken as unknown: the picture comes in cells,
// at a bounded peak of memory, read from the child's resource usage.
TEST(TerminalDeviceCaps, AnAbsurdCellSizeOpensTheGraphicsAtABoundedPeakOfMemory) {
  const TerminalEnvironment env("xterm");
  for (const bool absurd : {false, true}) {
    SCOPED_TRACE(absurd ? "absurd cells" : "cells of 6x13");
    Pty pty(240, 80);
    ASSERT_TRUE(pty.ok());
    const pid_t child = fork();
    if (child == 0) {
      auto opened = open_terminal_device(pty.slave, pty.slave);
      if (!opened) _exit(90);
      auto device = std::move(*opened);
      Console console(*device);
      if (!console.open_graphics()) _exit(91);
      console.graphics()->put_pixel(10, 10, 14);
      console.delay_ms(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      _exit(0);
    }
    const std::string answer =
        absurd ? "\x1b[6;99999999;99999999t\x1b[4;99999999;99999999t\x1b[?63;4c" : "\x1b[6;13;6t\x1b[?63;4c";
    std::string seen;
    bool answered = false;
    int status = 0;
    rusage usage{};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    pid_t done = 0;
    while (done == 0 && std::chrono::steady_clock::now() < end) {
      seen += pty.output(10);
      if (!answered && seen.find("\x1b[c") != std::string::npos) {
        answered = true;
        pty.type(answer);
      }
      done = wait4(child, &status, WNOHANG, &usage);
    }
    if (done == 0) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      FAIL() << "the child did not end";
    }
    seen += pty.output(10);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    EXPECT_EQ(seen.find("\x1bP") != std::string::npos, !absurd) << "sixel only with a believable cell size";
    EXPECT_LT(usage.ru_maxrss, 200 * 1024) << "peak resident memory in KiB";
  }
}

TEST(TerminalDeviceCaps, An80x24TerminalIsAskedToGrowAndShowsTheScreenWhenItDoes) {
  const TerminalEnvironment env("xterm");
  Pty pty(80, 24);
  ASSERT_TRUE(pty.ok());
  Responder terminal(pty, "\x1b[?64;1;2c", true);
  auto opened = open_terminal_device(pty.slave, pty.slave);
  ASSERT_TRUE(opened) << opened.error();
  auto device = std::move(*opened);
  Console console(*device);
  console.screen().write("menüü");
  EXPECT_EQ(keys(console, 1), std::vector<int>{'q'});
  const std::string out = terminal.output();
  EXPECT_NE(out.find("\x1b[8;25;80t"), std::string::npos);
  EXPECT_NE(out.find("men"), std::string::npos);
  EXPECT_EQ(out.find("The terminal is"), std::string::npos);
}

TEST(TerminalDeviceCaps, KeysWaitWhileTheTerminalIsTooSmall) {
  const TerminalEnvironment env("xterm");
  Pty pty(80, 24);
  ASSERT_TRUE(pty.ok());
  Responder terminal(pty, "\x1b[?64;1;2c", false);  // does not grow
  auto opened = open_terminal_device(pty.slave, pty.slave);
  ASSERT_TRUE(opened) << opened.error();
  auto device = std::move(*opened);
  Console console(*device);
  console.screen().write("menu");
  // The 'q' typed at the start and an Enter: not handed to the program while the message shows.
  pty.type("\r");
  EXPECT_TRUE(keys(console, 1, 300).empty());
  const std::string out = terminal.output();
  EXPECT_NE(out.find("Terminali suurus on 80x24"), std::string::npos);
  EXPECT_NE(out.find("The terminal is 80x24"), std::string::npos);
  set_pixels(pty, 80, 25, 0, 0);
  kill(getpid(), SIGWINCH);
  // Large enough: the screen, then at once the held keys in their order.
  EXPECT_EQ(keys(console, 2, 500), (std::vector<int>{'q', 13}));
  EXPECT_NE(terminal.output().find("menu"), std::string::npos);
}

TEST(TerminalDeviceCaps, NoColorGivesTheMonochromeLook) {
  const TerminalEnvironment env("xterm-256color", "truecolor", "1");
  Pty pty(80, 25);
  ASSERT_TRUE(pty.ok());
  Responder terminal(pty, "\x1b[?64;1;2c", false);
  auto opened = open_terminal_device(pty.slave, pty.slave);
  ASSERT_TRUE(opened) << opened.error();
  auto device = std::move(*opened);
  Console console(*device);
  console.screen().set_attribute(0x70);
  console.screen().write("VALIK");
  console.screen().set_attribute(0x1F);
  console.screen().write("menu");
  keys(console, 1);
  const std::string out = terminal.output();
  EXPECT_NE(out.find("\x1b[0;7mVALIK\x1b[0;1mmenu"), std::string::npos) << out;
  for (const char* colour : {"38;", "48;", "[37", "[30", "[34", "[44", "[40", ";37", ";40", ";44", ";97", "[97"})
    EXPECT_EQ(out.find(colour), std::string::npos) << colour;
}

TEST(TerminalDeviceCaps, ATerminalThatCannotPlaceTheCursorIsRefused) {
  const TerminalEnvironment env("dumb");
  Pty pty(80, 25);
  ASSERT_TRUE(pty.ok());
  const auto opened = open_terminal_device(pty.slave, pty.slave);
  ASSERT_FALSE(opened);
  EXPECT_NE(opened.error().find("TERM=dumb"), std::string::npos) << opened.error();
  EXPECT_TRUE(pty.output(20).empty()) << "nothing written to it";
}

}  // namespace
}  // namespace velmo::platform
