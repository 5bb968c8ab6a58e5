/*
 * Checks the grid of 80 columns and 25 rows that text is written to. The tests place the cursor,
 * write, and read cells back by column and row, both counted from 1. A cell pairs a character with
 * an attribute byte, background in the high hex digit and text colour in the low one. Text that
 * runs past the last cell scrolls the screen, while a position given outside the grid is counted.
 */
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include "support/harness.h"

namespace velmo::platform {
namespace {

TEST(TextScreen, WritingAdvancesTheCursorAndWrapsToTheNextRow) {
  TextScreen s;
  s.cursor_to(79, 3);
  s.write("abc");
  EXPECT_EQ(s.cell(79, 3).ch, 'a');
  EXPECT_EQ(s.cell(80, 3).ch, 'b');
  EXPECT_EQ(s.cell(1, 4).ch, 'c');
  EXPECT_EQ(s.cursor_column(), 2);
  EXPECT_EQ(s.cursor_row(), 4);
}

TEST(TextScreen, LineBreakOnTheLastRowScrollsInABlankRowInTheCurrentColours) {
  TextScreen s;
  s.cursor_to(1, 1);
  s.write("top");
  s.cursor_to(1, 25);
  s.write("bottom");
  s.set_background(7);
  s.set_text_colour(0);
  s.line_break();
  EXPECT_EQ(testing::cells(s, 24, 1, 6), "bottom");
  EXPECT_EQ(testing::cells(s, 1, 1, 3), "   ");  // "top" scrolled off
  // Background 7 and text 0 make 0x70: the new row takes the colours set now, not those "bottom"
  // was written in.
  for (int c = 1; c <= 80; ++c) EXPECT_EQ(s.cell(c, 25), (Cell{' ', 0x70})) << c;
  EXPECT_EQ(s.cursor_row(), 25);
  EXPECT_EQ(s.cursor_column(), 1);
}

TEST(TextScreen, AWrapPastTheLastCellScrollsTheScreen) {
  TextScreen s;
  s.set_background(1);
  s.cursor_to(80, 25);
  s.write("xy");
  // The x fills the last cell and the y needs a new row, so the scroll carries x up to row 24.
  EXPECT_EQ(s.cell(80, 24).ch, 'x');
  EXPECT_EQ(s.cell(1, 25), (Cell{'y', 0x17}));
  EXPECT_EQ(s.cell(2, 25), (Cell{' ', 0x17}));
}

TEST(TextScreen, ColoursApplyToTextWrittenAfterwards) {
  TextScreen s;
  s.set_text_colour(14);
  s.set_background(4);
  s.cursor_to(5, 5);
  s.write_char('A');
  s.set_text_colour(8);
  s.write_char('B');
  EXPECT_EQ(s.cell(5, 5).attr, 0x4E);
  // Only the low digit changes from 0x4E, as the background stays 4.
  EXPECT_EQ(s.cell(6, 5).attr, 0x48);
}

TEST(TextScreen, ClearFillsWithTheCurrentColoursAndSnapshotsHaveFixedShape) {
  TextScreen s;
  s.set_background(2);
  s.clear();
  EXPECT_EQ(s.cell(40, 12), (Cell{' ', 0x27}));
  const std::string text = s.to_utf8();
  const std::string attrs = s.attributes_hex();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  // A row is 80 cells of two hex digits and one more character, 161 in all.
  EXPECT_EQ(attrs.size(), 25u * 161u);
  EXPECT_EQ(attrs.substr(0, 4), "2727");
}

TEST(TextScreen, CursorCanBeHiddenAndRestored) {
  TextScreen s;
  s.hide_cursor();
  EXPECT_FALSE(s.cursor_shown());
  s.normal_cursor();
  EXPECT_TRUE(s.cursor_shown());
}

}  // namespace
}  // namespace velmo::platform

namespace velmo::platform {
namespace {

TEST(TextScreen, WritesAimedOffTheScreenAreCountedButScrollingIsNot) {
  TextScreen s;
  s.cursor_to(80, 25);
  s.write("x");  // scrolls: still on the screen
  s.put(1, 1, Cell{'a', 7});
  EXPECT_EQ(s.outside_writes(), 0u);
  struct Case {
    int column, row;
  };
  for (const Case c : {Case{0, 1}, Case{81, 1}, Case{1, 0}, Case{1, 26}}) {
    const std::uint64_t before = s.outside_writes();
    s.cursor_to(c.column, c.row);
    s.put(c.column, c.row, Cell{'b', 7});
    // cursor_to and put each add one to the count.
    EXPECT_EQ(s.outside_writes(), before + 2) << c.column << "," << c.row;
  }
}

}  // namespace
}  // namespace velmo::platform
