// The drawing operations of the graphics surface, checked on the pixels.
#include "platform/graphics/surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/pixels.h"

#include "devices/headless/headless_device.h"
#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/fonts.h"

namespace velmo::platform {
namespace {

using Box = velmo::testing::InkBox;
using velmo::testing::ink_box;

int count_colour(const GraphicsSurface& g, int colour) {
  return static_cast<int>(std::count(g.frame().pixels.begin(), g.frame().pixels.end(), colour));
}

TEST(GraphicsModes, SizesAndColoursOfEveryAdapter) {
  const struct {
    GraphicsMode mode;
    int max_x, max_y, max_colour;
  } cases[] = {{GraphicsMode::vga, 639, 479, 15}, {GraphicsMode::ega, 639, 349, 15}, {GraphicsMode::herc, 719, 347, 1}};
  for (const auto& c : cases) {
    GraphicsSurface g(c.mode);
    EXPECT_EQ(g.max_x(), c.max_x);
    EXPECT_EQ(g.max_y(), c.max_y);
    EXPECT_EQ(g.max_colour(), c.max_colour);
    EXPECT_EQ(g.frame().monochrome, c.mode == GraphicsMode::herc);
  }
  EXPECT_EQ(parse_graphics_mode("herc"), GraphicsMode::herc);
  EXPECT_EQ(parse_graphics_mode("none"), GraphicsMode::none);
  EXPECT_EQ(parse_graphics_mode("cga"), std::nullopt);
}

TEST(GraphicsSurface, MonochromeStoresDarkAndLit) {
  GraphicsSurface g(GraphicsMode::herc);
  g.put_pixel(1, 1, 8);
  g.put_pixel(2, 1, 0);
  EXPECT_EQ(g.get_pixel(1, 1), 1);
  EXPECT_EQ(g.get_pixel(2, 1), 0);
  // A border colour compares as the device shows it: any colour stops a fill at a lit pixel.
  g.set_colour(7);
  g.rectangle(10, 10, 20, 20);
  g.set_fill_style(FillPattern::solid, 15);
  g.flood_fill(15, 15, 3);
  EXPECT_EQ(g.get_pixel(15, 15), 1);
  EXPECT_EQ(g.get_pixel(25, 15), 0);
}

TEST(GraphicsSurface, ClearTakesTheBackgroundAndOutsidePixelsAreIgnored) {
  GraphicsSurface g(GraphicsMode::ega);
  g.set_background_colour(1);
  g.move_to(50, 50);
  g.clear();
  EXPECT_EQ(count_colour(g, 1), 640 * 350);
  EXPECT_EQ(g.current_x(), 0);
  EXPECT_EQ(g.current_y(), 0);
  g.put_pixel(-1, 5, 15);
  g.put_pixel(640, 5, 15);
  g.line(-100, -100, 1000, 1000);  // clipped, not wrapped
  g.fill_ellipse(639, 349, 300, 300);
  g.flood_fill(-5, -5, 3);
  EXPECT_EQ(g.get_pixel(-1, 5), 0);
  EXPECT_EQ(g.get_pixel(0, 0), 15);
  EXPECT_EQ(g.get_pixel(349, 349), 15);
}

TEST(GraphicsSurface, LinesIncludeBothEndsAndLineToMovesTheCurrentPoint) {
  GraphicsSurface g(GraphicsMode::vga);
  g.set_colour(14);
  g.line(10, 10, 20, 10);
  EXPECT_EQ(count_colour(g, 14), 11);
  g.move_to(30, 30);
  g.line_to(30, 40);
  EXPECT_EQ(g.current_x(), 30);
  EXPECT_EQ(g.current_y(), 40);
  g.line_to(35, 40);
  EXPECT_EQ(count_colour(g, 14), 11 + 11 + 5);
  g.clear();
  g.rectangle(100, 100, 110, 105);
  EXPECT_EQ(count_colour(g, 14), 2 * 11 + 2 * 4);
  EXPECT_EQ(g.get_pixel(105, 102), 0);
}

TEST(GraphicsSurface, DottedLinesLeaveGapsAlongTheirLength) {
  GraphicsSurface g(GraphicsMode::vga);
  g.set_colour(15);
  g.set_line_style(LineStyle::dotted);
  g.line(0, 5, 99, 5);
  std::string row;
  for (int x = 0; x < 12; ++x) row += g.get_pixel(x, 5) ? '#' : '.';
  EXPECT_EQ(row, "##..##..##..");
  EXPECT_EQ(count_colour(g, 15), 50);
  // Diagonal and steep lines are dotted along their own steps.
  g.clear();
  g.line(0, 100, 99, 199);
  EXPECT_EQ(count_colour(g, 15), 50);
  EXPECT_TRUE(g.get_pixel(0, 100) && g.get_pixel(1, 101) && !g.get_pixel(2, 102) && !g.get_pixel(3, 103));
  g.clear();
  g.line(300, 0, 310, 99);
  EXPECT_EQ(count_colour(g, 15), 50);
  // A dotted line across a closed outline lets a flood fill through.
  g.clear();
  g.set_line_style(LineStyle::solid);
  g.set_colour(2);
  g.rectangle(400, 100, 440, 150);
  g.set_line_style(LineStyle::dotted);
  g.line(400, 125, 440, 125);
  g.set_fill_style(FillPattern::solid, 9);
  g.flood_fill(420, 110, 2);
  EXPECT_EQ(g.get_pixel(420, 140), 9);
}

TEST(GraphicsSurface, FillPatternsSolidAndCloseDots) {
  GraphicsSurface g(GraphicsMode::vga);
  g.set_colour(7);
  g.rectangle(0, 0, 65, 65);
  g.set_fill_style(FillPattern::close_dot, 8);
  g.flood_fill(10, 10, 7);
  // One pixel in eight carries the fill colour, the rest the background.
  EXPECT_EQ(count_colour(g, 8), 64 * 64 / 8);
  int in_a_row = 0;
  for (int x = 1; x <= 64; ++x) in_a_row += g.get_pixel(x, 8) == 8 ? 1 : 0;
  EXPECT_TRUE(in_a_row == 16 || in_a_row == 0);
  // No two dots touch, not even diagonally.
  for (int y = 1; y < 64; ++y)
    for (int x = 1; x < 64; ++x)
      if (g.get_pixel(x, y) == 8) {
        EXPECT_NE(g.get_pixel(x + 1, y), 8);
        EXPECT_NE(g.get_pixel(x, y + 1), 8);
        EXPECT_NE(g.get_pixel(x + 1, y + 1), 8);
        EXPECT_NE(g.get_pixel(x - 1, y + 1), 8);
      }
  g.set_fill_style(FillPattern::solid, 8);
  g.flood_fill(10, 10, 7);
  EXPECT_EQ(count_colour(g, 8), 64 * 64);
}

TEST(GraphicsSurface, FloodFillStopsAtTheBorderColourOnly) {
  GraphicsSurface g(GraphicsMode::vga);
  g.set_colour(4);
  g.rectangle(100, 100, 200, 200);
  g.set_colour(5);  // not the border: filled over
  g.line(101, 150, 199, 150);
  g.put_pixel(150, 120, 14);
  g.set_fill_style(FillPattern::solid, 10);
  g.flood_fill(150, 170, 4);
  EXPECT_EQ(g.get_pixel(150, 110), 10);
  EXPECT_EQ(g.get_pixel(150, 150), 10);
  EXPECT_EQ(g.get_pixel(150, 120), 10);
  EXPECT_EQ(count_colour(g, 10), 99 * 99);
  EXPECT_EQ(count_colour(g, 4), 4 * 100);
  // A seed on the border colour fills nothing.
  g.set_fill_style(FillPattern::solid, 12);
  g.flood_fill(100, 150, 4);
  EXPECT_EQ(count_colour(g, 12), 0);
}

TEST(GraphicsSurface, FloodFillOfTheWholeScreen) {
  GraphicsSurface g(GraphicsMode::vga);
  g.set_fill_style(FillPattern::solid, 3);
  g.flood_fill(320, 240, 15);
  EXPECT_EQ(count_colour(g, 3), 640 * 480);
}

// On scattered border pixels, with mazes of narrow runs, the fill takes exactly the
// 4-connected region of the seed, as a plain pixel-by-pixel search finds it.
TEST(GraphicsSurface, FloodFillTakesTheConnectedRegionOfTheSeed) {
  for (const int percent : {20, 40, 55}) {
    SCOPED_TRACE(percent);
    GraphicsSurface g(GraphicsMode::vga);
    const int w = g.max_x() + 1, h = g.max_y() + 1;
    unsigned state = 12345u + static_cast<unsigned>(percent);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        state = state * 1103515245u + 12345u;
        g.put_pixel(x, y, (state >> 16) % 100 < static_cast<unsigned>(percent) ? 4 : 1);
      }
    const int sx = 320, sy = 240;
    g.put_pixel(sx, sy, 1);
    std::vector<bool> region(static_cast<std::size_t>(w * h));
    std::vector<std::pair<int, int>> todo{{sx, sy}};
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      if (x < 0 || y < 0 || x >= w || y >= h || region[static_cast<std::size_t>(y * w + x)] || g.get_pixel(x, y) == 4)
        continue;
      region[static_cast<std::size_t>(y * w + x)] = true;
      todo.insert(todo.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    g.set_fill_style(FillPattern::solid, 10);
    g.flood_fill(sx, sy, 4);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) wrong += (g.get_pixel(x, y) == 10) != region[static_cast<std::size_t>(y * w + x)];
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(std::count(region.begin(), region.end(), true), 1);
  }
}

// Every ellipse outline is closed for a 4-connected fill: filling inside,
// solid or with a pattern that paints the border colour itself, leaves every
// pixel outside the outline untouched.
TEST(GraphicsSurface, FloodFillDoesNotLeakThroughAClosedEllipse) {
  for (int rx = 1; rx <= 60; rx += 3)
    for (int ry : {1, 2, 3, 5, 13, 20, 37, 58}) {
      for (const FillPattern pattern : {FillPattern::solid, FillPattern::close_dot}) {
        SCOPED_TRACE(std::to_string(rx) + "x" + std::to_string(ry));
        GraphicsSurface g(GraphicsMode::vga);
        g.set_colour(7);
        g.ellipse(200, 200, 0, 360, rx, ry);
        const std::vector<std::uint8_t> outline = g.frame().pixels;
        g.set_fill_style(pattern, 7);
        g.flood_fill(200, 200, 7);
        // Outside: to the left of the first and right of the last outline pixel of each row.
        for (int y = 0; y <= g.max_y(); ++y) {
          int first = -1, last = -1;
          for (int x = 0; x <= g.max_x(); ++x)
            if (outline[static_cast<std::size_t>(y) * 640 + x]) {
              if (first < 0) first = x;
              last = x;
            }
          for (int x = 0; x <= g.max_x(); ++x)
            if (first < 0 || x < first || x > last) {
              ASSERT_EQ(g.get_pixel(x, y), 0) << x << "," << y;
            }
        }
      }
    }
}

TEST(GraphicsSurface, FilledEllipseIsFilledInsideAndOutlinedInTheCurrentColour) {
  GraphicsSurface g(GraphicsMode::vga);
  g.set_colour(7);
  g.set_fill_style(FillPattern::solid, 8);
  g.fill_ellipse(320, 240, 30, 20);
  const Box b = ink_box(g);
  EXPECT_EQ(b.left, 290);
  EXPECT_EQ(b.right, 350);
  EXPECT_EQ(b.top, 220);
  EXPECT_EQ(b.bottom, 260);
  EXPECT_EQ(g.get_pixel(290, 240), 7);
  EXPECT_EQ(g.get_pixel(320, 220), 7);
  EXPECT_EQ(g.get_pixel(320, 240), 8);
  EXPECT_EQ(g.get_pixel(340, 250), 8);
  // The same outline as the plain ellipse: the fill stays inside it.
  GraphicsSurface outline(GraphicsMode::vga);
  outline.set_colour(7);
  outline.ellipse(320, 240, 0, 360, 30, 20);
  for (std::size_t i = 0; i < outline.frame().pixels.size(); ++i)
    if (outline.frame().pixels[i]) {
      ASSERT_EQ(g.frame().pixels[i], 7) << i;
    }
  // A star: radius 1 is a small plus with its centre.
  g.clear();
  g.set_colour(15);
  g.set_fill_style(FillPattern::solid, 15);
  g.fill_ellipse(10, 10, 1, 1);
  EXPECT_EQ(count_colour(g, 15), 5);
}

double angle_of(int dx, int dy_up, int rx, int ry) {
  // Parametric angle of a point near the ellipse, 0..360.
  double a = std::atan2(double(dy_up) / ry, double(dx) / rx) * 180 / std::numbers::pi;
  return a < 0 ? a + 360 : a;
}

bool within(double a, double start, double end, double tolerance) {
  double span = end - start, rel = a - start;
  while (span < 0) span += 360;
  while (rel < -tolerance) rel += 360;
  while (rel >= 360 - tolerance) rel -= 360;
  return rel >= -tolerance && rel <= span + tolerance;
}

TEST(GraphicsSurface, EllipseArcCoversExactlyItsAngleRange) {
  const struct {
    int start, end, rx, ry;
  } cases[] = {{30, 120, 30, 30},    {0, 90, 40, 25},   {90, 270, 13, 13}, {270, 90, 8, 20},
               {180, 360, 199, 116}, {300, 30, 50, 50}, {45, 46, 60, 60},  {350, 370, 40, 40}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
    GraphicsSurface full(GraphicsMode::vga), arc(GraphicsMode::vga);
    full.ellipse(320, 240, 0, 360, c.rx, c.ry);
    arc.ellipse(320, 240, c.start, c.end, c.rx, c.ry);
    // A pixel's angle is known to within about one pixel of the radius.
    const double tolerance = 180 / std::numbers::pi / std::min(c.rx, c.ry) + 0.5;
    int drawn = 0;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x) {
        if (!full.get_pixel(x, y)) {
          ASSERT_EQ(arc.get_pixel(x, y), 0);
          continue;
        }
        const double a = angle_of(x - 320, 240 - y, c.rx, c.ry);
        const bool on = arc.get_pixel(x, y) != 0;
        drawn += on;
        if (within(a, c.start, c.end, -tolerance)) {
          EXPECT_TRUE(on) << x << "," << y << " at " << a;
        }
        if (!within(a, c.start, c.end, tolerance)) {
          EXPECT_FALSE(on) << x << "," << y << " at " << a;
        }
      }
    EXPECT_GT(drawn, 0);
  }
  // A span of 360 or more is the whole ellipse.
  GraphicsSurface full(GraphicsMode::vga), more(GraphicsMode::vga);
  full.ellipse(100, 100, 0, 360, 20, 10);
  more.ellipse(100, 100, 90, 540, 20, 10);
  EXPECT_TRUE(full.frame().pixels == more.frame().pixels);
}

