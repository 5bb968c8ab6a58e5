/*
 * Turns presses and releases into one mouse word per click. A press tells whether it begins a
 * click; a release gives the word once no button is held, and nothing before that. The object
 * remembers the buttons between calls, so the order of calls in each test matters.
 */
#include "devices/pointer/mouse_chord.h"

#include <gtest/gtest.h>

#include "platform/input.h"

namespace velmo::platform::pointer {
namespace {

using B = Button;

TEST(MouseChord, OneButtonIsItsOwnWordOnRelease) {
  MouseChord c;
  EXPECT_TRUE(c.press(B::left));
  EXPECT_EQ(c.release(B::left), kMouseLeft);
  EXPECT_TRUE(c.press(B::right));
  EXPECT_EQ(c.release(B::right), kMouseRight);
}

TEST(MouseChord, ButtonsHeldTogetherAreBothWhicheverGoesFirst) {
  // Each row is two presses, then two releases.
  const B orders[][4] = {{B::left, B::right, B::left, B::right},
                         {B::left, B::right, B::right, B::left},
                         {B::right, B::left, B::left, B::right},
                         {B::right, B::left, B::right, B::left}};
  for (const auto& o : orders) {
    MouseChord c;
    EXPECT_TRUE(c.press(o[0]));
    EXPECT_FALSE(c.press(o[1])) << "the second button joins the click";
    EXPECT_EQ(c.release(o[2]), std::nullopt) << "nothing until the last button is up";
    EXPECT_EQ(c.release(o[3]), kMouseBoth);
  }
}

TEST(MouseChord, AClickAfterABothClickStandsAlone) {
  MouseChord c;
  c.press(B::left);
  c.press(B::right);
  c.release(B::right);
  c.release(B::left);
  // Had the earlier left button been remembered, this click would come out as both.
  EXPECT_TRUE(c.press(B::right));
  EXPECT_EQ(c.release(B::right), kMouseRight);
}

TEST(MouseChord, AReleaseWithoutItsPressIsIgnored) {
  // The button went down before the window had the pointer.
  MouseChord c;
  EXPECT_EQ(c.release(B::left), std::nullopt);
  c.press(B::right);
  // The stray release neither ends the right button's click nor turns it into both.
  EXPECT_EQ(c.release(B::left), std::nullopt);
  EXPECT_EQ(c.release(B::right), kMouseRight);
}

}  // namespace
}  // namespace velmo::platform::pointer
