#pragma once
// A console on a headless device, driven by script tokens, for tests.
#include <functional>
#include <string>

#include "devices/headless/headless_device.h"
#include "platform/console.h"
#include "support/bursts.h"

namespace velmo::testing {

class Harness {
 public:
  explicit Harness(platform::GraphicsMode mode = platform::GraphicsMode::vga) : console(device, mode) {}

  // Appends script tokens (the syntax of --keys); fails the test on a bad token.
  void script(const std::string& tokens);
  // Runs body; returns the exit status it ended with, or -1 when it returned normally.
  int run(const std::function<void()>& body);

  BurstDevice device;
  platform::Console console;
};

// Row r (1..25) of the screen as UTF-8.
std::string row_utf8(const platform::TextScreen& screen, int row);
// The attribute bytes of row r, columns a..b, as hex pairs.
std::string attrs(const platform::TextScreen& screen, int row, int from, int to);
// s written n times.
inline std::string rep(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
// Columns a..b of row r as UTF-8.
std::string cells(const platform::TextScreen& screen, int row, int from, int to);

}  // namespace velmo::testing
