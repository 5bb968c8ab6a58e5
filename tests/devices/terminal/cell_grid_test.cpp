/*
 * Checks how an 80x25 text screen is composed into a grid of Unicode cells for a terminal of a
 * given size. Each test fills a TextScreen, passes it to compose_text with the terminal's columns
 * and rows, and reads cells back by 1-based column and row. The sizes cover an exact fit, a larger
 * terminal and ones too small for the screen.
 */
#include "devices/terminal/cell_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace velmo::platform::terminal {
namespace {

// The result is UTF-8, so offsets into it count bytes, not columns.
std::string row_text(const TermGrid& g, int row) {
  std::string s;
  for (int c = 1; c <= g.columns; ++c) append_utf8(s, g.at(c, row).ch);
  return s;
}

TEST(ComposeText, CellsInUnicodeWithTheAttributeColours) {
  TextScreen screen;
  screen.set_attribute(0x1E);  // yellow on blue
  screen.write("\xC9\x93\x84\xF8");
  screen.put(80, 25, Cell{0xDB, 0xF4});  // red full block on bright white
  screen.cursor_to(5, 7);
  const TermGrid g = compose_text(screen, 80, 25);
  ASSERT_EQ(g.columns, 80);
  ASSERT_EQ(g.rows, 25);
  // Nine bytes are four cells here: three for the box corner and two for each of the others.
  EXPECT_EQ(row_text(g, 1).substr(0, 9), "╔õä°");
  EXPECT_EQ(g.at(1, 1), (TermCell{U'╔', 14, 1}));
  // The whole high nibble of 0xF4 is the background, 15, and the low one the foreground, 4.
  EXPECT_EQ(g.at(80, 25), (TermCell{U'█', 4, 15}));
  EXPECT_TRUE(g.cursor_shown);
  EXPECT_EQ(g.cursor_column, 5);
  EXPECT_EQ(g.cursor_row, 7);
  screen.hide_cursor();
  EXPECT_FALSE(compose_text(screen, 80, 25).cursor_shown);
}

// A larger terminal shows the screen in its middle, the cursor with it.
TEST(ComposeText, ALargerTerminalShowsTheScreenCentred) {
  TextScreen screen;
  screen.set_attribute(0x1E);
  screen.write("\xC9");
  screen.put(80, 25, Cell{0xDB, 0xF4});
  screen.cursor_to(5, 7);
  const TermGrid g = compose_text(screen, 101, 30);
  // The spare 21 columns and 5 rows are halved rounding down, to 10 and 2, so the 1-based corner
  // is (11, 3).
  EXPECT_EQ(place_screen(101, 30).left, 11);
  EXPECT_EQ(place_screen(101, 30).top, 3);
  EXPECT_EQ(g.at(11, 3), (TermCell{U'╔', 14, 1}));
  EXPECT_EQ(g.at(90, 27), (TermCell{U'█', 4, 15}));
  for (const auto& [c, r] : {std::pair{10, 3}, std::pair{91, 27}, std::pair{11, 2}, std::pair{90, 28}})
    EXPECT_EQ(g.at(c, r), TermCell{}) << "outside the screen: blank at " << c << "," << r;
  EXPECT_EQ(g.cursor_column, 15);
  EXPECT_EQ(g.cursor_row, 9);
}

TEST(ComposeText, TooSmallATerminalSaysSo) {
  TextScreen screen;
  screen.write("VELMORAATI");
  // One column short, one row short, then short both ways.
  for (const auto& [columns, rows] : {std::pair{79, 25}, std::pair{80, 24}, std::pair{40, 12}}) {
    const TermGrid g = compose_text(screen, columns, rows);
    ASSERT_EQ(g.columns, columns);
    ASSERT_EQ(g.rows, rows);
    EXPECT_FALSE(g.cursor_shown);
    std::string all;
    // The newline after each row keeps a search from matching across two rows, so each message
    // must fit on one.
    for (int r = 1; r <= rows; ++r) all += row_text(g, r) + "\n";
    const std::string size = std::to_string(columns) + "x" + std::to_string(rows);
    EXPECT_NE(all.find("The terminal is " + size), std::string::npos) << all;
    EXPECT_NE(all.find("Terminali suurus on " + size + " märki"), std::string::npos) << all;
    EXPECT_NE(all.find("80x25"), std::string::npos) << all;
    EXPECT_EQ(all.find("VELMORAATI"), std::string::npos);
  }
  // Even a one-cell terminal gets a grid, not a crash.
  EXPECT_EQ(compose_text(screen, 1, 1).cells.size(), 1u);
}

}  // namespace
}  // namespace velmo::platform::terminal