TEST(GraphicsSurface, FlatAndThinEllipsesAreLines) {
  GraphicsSurface g(GraphicsMode::vga);
  g.set_colour(4);
  // The celestial equator at latitude 0: the lower half of an ellipse 0 high.
  g.ellipse(399, 220, 180, 360, 199, 0);
  EXPECT_EQ(count_colour(g, 4), 399);
  EXPECT_EQ(ink_box(g).left, 200);
  EXPECT_EQ(ink_box(g).right, 598);
  // The Moon's terminator at the half moon: 0 wide, a vertical line; with the
  // disc it closes the left half for the fill.
  g.clear();
  g.set_colour(7);
  g.ellipse(250, 30, 0, 360, 13, 13);
  g.ellipse(250, 30, 270, 90, 0, 13);
  for (int y = 17; y <= 43; ++y) EXPECT_EQ(g.get_pixel(250, y), 7) << y;
  g.set_fill_style(FillPattern::solid, 15);
  g.flood_fill(238, 30, 7);
  EXPECT_EQ(g.get_pixel(245, 30), 15);
  EXPECT_EQ(g.get_pixel(255, 30), 0);
}

// Text: the pixels a string sets, as offsets from the point it was written at.
std::vector<std::pair<int, int>> ink_offsets(const GraphicsSurface& g, int x0, int y0) {
  std::vector<std::pair<int, int>> out;
  for (int y = 0; y <= g.max_y(); ++y)
    for (int x = 0; x <= g.max_x(); ++x)
      if (g.get_pixel(x, y)) out.emplace_back(x - x0, y - y0);
  return out;
}

