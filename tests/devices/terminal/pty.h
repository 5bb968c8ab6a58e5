#pragma once
// A pseudo-terminal for the terminal device's tests, and an environment of the
// program's terminal variables set for the length of a test.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/console.h"

namespace velmo::platform {

class Pty {
 public:
  Pty(int columns, int rows) {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    slave = ::open(ptsname(master), O_RDWR | O_NOCTTY);
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(columns);
    ws.ws_row = static_cast<unsigned short>(rows);
    ioctl(slave, TIOCSWINSZ, &ws);
  }
  ~Pty() {
    if (slave >= 0) ::close(slave);
    if (master >= 0) ::close(master);
  }
  bool ok() const { return master >= 0 && slave >= 0; }

  void type(const std::string& bytes) const {
    ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  // What the device wrote, read until nothing more comes for wait_ms.
  std::string output(int wait_ms = 50) {
    std::string out;
    pollfd p{master, POLLIN, 0};
    char buf[4096];
    while (poll(&p, 1, wait_ms) > 0 && (p.revents & POLLIN)) {
      const ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
  }
  void hang_up() {
    ::close(master);
    master = -1;
  }

  int master = -1, slave = -1;
};

// Reads keys until count have come or a second has passed.
inline std::vector<int> read_keys(Console& console, Pty& pty, std::size_t count) {
  std::vector<int> keys;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (keys.size() < count && std::chrono::steady_clock::now() < end) {
    if (console.key_pressed()) keys.push_back(console.read_key());
    pty.output(0);  // the device's output must not fill the terminal's buffer
  }
  return keys;
}

class TerminalEnvironment {
 public:
  // TERM and the rest as given; nullopt unsets.
  TerminalEnvironment(std::optional<std::string> term, std::optional<std::string> colorterm = std::nullopt,
                      std::optional<std::string> no_color = std::nullopt) {
    set("TERM", std::move(term));
    set("COLORTERM", std::move(colorterm));
    set("NO_COLOR", std::move(no_color));
    set("TERM_PROGRAM", std::nullopt);
  }
  ~TerminalEnvironment() {
    for (auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }
  TerminalEnvironment(const TerminalEnvironment&) = delete;
  TerminalEnvironment& operator=(const TerminalEnvironment&) = delete;

 private:
  void set(const char* name, std::optional<std::string> value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace velmo::platform
