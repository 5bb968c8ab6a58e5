// The idle-poll rule: the headless device hands out one script token per idle period.
#include <gtest/gtest.h>

#include "support/harness.h"

namespace velmo::platform {
namespace {

// Drains every waiting key, as a flush does.
int drain(Console& c) {
  int n = 0;
  while (c.key_pressed()) {
    c.read_key();
    ++n;
  }
  return n;
}

TEST(IdlePoll, ADrainDoesNotEatLaterScriptTokens) {
  testing::Harness h;
  h.script("A B");
  std::vector<int> got;
  const int status = h.run([&] {
    drain(h.console);  // nothing typed ahead: the drain finds nothing
    got.push_back(h.console.read_key());
    drain(h.console);  // must not reach the next token
    got.push_back(h.console.read_key());
    h.console.read_key();  // script exhausted at the next idle period
  });
  EXPECT_EQ(got, (std::vector<int>{'A', 'B'}));
  EXPECT_EQ(status, 3);
}

TEST(IdlePoll, TypedAheadKeysQueuedOnTheDeviceAreDrained) {
  testing::Harness h;
  h.script("Z");
  h.console.input().push_char('x');
  h.console.input().push_extended(scan::left);
  int drained = 0;
  int next = 0;
  h.run([&] {
    drained = drain(h.console);
    next = h.console.read_key();
  });
  EXPECT_EQ(drained, 3);
  EXPECT_EQ(next, 'Z');
}

TEST(IdlePoll, TokensWaitUntilAThousandEmptyPollsWithNothingDrawn) {
  testing::Harness h;
  h.script("Q");
  int polls = 0;
  h.run([&] {
    for (;;) {
      ++polls;
      if (polls % 500 == 0 && polls <= 2000) h.console.screen().write_char('.');  // drawing resets the run
      if (h.console.key_pressed()) break;
    }
  });
  // Draws before polls 500..2000 restart the run; polls 2000..2999 are the thousand empty
  // polls after the last draw, and the token arrives at the last of them.
  EXPECT_EQ(polls, 2999);
}

TEST(IdlePoll, MouseTokensCarryTheirCellPosition) {
  testing::Harness h;
  h.script("LeftClick@12,7");
  MouseEvent e;
  h.run([&] {
    EXPECT_EQ(h.console.read_mouse_event(), kMouseLeft);
    e = h.console.last_mouse_event();
  });
  EXPECT_EQ(e.column, 12);
  EXPECT_EQ(e.row, 7);
}

TEST(IdlePoll, DelaysAreVirtualAndTonesRecorded) {
  testing::Harness h;
  h.console.tone(1000);
  h.console.delay_ms(250);
  h.console.tone_off();
  ASSERT_EQ(h.device.tones().size(), 2u);
  EXPECT_EQ(h.device.tones()[0].hz, 1000);
  EXPECT_EQ(h.device.tones()[1].hz, 0);
  EXPECT_EQ(h.device.tones()[1].at_ms, 250u);
}

}  // namespace
}  // namespace velmo::platform