struct FontCase {
  Font font;
  int size;
};
constexpr FontCase kFonts[] = {{Font::bitmap, 0},  {Font::bitmap, 2},  {Font::bitmap, 4},
                               {Font::stroked, 0}, {Font::stroked, 2}, {Font::stroked, 4}};

TEST(GraphicsText, UpwardTextIsTheHorizontalTextTurnedToReadFromBottomToTop) {
  const std::string text = utf8_to_cp437("LÄÄS Põhi 12°");
  for (const FontCase& f : kFonts) {
    SCOPED_TRACE(std::to_string(static_cast<int>(f.font)) + "/" + std::to_string(f.size));
    GraphicsSurface h(GraphicsMode::vga), v(GraphicsMode::vga);
    h.set_text_style(f.font, TextDirection::horizontal, f.size);
    v.set_text_style(f.font, TextDirection::upward, f.size);
    h.out_text_xy(20, 100, text);
    v.out_text_xy(300, 460, text);
    const auto across = ink_offsets(h, 20, 100);
    std::vector<std::pair<int, int>> turned;
    turned.reserve(across.size());
    for (const auto& [a, b] : across) turned.emplace_back(b, -a);  // along the text is up the screen
    std::sort(turned.begin(), turned.end());
    auto up = ink_offsets(v, 300, 460);
    std::sort(up.begin(), up.end());
    ASSERT_FALSE(across.empty());
    EXPECT_EQ(up, turned);
    // The first letter is at the bottom.
    const Box b = ink_box(v);
    EXPECT_GT(b.bottom, 440);
    EXPECT_LT(b.top, 460 - v.text_width(text) + 20);
  }
}

