/*
 * Draws the map's key from the display options, listing the kinds of symbol that are switched on.
 * A running row number places the groups: each one drawn moves it on, and one left out lets the
 * later ones close up. Symbols are also noted on the canvas with the index of their label, inside
 * one legend block.
 */
#include "views/skymap/map_legend.h"

#include <string>

#include "astro/angles.h"
#include "astro/text_helpers.h"
#include "text/cp437.h"

namespace velmo::views {

using astro::int_to_text;
using platform::LineStyle;

void draw_map_legend(MapCanvas& c) {
  using Kind = platform::FrameMark::Kind;
  const model::DisplayOptions& o = c.options;
  c.g.begin_block(platform::FrameText::Block::legend);
  c.header_style();
  int row = 2;
  // Takes row by reference, so each ++row moves the later calls: offset 150 gives y 195 at row 3
  // and 210 at row 4.
  const auto row_y = [&row](double offset) { return 15.0 * row + offset; };
  c.g.set_colour(7);
  c.text(35, 170, "TÄHISTUSED:"_cp437);
  row = 3;

  if (o.show_sky_lines) {
    c.g.set_colour(7);
    // The labels come first, in grey, because the notes below need the indices they return.
    const int ecliptic = c.label(45, 195, "ekliptika");
    const int equator = c.label(45, 210, "taevaekvaator");
    const int pole = c.label(45, 225, "taevapoolus");
    c.g.set_colour(c.screen.line_colour);
    c.g.set_line_style(LineStyle::dotted);
    c.line(25, 200, 40, 200);
    c.note_line(Kind::dotted_line, 25, 200, 40, 200, c.screen.line_colour, ecliptic);
    c.g.set_line_style(LineStyle::solid);
    c.line(25, 215, 40, 215);
    c.note_line(Kind::line, 25, 215, 40, 215, c.screen.line_colour, equator);
    c.line(29, 224, 35, 230);
    c.line(29, 230, 35, 224);
    c.note_mark(Kind::pole, 32, 227, c.screen.line_colour, pole);
    // The three lines above use fixed positions, which match rows 3 to 5 only while this stays the
    // first group.
    row += 3;
  }
  if (o.show_other_bodies) {
    c.g.set_colour(15);
    c.pixel(32, row_y(154), 15);
    for (int k = 0; k < 6; ++k)
      c.pixel(32 + 4 * astro::cos_deg(60.0 * k), row_y(154) - 4 * astro::sin_deg(60.0 * k), 15);
    c.g.set_colour(7);
    c.note_mark(Kind::cluster, 32, row_y(154), 15, c.label(45, row_y(150), "hajusparv"));
    ++row;
    c.g.set_colour(c.body_colour(BodyColours::kMilkyWayCode));
    c.ellipse(32, row_y(151), 7, 5);
    c.g.set_colour(7);
    c.note_mark(Kind::galaxy, 32, row_y(151), c.body_colour(BodyColours::kMilkyWayCode),
                c.label(45, row_y(150), "galaktika"));
    ++row;
  }
  if (o.show_milky_way) {
    c.g.set_colour(7);
    // The label is written within this call, so it has to come before the colour changes for the
    // strokes.
    c.note_line(Kind::wavy_line, 20, row_y(152), 43, row_y(152), c.body_colour(BodyColours::kMilkyWayCode),
                c.label(45, row_y(150), "linnutee"));
    c.g.set_colour(c.body_colour(BodyColours::kMilkyWayCode));
    c.move_to(20, row_y(152));
    c.line_to(30, row_y(148));
    c.line_to(37, row_y(153));
    c.line_to(43, row_y(149));
    c.move_to(20, row_y(158));
    c.line_to(32, row_y(155));
    c.line_to(40, row_y(159));
    ++row;
  }
  c.g.set_colour(7);
  if (o.star_limit > 0) {
    c.text(25, row_y(156), "Tähed heleduse"_cp437);
    c.text(25, row_y(166), "    järgi:"_cp437);
  }
  ++row;
  for (int j = 1; j <= o.star_limit; ++j) {
    const double y = 15.0 * j + 150 + 15.0 * row;
    c.g.set_colour(15);
    c.g.set_fill_style(platform::FillPattern::solid, 15);
    // Row j stands for brightness class j - 1, so 5 - j is the same radius as the map's 4 - class:
    // 4 units in the first row.
    c.fill_ellipse(30, y, 5 - j, 5 - j);
    c.g.set_colour(7);
    // j = 1 gives "- 0.5", j = 2 gives "0.5 - 1.5", j = 3 gives "1.5 - 2.5".
    const std::string range =
        j == 1 ? "      - " + int_to_text(0) + ".5" : "  " + int_to_text(j - 2) + ".5 - " + int_to_text(j - 1) + ".5";
    c.note_mark(Kind::star, 30, y, 15, c.label(35, y, range), j - 1);
  }
  c.g.end_block();
}

}  // namespace velmo::views
