#include "test_card.h"

#include <string>

#include "platform/cp437.h"

namespace velmo::testing {
namespace {

using platform::FillPattern;
using platform::Font;
using platform::GraphicsSurface;
using platform::HorizontalJustify;
using platform::LineStyle;
using platform::TextDirection;
using platform::VerticalJustify;

std::string cp(const char* utf8) { return platform::utf8_to_cp437(utf8); }

const char* mode_name(platform::GraphicsMode m) {
  switch (m) {
    case platform::GraphicsMode::vga:
      return "vga 640x480";
    case platform::GraphicsMode::ega:
      return "ega 640x350";
    case platform::GraphicsMode::herc:
      return "herc 720x348";
    case platform::GraphicsMode::none:
      break;
  }
  return "";
}

void fonts_block(GraphicsSurface& g) {
  const std::string sample = cp("Põhjanael Magalhâesi Märts Tõus ÄÖÜ 0123456789");
  g.set_text_justify(HorizontalJustify::left, VerticalJustify::top);
  g.set_colour(15);
  g.set_text_style(Font::bitmap, TextDirection::horizontal, 0);
  g.out_text_xy(2, 2, sample);
  g.set_text_style(Font::stroked, TextDirection::horizontal, 4);
  g.out_text_xy(2, 16, sample);
  g.set_text_style(Font::stroked, TextDirection::horizontal, 0);
  g.out_text_xy(330, 16, sample);
  g.set_text_style(Font::stroked, TextDirection::horizontal, 2);
  g.out_text_xy(2, 30, sample);

  g.set_colour(14);
  g.set_text_style(Font::bitmap, TextDirection::horizontal, 2);
  g.out_text_xy(2, 42, cp("Põhjanael Magalhâesi"));
  g.out_text_xy(2, 60, cp("Märts Tõus ÄÖÜ 0123456789"));
  g.set_colour(11);
  g.set_text_style(Font::bitmap, TextDirection::horizontal, 4);
  g.out_text_xy(2, 80, cp("Põhjanael"));
  g.out_text_xy(308, 80, cp("Magalhâesi"));
  g.out_text_xy(2, 114, cp("Märts Tõus ÄÖÜ"));
  g.out_text_xy(2, 148, cp("0123456789"));
}

// The two text styles of the graphics views and the punctuation they write.
void styles_block(GraphicsSurface& g) {
  g.set_colour(7);
  g.set_text_style(Font::bitmap, TextDirection::horizontal, 0);  // header style
  g.out_text_xy(420, 30, cp("PÄIKESE KõRGUS: -12°"));
  g.set_colour(15);
  g.out_text_xy(420, 40, cp("58°23'pl (GMT+02)"));
  g.set_text_style(Font::stroked, TextDirection::horizontal, 4);  // label style
  g.set_colour(10);
  g.out_text_xy(420, 52, cp("Põhjanael  T  =  Tõus"));
  g.set_colour(12);
  g.out_text_xy(420, 64, cp("ESC: menüüsse (mil ...); 18."));
}

void lines_block(GraphicsSurface& g) {
  // A fan of solid lines and one of dotted lines.
  g.set_colour(15);
  g.set_line_style(LineStyle::solid);
  for (int k = 0; k <= 6; ++k) g.line(10, 246, 10 + 10 * k, 186);
  for (int k = 0; k <= 6; ++k) g.line(10, 246, 70, 186 + 10 * k);
  g.set_colour(14);
  g.set_line_style(LineStyle::dotted);
  for (int k = 0; k <= 6; ++k) g.line(80, 246, 80 + 10 * k, 186);
  for (int k = 0; k <= 6; ++k) g.line(80, 246, 140, 186 + 10 * k);
  // Rectangles in both styles; a polyline by move_to / line_to.
  g.rectangle(150, 186, 200, 214);
  g.set_line_style(LineStyle::solid);
  g.set_colour(9);
  g.rectangle(155, 219, 200, 244);
  g.set_colour(10);
  g.move_to(210, 246);
  for (int k = 1; k <= 6; ++k) g.line_to(210 + 8 * k, k % 2 ? 190 : 246);
  // Single pixels in every colour, a few apart.
  for (int c = 0; c < 16; ++c) g.put_pixel(150 + 3 * c, 250, c);
}

void swatches_block(GraphicsSurface& g) {
  // Every colour: an outline in the colour, flood-filled solid within it.
  for (int c = 0; c < 16; ++c) {
    const int x = 4 + 20 * c;
    g.set_colour(c == 0 ? 8 : c);
    g.rectangle(x, 264, x + 16, 278);
    g.set_fill_style(FillPattern::solid, c);
    g.flood_fill(x + 8, 271, c == 0 ? 8 : c);
  }
}

void ellipses_block(GraphicsSurface& g) {
  g.set_line_style(LineStyle::solid);
  // The horizon disc: close dots in dark grey, light grey rim.
  g.set_colour(7);
  g.set_fill_style(FillPattern::close_dot, 8);
  g.fill_ellipse(300, 222, 44, 34);
  // A solid filled ellipse (a star) and a ring (a planet).
  g.set_colour(15);
  g.set_fill_style(FillPattern::solid, 15);
  g.fill_ellipse(300, 222, 4, 4);
  g.set_colour(13);
  g.ellipse(320, 208, 0, 360, 3, 3);
  // Arcs: a quarter-and-more, one through 0 degrees, a flat half ellipse.
  g.set_colour(12);
  g.ellipse(400, 222, 30, 120, 30, 30);
  g.set_colour(11);
  g.ellipse(400, 222, 270, 90, 20, 30);
  g.set_colour(4);
  g.ellipse(400, 300, 180, 360, 40, 0);
  g.ellipse(400, 300, 180, 360, 40, 12);
  // The Moon's disc and terminator, the lit part flood-filled.
  g.set_colour(7);
  g.set_fill_style(FillPattern::solid, 15);
  g.ellipse(470, 222, 0, 360, 20, 20);
  g.ellipse(470, 222, 270, 90, 8, 20);
  g.flood_fill(452, 222, 7);
  // A closed outline flood-filled with close dots from inside: the fill stays in.
  g.set_colour(3);
  g.ellipse(540, 222, 0, 360, 40, 25);
  g.set_fill_style(FillPattern::close_dot, 3);
  g.flood_fill(540, 222, 3);
  // A rectangle split by a dotted line, filled on one side: dotted lines leak.
  g.set_colour(2);
  g.rectangle(590, 197, 630, 247);
  g.set_line_style(LineStyle::dotted);
  g.line(590, 222, 630, 222);
  g.set_line_style(LineStyle::solid);
  g.set_fill_style(FillPattern::close_dot, 10);
  g.flood_fill(600, 207, 2);
}

void text_placement_block(GraphicsSurface& g) {
  // Upward text, as the compass words are written, and justification marks.
  g.set_colour(8);
  g.line(20, 290, 60, 290);
  g.line(40, 280, 40, 340);
  g.line(100, 280, 100, 340);
  g.line(80, 310, 120, 310);
  g.set_colour(15);
  g.set_text_justify(HorizontalJustify::centre, VerticalJustify::centre);
  g.set_text_style(Font::bitmap, TextDirection::horizontal, 0);
  g.out_text_xy(40, 290, cp("PõHI"));
  g.set_text_style(Font::bitmap, TextDirection::upward, 0);
  g.out_text_xy(40, 320, cp("IDA"));
  g.set_text_style(Font::stroked, TextDirection::upward, 4);
  g.out_text_xy(100, 310, cp("LÄÄS"));
  g.set_text_justify(HorizontalJustify::left, VerticalJustify::top);
  g.set_text_style(Font::stroked, TextDirection::upward, 4);
  g.out_text_xy(130, 340, cp("Tõus 12°"));
  g.set_text_style(Font::bitmap, TextDirection::upward, 2);
  g.out_text_xy(150, 346, cp("Tõus"));
  g.set_text_style(Font::stroked, TextDirection::horizontal, 4);
  g.set_text_justify(HorizontalJustify::left, VerticalJustify::top);
  g.set_colour(7);
  g.out_text_xy(180, 300, mode_name(g.mode()));
}

}  // namespace

void draw_test_card(GraphicsSurface& g) {
  g.set_background_colour(0);
  g.clear();
  fonts_block(g);
  styles_block(g);
  lines_block(g);
  swatches_block(g);
  ellipses_block(g);
  text_placement_block(g);
}

}  // namespace velmo::testing
