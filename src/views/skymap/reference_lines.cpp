/*
 * Draws the sky's reference lines over the map. The equator and the pole mark follow straight from
 * the latitude, while the ecliptic is projected point by point.
 */
#include "views/skymap/reference_lines.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/text_helpers.h"

namespace velmo::views {

void draw_celestial_equator(MapCanvas& c) {
  const double lat = c.observer.lat_decimal;
  if (std::fabs(lat) > 89) return;
  // Through east and west and across the meridian at the altitude 90 - |lat|.
  const double down = std::fabs(lat) * kHorizonRadius / 90;
  // North is up, so a northern observer gets the lower half: at latitude 45 it dips 100 units,
  // halfway to the horizon.
  if (lat > 0)
    c.arc(kMapCentreX, kMapCentreY, 180, 360, 199, down);
  else
    c.arc(kMapCentreX, kMapCentreY, 0, 180, 199, down);
}

void draw_pole_mark(MapCanvas& c) {
  const double lat = c.observer.lat_decimal;
  if (lat == 0) return;
  // Signed distance of the visible pole above the centre.
  const double pole = astro::sign_of(lat) * (90 - std::fabs(lat)) * kHorizonRadius / 90;
  // Latitude 45 puts the mark 100 units above the centre, latitude -45 as far below it.
  const double x = kMapCentreX, y = kMapCentreY - pole;
  c.line(x - 3, y - 3, x + 3, y + 3);
  c.line(x + 3, y - 3, x - 3, y + 3);
  c.note_mark(platform::FrameMark::Kind::pole, x, y, c.g.colour());
}

void draw_ecliptic(MapCanvas& c) {
  c.g.set_line_style(platform::LineStyle::dotted);
  const double tan_obliquity = astro::tan_deg(kObliquity);
  MapPoint previous;
  for (int i = 0; i <= 72; ++i) {
    const double ra = 5.0 * i;
    // On the ecliptic tan(dec) = sin(ra) * tan(obliquity): dec is 0 at ra 0 and 23.45 at ra 90.
    const MapPoint p = c.project(ra, astro::arctan_deg(astro::sin_deg(ra) * tan_obliquity));
    // The i > 0 test matters: a fresh previous has altitude 0, which passes as on the horizon, and
    // would give a stroke from (0, 0).
    if (i > 0 && p.above_or_on_horizon() && previous.above_or_on_horizon()) c.line(p.x, p.y, previous.x, previous.y);
    previous = p;
  }
}

void draw_reference_lines(MapCanvas& c) {
  c.g.set_line_style(platform::LineStyle::solid);
  c.g.set_colour(c.screen.line_colour);
  draw_celestial_equator(c);
  draw_pole_mark(c);
  draw_ecliptic(c);
  // Undoes the ecliptic's dotted style, which would otherwise carry over to the Milky Way's
  // strokes.
  c.g.set_line_style(platform::LineStyle::solid);
  c.g.set_colour(15);
}

}  // namespace velmo::views