TEST(GraphicsText, WidthAndHeightAgreeWithWhatIsDrawn) {
  // Capitals and digits: from the top of the text to its baseline, no descenders or marks.
  const std::string text = "HELMI 2099";
  for (const FontCase& f : kFonts) {
    SCOPED_TRACE(std::to_string(static_cast<int>(f.font)) + "/" + std::to_string(f.size));
    GraphicsSurface g(GraphicsMode::vga);
    g.set_text_style(f.font, TextDirection::horizontal, f.size);
    const int w = g.text_width(text), h = g.text_height(text);
    g.out_text_xy(10, 50, text);
    const Box b = ink_box(g);
    const int unit = f.font == Font::bitmap ? std::max(1, f.size) : 1;
    EXPECT_GE(b.left, 10);
    EXPECT_LE(b.left, 10 + unit);
    EXPECT_LE(b.right, 10 + w - 1);
    EXPECT_GE(b.right, 10 + w - 2 * unit - 1);  // at most the gap after the last letter
    EXPECT_GE(b.top, 50);
    EXPECT_LE(b.bottom, 50 + h - 1);
    if (f.font == Font::stroked) {
      EXPECT_EQ(b.top, 50);
      EXPECT_EQ(b.bottom, 50 + h - 1);
    }
    // Widths add up; the height does not depend on the text.
    EXPECT_EQ(g.text_width("HELMI") + g.text_width(" 2099"), w);
    EXPECT_EQ(g.text_height("x"), h);
    EXPECT_EQ(g.text_width(""), 0);
  }
}

