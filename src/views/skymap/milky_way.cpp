/*
 * Walks the outline points in table order and joins each to the one before it, clipping at the
 * horizon.
 */
#include "views/skymap/milky_way.h"

#include "astro/catalogue.h"

namespace velmo::views {

void draw_milky_way(MapCanvas& c) {
  c.g.set_colour(c.body_colour(BodyColours::kMilkyWayCode));
  MapPoint previous, current;
  for (int i = 1; i <= astro::kMilkyWaySize; ++i) {
    previous = current;
    const astro::SkyPoint s = c.fixed_point(astro::milky_way_point(i));
    const MapPoint p = c.project(s.ra, s.dec);
    // The altitude is stored even below the horizon, where x, y and azimuth keep older values; the
    // up and was_up tests keep those from being used.
    current.altitude = p.altitude;
    if (p.above_or_on_horizon()) {  // below it, azimuth and map point are not computed
      current.azimuth = p.azimuth;
      current.x = p.x;
      current.y = p.y;
    }
    // A starting point is stored but not joined, which keeps the two outlines apart.
    if (i == astro::milky_way_starts[0] || i == astro::milky_way_starts[1]) continue;
    const bool up = current.above_or_on_horizon(), was_up = previous.above_or_on_horizon();
    double hx = 0, hy = 0;
    if (up && was_up) {
      c.line(current.x, current.y, previous.x, previous.y);
    } else if (up) {
      horizon_point(current.azimuth, hx, hy);
      c.line(current.x, current.y, hx, hy);
    } else if (was_up) {
      horizon_point(previous.azimuth, hx, hy);
      c.line(previous.x, previous.y, hx, hy);
    }
  }
}

}  // namespace velmo::views
