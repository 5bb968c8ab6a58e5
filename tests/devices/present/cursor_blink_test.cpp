#include "devices/present/cursor_blink.h"

#include <gtest/gtest.h>

namespace velmo::platform::present {
namespace {

TEST(CursorBlink, ShowsAtOnceThenEveryOtherHalfPeriod) {
  EXPECT_TRUE(cursor_on(0));
  EXPECT_TRUE(cursor_on(228));
  EXPECT_FALSE(cursor_on(229));
  EXPECT_FALSE(cursor_on(457));
  EXPECT_TRUE(cursor_on(458));
}

TEST(CursorBlink, WithoutABlinkTheWaitIsASecond) {
  EXPECT_EQ(idle_wait_ms(false, 0), 1000);
  EXPECT_EQ(idle_wait_ms(false, 5000), 1000);
}

// Waiting as long as allowed from a change of the screen onwards, for 40 changes:
// every change of the cursor is woken for on time, and for nothing else.
TEST(CursorBlink, WaitsEndOnEachChangeOfTheCursor) {
  std::uint64_t t = 0;
  int wakes = 0, changes = 0;
  bool on = cursor_on(0);
  while (t < 40 * kBlinkHalfPeriodMs) {
    const int wait = idle_wait_ms(true, t);
    ASSERT_GE(wait, 1);
    ASSERT_LE(wait, static_cast<int>(kBlinkHalfPeriodMs));
    // No change of the cursor falls inside the wait.
    ASSERT_EQ(cursor_on(t + static_cast<std::uint64_t>(wait) - 1), on) << "at " << t;
    t += static_cast<std::uint64_t>(wait);
    ++wakes;
    if (cursor_on(t) != on) {
      on = !on;
      ++changes;
    }
  }
  EXPECT_EQ(t, 40 * kBlinkHalfPeriodMs);
  EXPECT_EQ(changes, 40);
  EXPECT_EQ(wakes, 40);
}

}  // namespace
}  // namespace velmo::platform::present
