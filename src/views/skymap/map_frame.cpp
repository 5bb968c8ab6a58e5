/*
 * Draws the map's altitude grid and compass words, and the title with the observer's place,
 * coordinates, zone, date and clock. Both functions change the device's colour and text style as
 * they go, so whatever is drawn next sets its own. The grid uses the projection's constants, which
 * keeps its circles true to the plotted objects.
 */
#include "views/skymap/map_frame.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "astro/calendar.h"
#include "astro/text_helpers.h"
#include "text/cp437.h"

namespace velmo::views {

using astro::int_to_text;
using astro::zero_pad2;
using platform::HorizontalJustify;
using platform::VerticalJustify;

void draw_map_frame(MapCanvas& c) {
  constexpr double cx = kMapCentreX, cy = kMapCentreY, r = kHorizonRadius;
  c.g.set_colour(7);
  c.g.set_line_style(platform::LineStyle::solid);
  // Distance from the centre goes by 90 minus the altitude, so altitude 30 lies at 200 * 60 / 90 =
  // 133.3 and altitude 60 at 66.7.
  c.ellipse(cx, cy, r * 60 / 90, r * 60 / 90);
  c.ellipse(cx, cy, r * 30 / 90, r * 30 / 90);
  c.line(cx, cy - r, cx, cy + r);
  c.line(cx - r, cy, cx + r, cy);
  // Diagonals from the horizon in to the 60-degree circle.
  const double d = r * std::sqrt(2.0) / 2, e = d / 3;
  c.line(cx + d, cy + d, cx + e, cy + e);
  c.line(cx - d, cy - d, cx - e, cy - e);
  c.line(cx + d, cy - d, cx + e, cy - e);
  c.line(cx - d, cy + d, cx - e, cy + e);

  if (std::fabs(c.observer.lat_decimal) >= 90) return;  // no compass at a pole
  c.header_style();
  c.g.set_colour(7);
  c.g.set_text_justify(HorizontalJustify::centre, VerticalJustify::centre);
  // The four words are centred 7 units outside the horizon circle, which spans 200 to 600 across
  // and 20 to 420 down.
  c.text(400, 13, "PõHI"_cp437);
  c.text(400, 427, "LõUNA"_cp437);
  // The text direction stays upward on return; only the justification is put back.
  c.g.set_text_style(c.g.text_style().font, platform::TextDirection::upward, c.g.text_style().size);
  c.text(193, 220, "IDA");
  c.text(607, 220, "LÄÄS"_cp437);
  c.g.set_text_justify(HorizontalJustify::left, VerticalJustify::top);
}

void draw_map_header(MapCanvas& c) {
  const astro::Observer& o = c.observer;
  c.header_style();
  c.g.set_colour(15);
  c.text(30, 10, "VELMORAATI");

  const std::string place = o.place_name + "  ";
  // zero_pad2 gives just the leading zero, so the number itself follows it: 5 minutes make "05".
  c.text(10, 32,
         place + int_to_text(std::abs(o.lat_deg)) + text::glyph::degree + zero_pad2(o.lat_min) +
             int_to_text(std::abs(o.lat_min)) + "'" + c.sky.lat_suffix);
  // The longitude and the zone line up under the latitude, in device pixels.
  const int x = c.dx(10) + c.g.text_width(place);
  c.g.out_text_xy(x, c.dy(47),
                  int_to_text(std::abs(o.lon_deg)) + text::glyph::degree + zero_pad2(o.lon_min) +
                      int_to_text(std::abs(o.lon_min)) + "'" + c.sky.lon_suffix);
  c.g.out_text_xy(
      x, c.dy(62),
      std::string("(GMT") + astro::sign_char(o.zone) + zero_pad2(o.zone) + int_to_text(std::abs(o.zone)) + ")");

  c.text(10, 85, int_to_text(o.day) + ". " + astro::month_name(o.month) + " " + int_to_text(o.year));
  c.text(10, 100, "  kell " + int_to_text(o.hour) + "." + zero_pad2(o.minute) + int_to_text(o.minute));
}

}  // namespace velmo::views
