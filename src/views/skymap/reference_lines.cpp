#include "views/skymap/reference_lines.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/text_helpers.h"

namespace velmo::views {

void draw_reference_lines(MapCanvas& c) {
  constexpr double cx = kMapCentreX, cy = kMapCentreY, r = kHorizonRadius;
  const double lat = c.observer.lat_decimal;
  c.g.set_line_style(platform::LineStyle::solid);
  c.g.set_colour(c.screen.line_colour);

  // Signed distance of the visible pole above the centre.
  const double pole = astro::sign_of(lat) * (90 - std::fabs(lat)) * r / 90;
  // The equator meets the horizon at east and west and passes the meridian at the
  // altitude 90 - |lat|: the half of an ellipse on the side away from the pole.
  if (std::fabs(lat) <= 89) {
    if (lat > 0)
      c.arc(cx, cy, 180, 360, 199, std::fabs(lat) * r / 90);
    else
      c.arc(cx, cy, 0, 180, 199, std::fabs(lat) * r / 90);
  }
  if (lat != 0) {  // on the equator the pole lies on the horizon
    const double py = cy - pole;
    c.line(cx - 3, py - 3, cx + 3, py + 3);
    c.line(cx + 3, py - 3, cx - 3, py + 3);
  }

  c.g.set_line_style(platform::LineStyle::dotted);
  const double tan_obliquity = astro::tan_deg(kObliquity);
  MapPoint previous;
  for (int i = 0; i <= 72; ++i) {
    const double ra = 5.0 * i;
    const MapPoint p = c.project(ra, astro::arctan_deg(astro::sin_deg(ra) * tan_obliquity));
    if (i > 0 && p.above_or_on_horizon() && previous.above_or_on_horizon()) c.line(p.x, p.y, previous.x, previous.y);
    previous = p;
  }
  c.g.set_line_style(platform::LineStyle::solid);
  c.g.set_colour(15);
}

}  // namespace velmo::views
