/*
 * Draws the Moon's disc, bounds the lit part with half an ellipse and flood-fills it from the rim.
 */
#include "views/skymap/moon_phase.h"

#include <cmath>

namespace velmo::views {

void draw_moon_phase(MapCanvas& c) { draw_moon_phase_at_age(c, c.ephemeris.moon_age(c.observer)); }

void draw_moon_phase_at_age(MapCanvas& c, double age) {
  constexpr double cx = 250, cy = 30, r = 13;
  c.g.set_colour(7);
  c.g.set_fill_style(platform::FillPattern::solid, 15);
  c.text(220, 5, "KUU FAAS:");
  c.ellipse(cx, cy, r, r);
  // Falls from r to -r over each half of the lunation.
  const double x = ((14.8 - std::fmod(age, 14.8)) / 14.8) * r * 2 - r;
  // Age 3.7 gives x = 6.5, a terminator bulging right; age 11.1 gives -6.5, bulging left.
  if (x < 0)
    c.arc(cx, cy, 90, 270, -x, r);
  else
    c.arc(cx, cy, 270, 90, x, r);
  // The fill stops at colour 7, so the disc and the terminator must be drawn first.
  if (age < 14) c.g.flood_fill(c.dx(cx - r) + 1, c.dy(cy), 7);
  if (age > 16) c.g.flood_fill(c.dx(cx + r) - 1, c.dy(cy), 7);
  c.note_mark(platform::FrameMark::Kind::moon, cx, cy, 15);
}

}  // namespace velmo::views
