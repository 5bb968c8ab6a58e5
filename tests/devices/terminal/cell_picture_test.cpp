#include "devices/terminal/cell_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "platform/cp437.h"

namespace velmo::platform::terminal {
namespace {

TEST(CellPicture, BlockAndBrailleCharacters) {
  EXPECT_EQ(sextant_char(0), U' ');
  EXPECT_EQ(sextant_char(1), U'\U0001FB00');   // top left
  EXPECT_EQ(sextant_char(21), U'▌');           // the left column
  EXPECT_EQ(sextant_char(22), U'\U0001FB14');  // the first after the left column
  EXPECT_EQ(sextant_char(42), U'▐');
  EXPECT_EQ(sextant_char(62), U'\U0001FB3B');
  EXPECT_EQ(sextant_char(63), U'█');
  EXPECT_EQ(quadrant_char(1), U'▘');
  EXPECT_EQ(quadrant_char(6), U'▞');
  EXPECT_EQ(quadrant_char(12), U'▄');
  EXPECT_EQ(braille_char(0), U'\u2800');
  EXPECT_EQ(braille_char(0xFF), U'⣿');
  EXPECT_EQ(braille_char(1 << 1), U'⠈');  // top right: dot 4
  EXPECT_EQ(braille_char(1 << 6), U'⡀');  // bottom left: dot 7
  // Every pattern a character of its own.
  std::set<char32_t> sextants, brailles;
  for (unsigned b = 0; b < 64; ++b) sextants.insert(sextant_char(b));
  for (unsigned b = 0; b < 256; ++b) brailles.insert(braille_char(b));
  EXPECT_EQ(sextants.size(), 64u);
  EXPECT_EQ(brailles.size(), 256u);
}

TEST(CellPicture, TheAreaIsTheScreensOrItsShapeCentred) {
  const struct {
    int columns, rows, left, top, width, height;
  } table[] = {
      {80, 25, 1, 1, 80, 25},   {100, 31, 1, 1, 99, 31},   // 31 rows: 99.2 columns
      {200, 60, 5, 1, 192, 60}, {80, 100, 1, 38, 80, 25},  // a tall terminal: the width decides
      {1, 1, 1, 1, 1, 1},
  };
  for (const auto& t : table) {
    const CellArea a = place_cell_picture(t.columns, t.rows);
    EXPECT_EQ(a.left, t.left) << t.columns << "x" << t.rows;
    EXPECT_EQ(a.top, t.top) << t.columns << "x" << t.rows;
    EXPECT_EQ(a.width, t.width) << t.columns << "x" << t.rows;
    EXPECT_EQ(a.height, t.height) << t.columns << "x" << t.rows;
  }
  // A click maps to the frame pixel under the middle of its cell.
  const CellArea a = place_cell_picture(80, 25);
  int x = 0, y = 0;
  a.pixel_at(1, 1, 640, 480, x, y);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 9);
  a.pixel_at(80, 25, 640, 480, x, y);
  EXPECT_EQ(x, 636);
  EXPECT_EQ(y, 470);
  a.pixel_at(200, 200, 640, 480, x, y);  // off the area: its edge
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 479);
}

// The colours a cell shows: its background, and its foreground unless blank.
std::set<int> shown_colours(const TermCell& c) {
  std::set<int> s{c.bg};
  if (c.ch != U' ') s.insert(c.fg);
  return s;
}

TEST(CellPicture, ADottedDiscBlackSkyAStarAndALineAllShow) {
  for (const CellDetail detail : {CellDetail::half, CellDetail::quadrant, CellDetail::sextant}) {
    Frame f(640, 480);
    // Close dots in dark grey on the left half (the horizon disc), black on the right.
    for (int y = 0; y < 480; y += 2)
      for (int x = (y / 2) % 2 * 2; x < 320; x += 4) f.at(x, y) = 8;
    f.at(500, 200) = f.at(501, 200) = 15;            // a star alone on the black
    for (int x = 0; x < 640; ++x) f.at(x, 100) = 7;  // a thin light grey line across both
    const TermGrid g = compose_cell_picture(f, 80, 25, detail);
    // The disc: dark grey dots, as braille, on black; the sky: black.
    EXPECT_EQ(g.at(10, 15), (TermCell{U'⣿', 8, 0}));
    EXPECT_EQ(g.at(60, 15), (TermCell{U' ', 0, 0}));
    // The star: one lit dot in its cell.
    const TermCell star = g.at(1 + 500 / 8, 1 + 200 * 25 / 480);
    EXPECT_EQ(star.fg, 15);
    EXPECT_GE(star.ch, U'\u2801');
    EXPECT_LE(star.ch, U'\u28FF');
    // The line shows in its row's cells, over the disc and over the sky, thin (not a whole cell).
    const int row = 1 + 100 * 25 / 480;
    for (const int col : {5, 30, 50, 75}) {
      EXPECT_TRUE(shown_colours(g.at(col, row)).count(7)) << "column " << col;
      EXPECT_NE(g.at(col, row).ch, U' ') << "column " << col;
    }
  }
}

