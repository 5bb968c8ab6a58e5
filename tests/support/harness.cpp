/*
 * Feeds script text to a headless console and reads the text screen back as strings that tests can
 * compare.
 */
#include "support/harness.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace velmo::testing {

void Harness::script(const std::string& tokens) {
  const auto parsed = platform::parse_script(tokens);
  // A failed ASSERT returns from here, so a bad script adds no tokens at all, but the calling test
  // goes on.
  ASSERT_TRUE(parsed) << parsed.error();
  device.add_tokens(*parsed);
}

int Harness::run(const std::function<void()>& body) {
  try {
    // Only ProgramExit becomes a status; other exceptions pass on to the caller.
    body();
  } catch (const platform::ProgramExit& e) {
    return e.status;
  }
  return -1;
}

std::string cells(const platform::TextScreen& screen, int row, int from, int to) {
  std::string s;
  for (int c = from; c <= to; ++c) s += static_cast<char>(screen.cell(c, row).ch);
  return platform::cp437_to_utf8(s);
}

std::string row_utf8(const platform::TextScreen& screen, int row) { return cells(screen, row, 1, 80); }

std::string attrs(const platform::TextScreen& screen, int row, int from, int to) {
  std::string s;
  // Two hex digits and the closing null fit: 0x1F gives "1F".
  char hex[4];
  for (int c = from; c <= to; ++c) {
    std::snprintf(hex, sizeof hex, "%02X", screen.cell(c, row).attr);
    s += hex;
    if (c < to) s += ' ';
  }
  return s;
}

}  // namespace velmo::testing
