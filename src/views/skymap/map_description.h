#pragma once
// The sky map in words, for a screen reader: what one picture drew, as lines.
#include <string>
#include <vector>

#include "astro/observer.h"
#include "astro/sky.h"
#include "views/skymap/map_canvas.h"

namespace velmo::views {

// The observer as the screens write it, UTF-8 with runs of spaces as one.
struct ObserverTexts {
  std::string place;        // the place's name, empty for typed coordinates
  std::string date;         // "21. Märts 1993 kell 22.00"
  std::string coordinates;  // "58°23'pl 26°45'ip"
  std::string zone;         // "GMT+02"
  std::string ephemeris;    // "classic" or "modern", as --ephemeris takes it; empty: not named
};
ObserverTexts observer_texts(const astro::Observer& observer, const astro::Sky& sky);

// "TARTU, 58°23'pl 26°45'ip, 21. Märts 1993 kell 22.00, GMT+02, efemeriid classic": the
// text's first line.
std::string observer_line(const ObserverTexts& texts);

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
