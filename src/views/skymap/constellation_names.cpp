/*
 * Places a constellation's name on the sky map: the catalogue point is brought to the date,
 * projected, and skipped below the horizon.
 */
#include "views/skymap/constellation_names.h"

#include "astro/angles.h"
#include "astro/catalogue.h"

namespace velmo::views {

void draw_constellation_name(MapCanvas& c, int k) {
  c.g.set_colour(2);
  const astro::ConstellationLabel& label = astro::constellation(k);
  const astro::SkyPoint at = c.fixed_point({label.ra, label.dec});
  const MapPoint p = c.project(at.ra, at.dec);
  if (!p.above_horizon()) return;
  // The style must be set before measuring, since the width and height that centre the name depend
  // on it.
  c.header_style();
  const int w = c.g.text_width(label.name), h = c.g.text_height(label.name);
  c.g.out_text_xy(c.dx(p.x) - astro::round_to_int(w / 2.0), c.dy(p.y) - astro::round_to_int(h / 2.0), label.name);
  c.note_constellation(k, p);
}

}  // namespace velmo::views
