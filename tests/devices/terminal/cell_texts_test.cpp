// What a frame notes beside its pixels, laid out in cells: objects as glyphs,
// labels beside their objects, legends in order with their samples, paragraphs
// wrapped whole, curves unbroken.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "devices/terminal/cell_marks.h"
#include "devices/terminal/cell_picture.h"
#include "platform/cp437.h"

namespace velmo::platform::terminal {
namespace {

using Kind = FrameMark::Kind;

// A frame of 640x480 in black; texts of 6x10 pixels a character.
struct TestFrame {
  Frame f{640, 480};

  int text(int x, int y, const std::string& s, std::uint8_t colour = 10,
           FrameText::Block block = FrameText::Block::none, int block_id = 0) {
    FrameText t;
    t.left = x;
    t.top = y;
    t.right = x + 6 * static_cast<int>(s.size()) - 1;
    t.bottom = y + 9;
    t.colour = colour;
    t.stroked = true;
    t.text = utf8_to_cp437(s);
    t.block = block;
    t.block_id = block_id;
    f.texts.push_back(t);
    return static_cast<int>(f.texts.size()) - 1;
  }
  void mark(Kind kind, int x, int y, int label = -1, int star_class = 0, std::uint8_t colour = 15) {
    FrameMark m;
    m.kind = kind;
    m.x = m.x2 = x;
    m.y = m.y2 = y;
    m.colour = colour;
    m.label = label;
    m.star_class = star_class;
    f.marks.push_back(m);
  }
  // A star with its label drawn 4 pixels after it, as the map draws them.
  void star(int x, int y, const std::string& name, int star_class = 0) {
    mark(Kind::star, x, y, text(x + 4, y, name), star_class);
  }
};

// The cell where word starts in the grid, searched row by row.
std::optional<std::pair<int, int>> find_word(const TermGrid& g, const std::string& utf8) {
  std::u32string want;
  for (std::size_t i = 0; i < utf8.size();) want += next_utf8(utf8, i);
  for (int r = 1; r <= g.rows; ++r)
    for (int c = 1; c + static_cast<int>(want.size()) - 1 <= g.columns; ++c) {
      bool same = true;
      for (std::size_t k = 0; k < want.size() && same; ++k) same = g.at(c + static_cast<int>(k), r).ch == want[k];
      if (same) return std::pair{c, r};
    }
  return std::nullopt;
}

TEST(CellTexts, EachLabelStandsBesideItsOwnObjectAndEveryStarClassShows) {
  TestFrame t;
  // Two stars on one pixel row far apart (their labels are no line of words),
  // a crowd of three in neighbouring cells, a planet and the Sun.
  t.star(296, 330, "Regulus", 1);
  t.star(456, 330, "Procyon", 0);
  t.star(100, 100, "Alfa", 0);
  t.star(108, 100, "Beta", 1);
  t.star(100, 119, "Gamma", 2);
  t.star(300, 200, "", 3);
  t.mark(Kind::planet, 500, 100, t.text(504, 100, "MARSS", 12), 0, 12);
  t.mark(Kind::sun, 560, 400, -1, 0, 14);
  const TermGrid g = compose_cell_picture(t.f, 80, 25, CellDetail::quadrant);
  // At 80x25 the area is the whole grid: 8x19.2 pixels a cell.
  const auto cell_of = [](int x, int y) { return std::pair{x * 80 / 640 + 1, y * 25 / 480 + 1}; };
  const struct {
    int x, y;
    char32_t glyph;
    const char* label;
  } objects[] = {{296, 330, U'•', "Regulus"}, {456, 330, U'●', "Procyon"}, {100, 100, U'●', "Alfa"},
                 {108, 100, U'•', "Beta"},    {100, 119, U'∙', "Gamma"},   {300, 200, U'·', nullptr},
                 {500, 100, U'○', "MARSS"},   {560, 400, U'☼', nullptr}};
  for (const auto& o : objects) {
    const auto [c, r] = cell_of(o.x, o.y);
    EXPECT_EQ(g.at(c, r).ch, o.glyph) << "the glyph at " << c << "," << r;
    if (!o.label) continue;
    const auto at = find_word(g, o.label);
    ASSERT_TRUE(at) << o.label;
    EXPECT_LE(std::abs(at->second - r), 1) << o.label << " on the row of its object or next to it";
    const int gap = at->first > c ? at->first - c : c - (at->first + static_cast<int>(std::string(o.label).size()));
    EXPECT_LE(gap, 4) << o.label << " at column " << at->first << ", its object at " << c;
  }
  EXPECT_EQ(g.at(cell_of(500, 100).first, cell_of(500, 100).second).fg, 12) << "the planet in its colour";
}

TEST(CellTexts, LegendLinesGoInTheirOrderEachWithItsSample) {
  TestFrame t;
  using Block = FrameText::Block;
  // Lines 12 pixels apart (closer than the 19 of a row at 80x25), their samples before them.
  const char* const names[] = {"Merkuur", "Veenus", "Marss", "Jupiter", "Saturn", "Siirius"};
  const std::uint8_t colours[] = {13, 9, 12, 11, 3, 7};
  for (int i = 0; i < 6; ++i) {
    const int label = t.text(50, 232 + 12 * i, names[i], 15, Block::legend, 1);
    FrameMark m;
    m.kind = Kind::line;
    m.x = 15;
    m.x2 = 40;
    m.y = m.y2 = 237 + 12 * i;
    m.colour = colours[i];
    m.label = label;
    t.f.marks.push_back(m);
  }
  // A second legend just below.
  t.text(25, 300, "T  =  Tõus", 15, Block::legend, 2);
  t.text(25, 312, "L  =  Loojang", 15, Block::legend, 2);
  const TermGrid g = compose_cell_picture(t.f, 80, 25, CellDetail::quadrant);
  int previous = 0;
  for (int i = 0; i < 6; ++i) {
    const auto at = find_word(g, names[i]);
    ASSERT_TRUE(at) << names[i];
    EXPECT_GT(at->second, previous) << names[i] << " below the line before it";
    previous = at->second;
    // Its sample before it on its row, in its colour, two cells of line.
    int sample = 0;
    for (int c = at->first - 1; c >= 1 && !sample; --c)
      if (g.at(c, at->second).ch == U'─') sample = c;
    ASSERT_GT(sample, 1) << names[i] << "'s sample";
    EXPECT_EQ(g.at(sample - 1, at->second).ch, U'─');
    EXPECT_EQ(g.at(sample, at->second).fg, colours[i]);
  }
  for (const char* line : {"T  =  Tõus", "L  =  Loojang"}) {
    const auto at = find_word(g, line);
    ASSERT_TRUE(at) << line;
    EXPECT_GT(at->second, previous) << line;
    previous = at->second;
  }
}

TEST(CellTexts, AParagraphIsWrappedWholeOrKeepsItsEnd) {
  // 300 characters in 45 words: more than the three rows of 80 cells under it hold.
  std::vector<std::string> words = {"Every", "word", "of", "this", "paragraph"};
  for (int i = 0; i < 19; ++i) words.insert(words.end(), {"comes", "back"});
  words.insert(words.end(), {"in", "its", "order", "and", "the", "last", "line", "ends", "here."});
  for (const int rows : {25, 50}) {
    TestFrame t;
    // Lines of six-pixel characters, 12 pixels apart, at the bottom.
    int x = 10, y = 420;
    for (const std::string& w : words) {
      if (x + 6 * static_cast<int>(w.size()) > 630) {
        x = 10;
        y += 12;
      }
      t.text(x, y, w + " ", 15, FrameText::Block::paragraph, 1);
      x += 6 * static_cast<int>(w.size() + 1);
    }
    t.text(560, 440, "SPACE: on", 12);  // what limits a row on the right
    const int columns = rows == 25 ? 80 : 160;
    const TermGrid g = compose_cell_picture(t.f, columns, rows, CellDetail::quadrant);
    std::string all;
    for (int r = 1; r <= g.rows; ++r)
      for (int c = 1; c <= g.columns; ++c) append_utf8(all, g.at(c, r).ch);
    EXPECT_NE(all.find("line ends here."), std::string::npos) << rows << " rows: the end is kept";
    EXPECT_NE(all.find("Every word"), std::string::npos) << rows << " rows: so is the start";
    EXPECT_TRUE(find_word(g, "SPACE: on")) << rows;
    if (rows == 50) {
      // Room enough: every word, in order, each once.
      std::size_t at = 0;
      for (const std::string& w : words) {
        const std::size_t next = all.find(w, at);
        ASSERT_NE(next, std::string::npos) << w;
        at = next + w.size();
      }
      EXPECT_EQ(all.find("…"), std::string::npos);
    } else {
      EXPECT_NE(all.find("…"), std::string::npos) << "what is left out is marked";
    }
  }
}

TEST(CellTexts, ACurveOfShortStrokesIsAnUnbrokenLineInItsColour) {
  TestFrame t;
  // A diagonal of 1-pixel steps, as the year chart draws one day to the next.
  for (int i = 0; i < 300; ++i) t.f.strokes.push_back({100 + i, 50 + i, 101 + i, 51 + i, 13});
  const TermGrid g = compose_cell_picture(t.f, 80, 25, CellDetail::quadrant);
  // Every row the curve crosses has a braille cell in magenta, each next to the one above.
  int previous = -1;
  for (int r = 50 * 25 / 480 + 1; r <= 349 * 25 / 480 + 1; ++r) {
    int found = -1;
    for (int c = 1; c <= 80; ++c)
      if (g.at(c, r).fg == 13 && g.at(c, r).ch >= 0x2801 && g.at(c, r).ch <= 0x28FF) found = c;
    ASSERT_GE(found, 0) << "row " << r;
    if (previous >= 0) {
      EXPECT_LE(std::abs(found - previous), 3) << "row " << r;
    }
    previous = found;
  }
}

}  // namespace
}  // namespace velmo::platform::terminal
