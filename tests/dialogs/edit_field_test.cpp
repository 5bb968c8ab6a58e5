#include "dialogs/edit_field.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "platform/cp437.h"

namespace velmo::dialogs {
namespace {

using testing::attrs;
using testing::cells;

// A field over the main screen's shade: prompt "P:" at column 3 of row 10, template from
// column 5 (the cells are columns 5..8 for "1234"), box columns 1..12, rows 9..11.
struct FieldRun {
  int run(const std::string& tokens, std::string_view field_template = "1234", const FieldLook& look = {}) {
    return fx.run(tokens, [&] { out = edit_field(fx.f.harness.console, "P:", field_template, 1, 10, 12, look); });
  }
  const platform::TextScreen& screen() const { return fx.screen(); }

  testing::DialogFixture fx;
  FieldResult out;
};

TEST(EditField, DrawsTheBoxItsShadowThePromptAndTheTemplate) {
  FieldRun t;
  ASSERT_EQ(t.run(""), 3);  // the script runs out while the field waits
  EXPECT_EQ(cells(t.screen(), 8, 1, 14), "░░░░░░░░░░░░░░");
  EXPECT_EQ(cells(t.screen(), 9, 1, 14), "████████████░░");
  EXPECT_EQ(cells(t.screen(), 10, 1, 14), "██P:1234████ ░");
  EXPECT_EQ(cells(t.screen(), 11, 1, 14), "████████████ ░");
  EXPECT_EQ(cells(t.screen(), 12, 1, 14), "             ░");
  // The shadow is spaces written in the box colour on black.
  EXPECT_EQ(attrs(t.screen(), 10, 1, 14), "03 03 3F 3F 3F 3F 3F 3F 03 03 03 03 03 08");
  EXPECT_EQ(attrs(t.screen(), 12, 12, 14), "03 03 08");
  EXPECT_EQ(t.screen().cursor_column(), 5);
  EXPECT_EQ(t.screen().cursor_row(), 10);
}

TEST(EditField, CursorStaysWithinTheTemplate) {
  struct Case {
    const char* keys;
    int column;
    const char* shown;
  } cases[] = {
      {"End", 8, "1234"},      {"End Right", 8, "1234"},   {"Left", 5, "1234"},
      {"End Home", 5, "1234"}, {"Right Right", 7, "1234"}, {"End Left", 7, "1234"},
      {"\"ab\"", 7, "ab34"},   {"\"abcdef\"", 8, "abcf"},  {"End 9 9", 8, "1239"},
  };
  for (const Case& c : cases) {
    FieldRun t;
    ASSERT_EQ(t.run(c.keys), 3) << c.keys;
    EXPECT_EQ(t.screen().cursor_column(), c.column) << c.keys;
    EXPECT_EQ(cells(t.screen(), 10, 5, 8), c.shown) << c.keys;
  }
}

TEST(EditField, EnterOrALeftClickAcceptsTheCellsAsEdited) {
  struct Case {
    const char* keys;
    const char* result;
  } cases[] = {
      {"Enter", "1234"},
      {"End 9 Enter", "1239"},
      {"Left 7 Enter", "7234"},
      {"Right Right Home 7 Enter", "7234"},
      {"End Left x Enter", "12x4"},
      {"\"abcdef\" Enter", "abcf"},
      {"Backspace Tab Del Ins Ctrl+A F1 Up Enter", "1234"},
      {"\"\xC3\xA4\xC2\xB0\" Enter",
       "\x84\xF8"
       "34"},  // codes from 128 up are typed too
      {"9 LeftClick", "9234"},
      {"9 LeftClick@70,3", "9234"},
      {"9 BothClick 8 Enter", "9834"},
  };
  for (const Case& c : cases) {
    FieldRun t;
    ASSERT_EQ(t.run(c.keys), -1) << c.keys;
    EXPECT_TRUE(t.out.accepted) << c.keys;
    EXPECT_EQ(t.out.result, c.result) << c.keys;
    // The box stays, showing the accepted text.
    EXPECT_EQ(cells(t.screen(), 10, 1, 12), std::string("██P:") + platform::cp437_to_utf8(c.result) + "████") << c.keys;
    EXPECT_EQ(t.screen().attribute(), 0x08) << c.keys;
  }
}

TEST(EditField, EscOrARightClickCancelsAndErasesTheBoxAndShadow) {
  for (const char* keys : {"9 Esc", "9 RightClick", "\"77\" RightClick@1,1"}) {
    FieldRun t;
    ASSERT_EQ(t.run(keys), -1) << keys;
    EXPECT_FALSE(t.out.accepted) << keys;
    EXPECT_EQ(t.out.result, "1234") << keys;
    for (int row = 9; row <= 12; ++row) {
      EXPECT_EQ(cells(t.screen(), row, 1, 13), "░░░░░░░░░░░░░") << keys << " row " << row;
      EXPECT_EQ(attrs(t.screen(), row, 1, 13), "08 08 08 08 08 08 08 08 08 08 08 08 08") << keys << " row " << row;
    }
  }
}

// A click and a key arriving together, and extended keys: the field polls the mouse first
// (a click alone ends it at once) and a key read after it replaces it; an extended key's
// scan code is read with its 0.
TEST(EditField, AKeyWithAClickWinsAndAnExtendedKeyIsReadWhole) {
  using testing::click, testing::keys, testing::together;
  struct Case {
    const char* what;
    testing::Burst burst;
    bool ended;  // the field returned on the burst
    bool accepted;
    const char* shown;
  } cases[] = {
      // The idle poll that hands these in is the field's key poll: x is typed, then the
      // click, polled next, accepts.
      {"left click and x", together(click(platform::kMouseLeft), keys({'x'})), true, true, "x234"},
      {"right click and Enter", together(click(platform::kMouseRight), keys({13})), true, true, "1234"},
      {"left click and Esc", together(click(platform::kMouseLeft), keys({27})), true, false, "1234"},
      {"extended key, scan code 13: the code ends the field as Enter does", keys({0, 13}), true, true, "1234"},
      {"End, then 9", keys({0, 79, '9'}), false, false, "1239"},
  };
  for (const Case& c : cases) {
    FieldRun t;
    t.fx.f.harness.device.bursts.push_back(c.burst);
    ASSERT_EQ(t.run(""), c.ended ? -1 : 3) << c.what;
    if (c.ended) {
      EXPECT_EQ(t.out.accepted, c.accepted) << c.what;
    }
    if (!c.ended || c.accepted) {
      EXPECT_EQ(cells(t.screen(), 10, 5, 8), c.shown) << c.what;
    }
  }
}

TEST(EditField, EmptyTemplateTakesNoCharactersAndAcceptsTheEmptyText) {
  FieldRun t;
  ASSERT_EQ(t.run("\"12\" End 3 Home 4 Enter", ""), -1);
  EXPECT_TRUE(t.out.accepted);
  EXPECT_EQ(t.out.result, "");
  EXPECT_EQ(cells(t.screen(), 10, 1, 12), "██P:████████");
}

TEST(EditField, EraseAlwaysWithoutShadowErasesAfterEnterAndLeavesTheRowBelow) {
  FieldRun t;
  FieldLook look;
  look.erase_always = true;
  look.shadow = false;
  look.text_colour = 14;
  look.box_colour = 1;
  look.fill_char = '.';
  look.fill_colour = 7;
  ASSERT_EQ(t.run("", "1234", look), 3);
  EXPECT_EQ(cells(t.screen(), 10, 1, 14), "██P:1234████░░");  // no shadow column
  EXPECT_EQ(attrs(t.screen(), 10, 3, 4), "1E 1E");
  EXPECT_EQ(cells(t.screen(), 12, 1, 3), "░░░");

  FieldRun after;
  ASSERT_EQ(after.run("5 Enter", "1234", look), -1);
  EXPECT_TRUE(after.out.accepted);
  EXPECT_EQ(after.out.result, "5234");
  for (int row = 9; row <= 11; ++row) {
    EXPECT_EQ(cells(after.screen(), row, 1, 14), ".............░") << row;
    EXPECT_EQ(attrs(after.screen(), row, 13, 14), "07 08") << row;
  }
  EXPECT_EQ(cells(after.screen(), 12, 1, 14), "░░░░░░░░░░░░░░");
}

}  // namespace
}  // namespace velmo::dialogs
