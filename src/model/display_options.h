#pragma once
// The layers of the sky map and the curves of the calendar, switched in the options window.

namespace velmo::model {

struct DisplayOptions {
  bool show_planets = true;
  bool show_milky_way = true;
  bool show_other_bodies = true;
  bool show_body_names = true;
  bool show_constellation_names = false;
  bool show_sky_lines = true;
  bool show_stars_by_day = false;
  bool show_planets_by_day = false;
  int star_limit = 4;  // brightness classes shown: 4, 2 or 0
};

}  // namespace velmo::model
