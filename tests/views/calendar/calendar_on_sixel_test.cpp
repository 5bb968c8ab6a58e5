// The year chart on a terminal with sixel graphics (a pseudo-terminal that answers
// as one): opening it, and each Space for the next year, sends one finished picture.
#include <signal.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "devices/terminal/pty.h"
#include "devices/terminal/terminal_device.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "views/calendar/sky_calendar.h"

namespace velmo::platform {
namespace {

using Clock = std::chrono::steady_clock;

// The terminal's side: answers the start-up query as a sixel terminal, then, for
// each key of keys in turn, waits until a picture has come and the output has been
// quiet a while, keeps what came since the last key, and types the key.
class SixelTerminal {
 public:
  SixelTerminal(Pty& pty, std::string keys) : pty_(pty), keys_(std::move(keys)) {
    thread_ = std::thread([this] { run(); });
  }
  ~SixelTerminal() { finish(); }
  // What came before each key, once the program has left.
  std::vector<std::string> finish() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return phases_;
  }

 private:
  void run() {
    constexpr auto kQuiet = std::chrono::milliseconds(300);
    constexpr auto kDeadline = std::chrono::seconds(30);
    std::string seen;
    bool answered = false;
    for (const char key : keys_) {
      const auto give_up = Clock::now() + kDeadline;
      auto last_output = Clock::now();
      std::string phase;
      while (Clock::now() < give_up && !stop_) {
        const std::string bytes = pty_.output(10);
        if (!bytes.empty()) last_output = Clock::now();
        (answered ? phase : seen) += bytes;
        if (!answered && seen.find("\x1b[c") != std::string::npos) {
          answered = true;
          const std::string reply = "\x1b[?63;1;2;4;6;9;15;16;22;28c";
          if (::write(pty_.master, reply.data(), reply.size()) < 0) return;
        }
        if (phase.find("\x1b\\") != std::string::npos && Clock::now() - last_output >= kQuiet) break;
      }
      phases_.push_back(phase);
      if (::write(pty_.master, &key, 1) < 0) return;
    }
    while (!stop_) pty_.output(10);  // the rest, until the program has left
  }

  Pty& pty_;
  std::string keys_;
  std::atomic<bool> stop_{false};
  std::vector<std::string> phases_;
  std::thread thread_;
};

std::size_t count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

TEST(CalendarOnSixel, OpeningAndEachSpaceSendOneFinishedPicture) {
  const TerminalEnvironment env("xterm");
  Pty pty(120, 40);
  ASSERT_TRUE(pty.ok());
  winsize ws{};
  ws.ws_col = 120;
  ws.ws_row = 40;
  ws.ws_xpixel = 720;  // cells of 6x13: the chart fits at 1x
  ws.ws_ypixel = 520;
  ioctl(pty.slave, TIOCSWINSZ, &ws);
  std::vector<std::string> phases;
  {
    SixelTerminal terminal(pty, "  \x1b");
    auto opened = open_terminal_device(pty.slave, pty.slave);
    ASSERT_TRUE(opened) << opened.error();
    auto device = std::move(*opened);
    Console console(*device);
    console.set_fixed_now({1993, 3, 21, 22, 0});
    shell::Program program(console);
    shell::start_up(program);
    EXPECT_EQ(views::show_sky_calendar(console, program.model, 1993), 1995);
    phases = terminal.finish();
  }
  ASSERT_EQ(phases.size(), 3u);
  const char* what[] = {"opening 1993", "Space: 1994", "Space: 1995"};
  for (std::size_t i = 0; i < phases.size(); ++i) {
    SCOPED_TRACE(what[i]);
    EXPECT_EQ(count(phases[i], "\x1bP"), 1u) << "one sixel picture";
    EXPECT_LT(phases[i].size(), 90u * 1024u);
    EXPECT_GT(phases[i].size(), 20u * 1024u) << "the whole chart";
  }
}

}  // namespace
}  // namespace velmo::platform
