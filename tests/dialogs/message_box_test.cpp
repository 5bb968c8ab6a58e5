/*
 * Checks that message_box draws a red bar with a shadow, sounds one tone while the bar grows,
 * waits for a key or click and then puts the screen back. Each test wraps the call in a lambda and
 * passes it to fx.run with a script of keys. Status 3 means the script ran out while the call was
 * still waiting, -1 that the call returned. Screen, tones and input queues are then read from the
 * same fixture.
 */
#include "dialogs/message_box.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"

namespace velmo::dialogs {
namespace {

using testing::attrs;
using testing::cells;

std::string shade(int n) {
  std::string s;
  // The shade character takes several bytes in UTF-8, so it is appended as a string and not as a
  // repeated char.
  for (int i = 0; i < n; ++i) s += "░";
  return s;
}

TEST(MessageBox, RedBarWithTheTextCentredAndOneToneWhileItGrows) {
  testing::DialogFixture fx;
  ASSERT_EQ(fx.run("", [&] { message_box(fx.f.harness.console, "Ei saa aru!"); }), 3);  // waiting
  const platform::TextScreen& s = fx.screen();
  EXPECT_EQ(cells(s, 23, 1, 47), "                   Ei saa aru!               ░░");
  EXPECT_EQ(cells(s, 24, 1, 47), "                                              ░");
  EXPECT_EQ(s.cell(1, 23).attr, 0x4F);
  EXPECT_EQ(s.cell(20, 23).attr, 0x4F);
  EXPECT_EQ(s.cell(45, 23).attr, 0x4F);
  EXPECT_EQ(s.cell(46, 23).attr, 0x08);
  EXPECT_EQ(attrs(s, 24, 45, 47), "0F 0F 08");
  EXPECT_FALSE(s.cursor_shown());

  const auto& tones = fx.f.harness.device.tones();
  ASSERT_EQ(tones.size(), 2u);
  EXPECT_EQ(tones[0].hz, 1000);
  EXPECT_EQ(tones[1].hz, 0);
  // 45 columns at 5 ms each put 225 ms between the start of the tone and the 0 Hz entry that ends
  // it.
  EXPECT_EQ(tones[1].at_ms - tones[0].at_ms, 45u * 5u);  // the bar grows in 5 ms steps
}

// The column is 25 minus the whole part of half the length: 11 characters give 25 - 5 = 20, 45
// give 25 - 22 = 3, and an empty text gives 25.
TEST(MessageBox, TextStartsAtTheCentringColumn) {
  struct Case {
    const char* text;
    int column;
  } cases[] = {
      {"Ei saa aru!", 20},
      {"Sobimatu aasta!", 18},
      {"Olematu geograafiline pikkus!", 11},
      {"Vigane fail: VELMORAT.HLP", 13},
      {"123456789012345678901234567890123456789012345", 3},
      {"", 25},
  };
  for (const Case& c : cases) {
    testing::DialogFixture fx;
    ASSERT_EQ(fx.run("", [&] { message_box(fx.f.harness.console, c.text); }), 3);
    const std::string text = c.text;
    const int length = static_cast<int>(text.size());
    EXPECT_EQ(cells(fx.screen(), 23, c.column, c.column + length - 1), text) << c.text;
    EXPECT_EQ(cells(fx.screen(), 23, 1, c.column - 1), std::string(static_cast<std::size_t>(c.column - 1), ' '))
        << c.text;
  }
}

TEST(MessageBox, ClosingKeyOrClickIsDroppedAndTheShadeComesBack) {
  for (const char* closing : {"F1", "x", "Enter", "LeftClick", "RightClick"}) {
    testing::DialogFixture fx;
    fx.f.harness.console.input().push_char('a');  // typed ahead: dropped, does not close the box
    const int status = fx.run(closing, [&] { message_box(fx.f.harness.console, "Ei saa aru!"); });
    ASSERT_EQ(status, -1) << closing;
    EXPECT_TRUE(fx.f.harness.device.script_done()) << closing;
    EXPECT_FALSE(fx.f.harness.console.input().key_waiting()) << closing;
    EXPECT_FALSE(fx.f.harness.console.input().mouse_waiting()) << closing;
    // The open box also covers row 24, as far as column 46, so both rows must be shade again.
    for (int row = 23; row <= 24; ++row) {
      EXPECT_EQ(cells(fx.screen(), row, 1, 80), shade(80)) << closing << " row " << row;
      EXPECT_EQ(attrs(fx.screen(), row, 1, 1), "08") << closing;
      EXPECT_EQ(attrs(fx.screen(), row, 46, 46), "08") << closing;
    }
    EXPECT_TRUE(fx.screen().cursor_shown()) << closing;
    EXPECT_EQ(fx.screen().attribute(), 0x08) << closing;
    EXPECT_EQ(fx.f.harness.device.tones().size(), 2u) << closing;
  }
}

TEST(MessageBoxKeys, FlushDropsEveryWaitingKeyAndWaitDropsTypedAheadKeysFirst) {
  testing::DialogFixture fx;
  platform::Input& in = fx.f.harness.console.input();
  in.push_char('a');
  in.push_extended(platform::scan::left);
  ASSERT_EQ(fx.run("", [&] { flush_keys(fx.f.harness.console); }), -1);
  EXPECT_FALSE(in.key_waiting());

  // The typed-ahead key does not end the wait: the script's key does.
  in.push_char('a');
  ASSERT_EQ(fx.run("Home", [&] { wait_key_or_click(fx.f.harness.console); }), -1);
  EXPECT_TRUE(fx.f.harness.device.script_done());
  EXPECT_FALSE(in.key_waiting());

  // A click ends the wait as a key does, and must not stay queued for the next reader.
  ASSERT_EQ(fx.run("BothClick", [&] { wait_key_or_click(fx.f.harness.console); }), -1);
  EXPECT_FALSE(in.mouse_waiting());
}

}  // namespace
}  // namespace velmo::dialogs