// Each text drawn is noted with the box it was drawn in, for devices that show
// words as characters; clearing the surface forgets them.
TEST(GraphicsText, TextsAreNotedWithTheirBoxUntilTheSurfaceIsCleared) {
  const std::string text = utf8_to_cp437("Põhjanael");
  for (const FontCase& f : kFonts) {
    for (const TextDirection dir : {TextDirection::horizontal, TextDirection::upward}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(f.font)) + "/" + std::to_string(f.size) + "/" +
                   std::to_string(static_cast<int>(dir)));
      GraphicsSurface g(GraphicsMode::vga);
      g.set_text_style(f.font, dir, f.size);
      g.set_text_justify(HorizontalJustify::centre, VerticalJustify::centre);
      g.set_colour(11);
      g.out_text_xy(320, 240, text);
      ASSERT_EQ(g.frame().texts.size(), 1u);
      const FrameText& t = g.frame().texts[0];
      EXPECT_EQ(t.text, text);
      EXPECT_EQ(t.colour, 11);
      EXPECT_EQ(t.upward, dir == TextDirection::upward);
      EXPECT_EQ(t.stroked, f.font == Font::stroked);
      // The text frame: along the text its width, across it its height, with
      // only the marks and descenders of the stroked font reaching out of it.
      const Box ink = ink_box(g);
      const int along = g.text_width(text), across = g.text_height(text);
      EXPECT_EQ(dir == TextDirection::upward ? t.bottom - t.top + 1 : t.right - t.left + 1, along);
      EXPECT_EQ(dir == TextDirection::upward ? t.right - t.left + 1 : t.bottom - t.top + 1, across);
      const int reach = f.font == Font::stroked ? 3 : 0;
      EXPECT_LE(t.left - reach, ink.left);
      EXPECT_GE(t.right + reach, ink.right);
      EXPECT_LE(t.top - reach, ink.top);
      EXPECT_GE(t.bottom + reach, ink.bottom);
      g.out_text_xy(-500, 100, "OUT");  // wholly off the surface: not noted
      g.out_text_xy(10, 10, "");
      EXPECT_EQ(g.frame().texts.size(), 1u);
      g.clear();
      EXPECT_TRUE(g.frame().texts.empty());
    }
  }
}

