/*
 * Checks how a text screen or a graphics frame becomes a grid of Unicode terminal cells, each with
 * a foreground and a background colour. Text is copied cell for cell from the top left corner, or
 * replaced by a notice when the terminal is too small. Graphics first get a centred 4 to 3
 * rectangle from place_graphics, and each cell in it then shows two pixel blocks, one above the
 * other. The graphics tests call place_graphics themselves to learn which cells belong to the
 * picture.
 */
#include "platform/devices/terminal/cell_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace velmo::platform::terminal {
namespace {

std::string row_text(const TermGrid& g, int row) {
  std::string s;
  for (int c = 1; c <= g.columns; ++c) append_utf8(s, g.at(c, row).ch);
  return s;
}

TEST(ComposeText, CellsInUnicodeWithTheAttributeColours) {
  TextScreen screen;
  // The low four bits are the foreground and the high four the background: 0x1E gives 14 on 1, and
  // 0xF4 below gives 4 on 15.
  screen.set_attribute(0x1E);  // yellow on blue
  screen.write("\xC9\x93\x84\xF8");
  screen.put(80, 25, Cell{0xDB, 0xF4});  // red full block on bright white
  screen.cursor_to(5, 7);
  const TermGrid g = compose_text(screen, 100, 30);
  ASSERT_EQ(g.columns, 100);
  ASSERT_EQ(g.rows, 30);
  // The length counts bytes, not cells: ╔ takes three in UTF-8 and õ, ä and ° two each, nine
  // together.
  EXPECT_EQ(row_text(g, 1).substr(0, 9), "╔õä°");
  EXPECT_EQ(g.at(1, 1), (TermCell{U'╔', 14, 1}));
  EXPECT_EQ(g.at(80, 25), (TermCell{U'█', 4, 15}));
  EXPECT_EQ(g.at(81, 25), TermCell{}) << "outside the text screen: blank";
  EXPECT_EQ(g.at(1, 30), TermCell{});
  EXPECT_TRUE(g.cursor_shown);
  EXPECT_EQ(g.cursor_column, 5);
  EXPECT_EQ(g.cursor_row, 7);
  screen.hide_cursor();
  EXPECT_FALSE(compose_text(screen, 80, 25).cursor_shown);
}

TEST(ComposeText, TooSmallATerminalSaysSo) {
  TextScreen screen;
  screen.write("VELMORAATI");
  // One column short, one row short, and short both ways: missing the size in either direction is
  // enough for the notice.
  for (const auto& [columns, rows] : {std::pair{79, 25}, std::pair{80, 24}, std::pair{40, 12}}) {
    const TermGrid g = compose_text(screen, columns, rows);
    ASSERT_EQ(g.columns, columns);
    ASSERT_EQ(g.rows, rows);
    EXPECT_FALSE(g.cursor_shown);
    std::string all;
    // Rows are joined with line breaks, so the searches below succeed only if each phrase stands
    // whole on one row, even at 40 columns.
    for (int r = 1; r <= rows; ++r) all += row_text(g, r) + "\n";
    const std::string size = std::to_string(columns) + "x" + std::to_string(rows);
    EXPECT_NE(all.find("The terminal is " + size), std::string::npos) << all;
    EXPECT_NE(all.find("80x25"), std::string::npos) << all;
    EXPECT_EQ(all.find("VELMORAATI"), std::string::npos);
  }
  // Even a one-cell terminal gets a grid, not a crash.
  EXPECT_EQ(compose_text(screen, 1, 1).cells.size(), 1u);
}

TEST(PlaceGraphics, Largest4To3PictureCentred) {
  // A cell is two half cells high, which makes a half cell count as square. At 80x25 there are 50
  // halves in height, so the width is 50 * 4 / 3, rounded to 67, and the left column is (80 - 67)
  // / 2 + 1 = 7. At 80x100 the full width of 80 needs 60 halves, which is 30 rows starting at row
  // 36.
  const struct {
    int columns, rows, left, top, width, height;
  } table[] = {
      {80, 25, 7, 1, 67, 25},    // 67 x 50 half cells
      {160, 50, 14, 1, 133, 50},
      {80, 100, 1, 36, 80, 30},  // a tall terminal: the width decides
      {1, 1, 1, 1, 1, 1},
  };
  for (const auto& t : table) {
    const GraphicsPlacement p = place_graphics(t.columns, t.rows);
    EXPECT_EQ(p.left, t.left) << t.columns << "x" << t.rows;
    EXPECT_EQ(p.top, t.top) << t.columns << "x" << t.rows;
    EXPECT_EQ(p.width, t.width) << t.columns << "x" << t.rows;
    EXPECT_EQ(p.height, t.height) << t.columns << "x" << t.rows;
  }
}

TEST(PlaceGraphics, ACellMapsToTheFramePixelUnderIt) {
  const GraphicsPlacement p = place_graphics(80, 25);
  // Terminal cells count from 1 and frame pixels from 0. A cell covers about 9 by 19 pixels here,
  // so the corner cells must land within one cell of the frame's corners.
  int x = 0, y = 0;
  p.pixel_at(p.left, p.top, 640, 480, x, y);
  EXPECT_LT(x, 640 / 67);
  EXPECT_LT(y, 480 / 25);
  p.pixel_at(p.left + p.width - 1, p.top + p.height - 1, 640, 480, x, y);
  EXPECT_GT(x, 640 - 640 / 67);
  EXPECT_GT(y, 480 - 480 / 25);
  p.pixel_at(1, 1, 640, 480, x, y);  // left of the picture: its edge
  EXPECT_EQ(x, 0);
  // Column 34 of 67 and row 13 of 25 are the middle of the picture, so a frame of another size
  // must give its own middle, within one cell.
  p.pixel_at(p.left + 33, 13, 720, 348, x, y);
  EXPECT_NEAR(x, 360, 720 / 67);
  EXPECT_NEAR(y, 174, 348 / 25);
}

// The half cells of the grid that are not black.
std::string lit_halves(const TermGrid& g) {
  std::string s;
  for (int r = 1; r <= g.rows; ++r)
    for (int c = 1; c <= g.columns; ++c) {
      const TermCell& cell = g.at(c, r);
      // The upper half block paints its top half in the foreground and its bottom half in the
      // background. Any other cell is taken as a blank, where the background fills both halves.
      const int top = cell.ch == U'▀' ? cell.fg : cell.bg;
      const int bottom = cell.bg;
      if (top) s += std::to_string(c) + "," + std::to_string(r) + "t" + std::to_string(top) + " ";
      if (bottom) s += std::to_string(c) + "," + std::to_string(r) + "b" + std::to_string(bottom) + " ";
    }
  return s;
}

TEST(ComposeGraphics, AStarOnTheSkyStaysVisible) {
  Frame frame(640, 480);
  frame.at(0, 0) = 15;      // one white pixel in the top left block
  frame.at(639, 479) = 14;  // one yellow pixel in the bottom right block
  const TermGrid g = compose_graphics(frame, 80, 25);
  // Each half cell stands for a block of about 9.6 by 9.6 pixels, so a single lit pixel must win
  // over some ninety black ones. Column 73 is the last of the picture, 7 + 67 - 1. Comparing the
  // whole string also proves that no other half is lit.
  EXPECT_EQ(lit_halves(g), "7,1t15 73,25b14 ");
  EXPECT_EQ(g.at(7, 1), (TermCell{U'▀', 15, 0}));
  EXPECT_EQ(g.at(73, 25), (TermCell{U'▀', 0, 14}));
  EXPECT_FALSE(g.cursor_shown);
}

TEST(ComposeGraphics, AreasKeepTheirColoursAndALineOnThemShows) {
  Frame frame(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) frame.at(x, y) = y < 240 ? 1 : 8;  // blue over dark grey
  for (int y = 0; y < 480; ++y) frame.at(320, y) = 14;               // a thin yellow line
  const TermGrid g = compose_graphics(frame, 80, 25);
  const GraphicsPlacement p = place_graphics(80, 25);
  // Two halves of equal colour come out as a space with that colour as both foreground and
  // background.
  EXPECT_EQ(g.at(p.left, 1), (TermCell{U' ', 1, 1}));
  EXPECT_EQ(g.at(p.left, 25), (TermCell{U' ', 8, 8}));
  // Pixel column 320 falls inside one cell column only, so the line must neither vanish nor widen.
  // Row 10 lies wholly in the blue area.
  int yellow_columns = 0;
  for (int c = p.left; c < p.left + p.width; ++c) yellow_columns += g.at(c, 10).bg == 14 ? 1 : 0;
  EXPECT_EQ(yellow_columns, 1);
  EXPECT_EQ(g.at(6, 10), TermCell{}) << "outside the picture: blank";
}

// Night (black) and day (dark grey) under a dashed light grey grid, as the
// year chart draws them: in a large terminal the areas show, not the grid.
TEST(ComposeGraphics, InALargeTerminalAreasShowThroughADenseGrid) {
  Frame frame(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // Both line directions are dashed, with two pixels drawn and one left out.
      const bool grid = (x % 18 == 0 && y % 3 != 2) || (y % 30 == 0 && x % 3 != 2);
      frame.at(x, y) = grid ? 7 : (x < 320 ? 0 : 8);
    }
  // Set after the loop, which would otherwise overwrite it. No grid line crosses these four
  // pixels.
  frame.at(100, 101) = frame.at(101, 101) = frame.at(100, 102) = frame.at(101, 102) = 15;  // a star
  const TermGrid g = compose_graphics(frame, 160, 50);
  const GraphicsPlacement p = place_graphics(160, 50);
  int night = 0, day = 0, halves = 0;
  for (int r = p.top; r < p.top + p.height; ++r)
    for (int c = p.left; c < p.left + p.width; ++c) {
      const TermCell& cell = g.at(c, r);
      const bool left = c < p.left + p.width / 2;
      for (const int half : {int{cell.ch == U'▀' ? cell.fg : cell.bg}, int{cell.bg}}) {
        ++halves;
        night += left && half == 0 ? 1 : 0;
        day += !left && half == 8 ? 1 : 0;
      }
    }
  // A half cell is about 4.8 pixels square here. The 36 vertical lines touch 36 of 133 columns and
  // the 16 horizontal ones 16 of 100 half rows, so if every touched half took the grid's colour,
  // only about 61% would still show the area. Asking for more than 80% rules that out, with room
  // for the middle column, where night meets day.
  EXPECT_GT(night + day, halves * 8 / 10) << night << " night and " << day << " day of " << halves;
  int star = 0;
  // The foreground counts only under a half block, since a space does not show it.
  for (const TermCell& cell : g.cells) star += (cell.bg == 15) + (cell.ch == U'▀' && cell.fg == 15);
  EXPECT_GE(star, 1) << "the star still shows";
}

TEST(ComposeGraphics, MonochromeIsBlackAndWhite) {
  Frame frame(720, 348, true);
  for (int y = 0; y < 348; ++y)
    for (int x = 0; x < 720; ++x) frame.at(x, y) = 1;
  const TermGrid g = compose_graphics(frame, 80, 25);
  const GraphicsPlacement p = place_graphics(80, 25);
  // In a monochrome frame pixel value 1 means white, colour 15, and not palette colour 1, which is
  // the blue of the test above.
  EXPECT_EQ(g.at(p.left + 10, 10), (TermCell{U' ', 15, 15}));
}

}  // namespace
}  // namespace velmo::platform::terminal