TEST(CellPicture, AreasSplitWithinACellUseTheFinestBlocks) {
  Frame f(640, 480);
  // Night black above, day light grey below, the edge a third down the cells of row 10.
  const int top = 9 * 480 / 25, edge = top + 480 / 25 / 3;
  for (int y = edge; y < 480; ++y)
    for (int x = 0; x < 640; ++x) f.at(x, y) = 7;
  // The cell's background is its larger part; the top third is black blocks over it.
  EXPECT_EQ(compose_cell_picture(f, 80, 25, CellDetail::sextant).at(40, 10), (TermCell{sextant_char(3), 0, 7}));
  EXPECT_EQ(compose_cell_picture(f, 80, 25, CellDetail::quadrant).at(40, 10), (TermCell{U'▀', 0, 7}));
  EXPECT_EQ(compose_cell_picture(f, 80, 25, CellDetail::half).at(40, 10), (TermCell{U'▀', 0, 7}));
  EXPECT_EQ(compose_cell_picture(f, 80, 25, CellDetail::half).at(40, 9), (TermCell{U' ', 0, 0}));
}

std::string row_text(const TermGrid& g, int row) {
  std::string s;
  for (int c = 1; c <= g.columns; ++c) append_utf8(s, g.at(c, row).ch);
  return s;
}

TEST(CellPicture, TextsAreWrittenAsCharactersInTheirColourAndMovedApartWhenTheyMeet) {
  Frame f(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) f.at(x, y) = 1;  // a blue picture
  const auto text = [&](int x, int y, std::uint8_t colour, const char* s) {
    FrameText t;
    t.left = x;
    t.top = y;
    t.right = x + 6 * static_cast<int>(std::string(s).size()) - 1;
    t.bottom = y + 7;
    t.colour = colour;
    t.stroked = true;
    t.text = utf8_to_cp437(s);
    f.texts.push_back(t);
    for (int i = t.left; i <= std::min(t.right, 639); i += 2) f.at(i, y + 3) = colour;  // its ink
  };
  text(80, 96, 14, "Põhjanael");
  text(84, 100, 12, "Castor");      // drawn over the first one
  text(600, 300, 15, "Aldebaran");  // past the right edge
  const TermGrid g = compose_cell_picture(f, 80, 25, CellDetail::quadrant);
  // At the cell of its place, in its colour on the picture's.
  EXPECT_EQ(row_text(g, 6).find("Põhjanael"), 10u) << row_text(g, 6);
  EXPECT_EQ(g.at(11, 6), (TermCell{U'P', 14, 1}));
  EXPECT_EQ(g.at(12, 6).ch, U'õ');
  // Castor moved to a free place near its own, one cell apart from other words.
  bool castor = false;
  for (int r = 3; r <= 9; ++r) castor = castor || row_text(g, r).find("Castor") != std::string::npos;
  EXPECT_TRUE(castor);
  EXPECT_NE(row_text(g, 16).find("Aldebaran"), std::string::npos);
  EXPECT_EQ(g.at(80, 16).ch, U'n') << "moved back inside the picture";
  // The texts' own pixels are not drawn as blocks beside the words.
  for (int c = 1; c <= 80; ++c)
    for (int r = 1; r <= 25; ++r)
      if (g.at(c, r).ch != U' ' && !std::isalpha(static_cast<int>(g.at(c, r).ch)) && g.at(c, r).ch != U'õ')
        ADD_FAILURE() << "a stray character at " << c << "," << r;
}

}  // namespace
}  // namespace velmo::platform::terminal

namespace velmo::platform::terminal {
namespace {

// The year chart's areas: night black, day dark grey, twilight hatched (rows of
// the two by turns), under a dotted light grey grid. Each reads differently at
// every size.
TEST(CellPicture, NightTwilightAndDayAreDistinguishableAtEverySize) {
  Frame f(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const int area = x * 3 / 640;  // 0 night, 1 twilight, 2 day
      std::uint8_t c = area == 0 ? 0 : area == 2 ? 8 : (y % 2 ? 0 : 8);
      if ((x % 20 == 0 && y % 4 < 2) || (y % 30 == 0 && x % 4 < 2)) c = 7;
      f.at(x, y) = c;
    }
  for (const auto& [columns, rows] : {std::pair{80, 25}, std::pair{200, 60}, std::pair{120, 40}}) {
    for (const CellDetail detail : {CellDetail::half, CellDetail::quadrant, CellDetail::sextant}) {
      const TermGrid g = compose_cell_picture(f, columns, rows, detail);
      const CellArea a = place_cell_picture(columns, rows);
      // How each area's cells look, by the colours they show and whether shaded.
      std::array<std::map<std::string, int>, 3> looks;
      for (int r = a.top; r < a.top + a.height; ++r)
        for (int c = a.left; c < a.left + a.width; ++c) {
          const int area = (c - a.left) * 3 / a.width;
          if ((c - a.left) * 3 % a.width == 0) continue;  // a cell on the border of two areas
          const TermCell& cell = g.at(c, r);
          std::string look = std::to_string(cell.bg);
          if (cell.ch == U'▒') look += "▒" + std::to_string(cell.fg);
          ++looks[static_cast<std::size_t>(area)][look];
        }
      // The look most cells of an area have is the area's own, and no two areas share it.
      std::set<std::string> main_looks;
      for (const auto& area_looks : looks) {
        const auto best = std::max_element(area_looks.begin(), area_looks.end(),
                                           [](const auto& x, const auto& y) { return x.second < y.second; });
        main_looks.insert(best->first);
      }
      std::string seen;
      for (const auto& al : looks) {
        for (const auto& [k, n] : al) seen += k + ":" + std::to_string(n) + " ";
        seen += "| ";
      }
      EXPECT_EQ(main_looks.size(), 3u) << columns << "x" << rows << " detail " << static_cast<int>(detail) << " "
                                       << seen;
    }
  }
}

}  // namespace
}  // namespace velmo::platform::terminal