TEST(GraphicsText, SizesOfTheFonts) {
  GraphicsSurface g(GraphicsMode::vga);
  const std::string north = utf8_to_cp437("PõHI");
  g.set_text_style(Font::bitmap, TextDirection::horizontal, 0);
  EXPECT_EQ(g.text_width(north), 32);
  EXPECT_EQ(g.text_height(north), 8);
  g.set_text_style(Font::bitmap, TextDirection::horizontal, 4);
  EXPECT_EQ(g.text_width(north), 128);
  EXPECT_EQ(g.text_height(north), 32);
  // The stroked font at the label size: about 8 pixels high; size 0 is the same.
  g.set_text_style(Font::stroked, TextDirection::horizontal, 4);
  const int w4 = g.text_width("Andromeeda udukogu");
  EXPECT_EQ(g.text_height(""), 8);
  g.set_text_style(Font::stroked, TextDirection::horizontal, 0);
  EXPECT_EQ(g.text_width("Andromeeda udukogu"), w4);
  g.set_text_style(Font::stroked, TextDirection::horizontal, 2);
  EXPECT_LT(g.text_height(""), 8);
  EXPECT_LT(g.text_width("Andromeeda udukogu"), w4);
}

TEST(GraphicsText, JustificationCentresOnThePointInBothDirections) {
  for (const FontCase& f : kFonts) {
    for (const TextDirection dir : {TextDirection::horizontal, TextDirection::upward}) {
      GraphicsSurface g(GraphicsMode::vga);
      g.set_text_style(f.font, dir, f.size);
      g.set_text_justify(HorizontalJustify::centre, VerticalJustify::centre);
      g.out_text_xy(320, 240, "HIMI");
      const Box b = ink_box(g);
      const int slack = f.font == Font::bitmap ? std::max(1, f.size) + 1 : 2;
      EXPECT_NEAR((b.left + b.right) / 2.0, 320, slack);
      EXPECT_NEAR((b.top + b.bottom) / 2.0, 240, slack);
    }
  }
  // Centre and top: the top of the text on the point, centred across.
  GraphicsSurface g(GraphicsMode::vga);
  g.set_text_style(Font::stroked, TextDirection::horizontal, 4);
  g.set_text_justify(HorizontalJustify::centre, VerticalJustify::top);
  g.out_text_xy(60, 20, "MURSELOKANTIV");
  const Box b = ink_box(g);
  EXPECT_EQ(b.top, 20);
  EXPECT_NEAR((b.left + b.right) / 2.0, 60, 2);
}

