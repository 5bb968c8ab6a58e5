#pragma once
// The sky map in words, for a screen reader: what one picture drew, as lines.
#include <string>
#include <vector>

#include "views/skymap/map_canvas.h"

namespace velmo::views {

// Estonian compass word of an azimuth (degrees from north through east): põhi, kirre,
// ida, kagu, lõuna, edel, lääs, loe, each for the 45 degrees around its direction.
std::string compass_word(double azimuth_deg);

// The Moon's phase as the panel draws it for a moon age (days since full moon): waning
// (lit on the left) before 14 days, new with nothing lit from 14 to 16, waxing after, and
// how much of the disc is lit: "Kuu faas: kahanev, valgustatud 73%".
std::string describe_moon_phase(double moon_age_days);

// UTF-8 lines: the Sun's altitude as the map's header shows it, the Moon's phase, then
// every named object the picture drew (bright stars, deep-sky objects, planets), brightest
// first, then every constellation name it drew; each with its altitude in whole degrees
// and its direction.
std::vector<std::string> describe_sky_map(double sun_altitude_deg, double moon_age_days,
                                          const std::vector<DrawnItem>& drawn);

}  // namespace velmo::views