// The stroked font shows every letter the labels and paragraphs write, the
// marks apart from their letters.
TEST(GraphicsText, StrokedFontHasEveryLetterOfTheTextsWithItsMarks) {
  GraphicsSurface g(GraphicsMode::vga);
  for (const int size : {2, 4}) {
    g.set_text_style(Font::stroked, TextDirection::horizontal, size);
    const std::string letters =
        utf8_to_cp437("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789õäöüâÄÖÜ°.,:;-+()'=?!");
    for (const char ch : letters) {
      const std::string one(1, ch);
      g.clear();
      g.out_text_xy(100, 100, one);
      EXPECT_FALSE(ink_box(g).empty()) << cp437_to_utf8(one) << " at size " << size;
      EXPECT_GT(g.text_width(one), 0);
    }
    // A marked letter is its base letter with the mark above, apart from it.
    const struct {
      const char* marked;
      const char* base;
    } pairs[] = {{"õ", "o"}, {"ä", "a"}, {"ö", "o"}, {"ü", "u"}, {"â", "a"}, {"Ä", "A"}, {"Ö", "O"}, {"Ü", "U"}};
    for (const auto& p : pairs) {
      SCOPED_TRACE(std::string(p.marked) + " at size " + std::to_string(size));
      GraphicsSurface base(GraphicsMode::vga), marked(GraphicsMode::vga);
      base.set_text_style(Font::stroked, TextDirection::horizontal, size);
      marked.set_text_style(Font::stroked, TextDirection::horizontal, size);
      base.out_text_xy(100, 100, p.base);
      marked.out_text_xy(100, 100, utf8_to_cp437(p.marked));
      const Box bb = ink_box(base), mb = ink_box(marked);
      EXPECT_EQ(base.text_width(p.base), marked.text_width(utf8_to_cp437(p.marked)));
      for (int y = bb.top; y <= bb.bottom; ++y)
        for (int x = bb.left; x <= bb.right; ++x) ASSERT_EQ(base.get_pixel(x, y), marked.get_pixel(x, y));
      EXPECT_LT(mb.top, bb.top - 1);  // the mark, with at least one empty row below it
      bool gap_row = false;
      for (int y = mb.top + 1; y < bb.top && !gap_row; ++y) {
        bool empty = true;
        for (int x = mb.left; x <= mb.right; ++x) empty = empty && !marked.get_pixel(x, y);
        gap_row = empty;
      }
      EXPECT_TRUE(gap_row);
      EXPECT_GE(mb.left, bb.left);
      EXPECT_LE(mb.right, bb.right);
    }
  }
}

// The header style writes the 8x8 font: titles, coordinates, dates, the legend
// and the compass words, in Estonian.
TEST(GraphicsText, BitmapFontHasEveryGlyphTheViewsWrite) {
  const std::string used =
      utf8_to_cp437("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789õäöüÄÖÜ°'()+-.:");
  for (const char ch : used) {
    const auto& glyph = fonts::vga8x8[static_cast<std::uint8_t>(ch)];
    EXPECT_TRUE(std::any_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row != 0; }))
        << cp437_to_utf8(std::string(1, ch));
  }
  // õ is its own glyph, not the o.
  EXPECT_NE(fonts::vga8x8[0x93], fonts::vga8x8['o']);
}

TEST(GraphicsSurface, OperationsAimedOffTheModeAreCountedWhatRunsOffFromInsideIsNot) {
  GraphicsSurface g(GraphicsMode::vga);
  g.line(10, 10, 900, 10);  // one end off the mode
  EXPECT_EQ(g.outside_aims(), 1u);
  g.fill_ellipse(630, 470, 50, 50);  // centre inside, the rest clipped
  g.set_text_style(Font::stroked, TextDirection::horizontal, 4);
  g.out_text_xy(600, 200, "Betelgeuse");
  EXPECT_EQ(g.outside_aims(), 1u);
  g.put_pixel(640, 0, 15);
  g.put_pixel(0, -1, 15);
  g.flood_fill(-5, 5, 15);
  g.ellipse(700, 100, 0, 360, 5, 5);
  g.out_text_xy(10, 480, "x");
  EXPECT_EQ(g.outside_aims(), 6u);
}

// The console keeps the count of the graphics screens it has closed.
TEST(GraphicsSurface, OutsideAimsOfClosedScreensStayCounted) {
  HeadlessDevice device;
  Console console(device);
  console.open_graphics()->put_pixel(-1, 0, 15);
  console.close_graphics();
  EXPECT_EQ(console.outside_graphics_aims(), 1u);
  console.open_graphics()->put_pixel(0, 0, 15);
  EXPECT_EQ(console.outside_graphics_aims(), 1u);
  console.open_graphics()->line(0, 0, 0, 500);  // opened again without closing
  console.close_graphics();
  EXPECT_EQ(console.outside_graphics_aims(), 2u);
}

}  // namespace
}  // namespace velmo::platform
