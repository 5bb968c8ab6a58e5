#pragma once
// The sky from libnova: every call into the library lives in libnova_sky.cpp. Times are
// Julian days of Universal Time; the terrestrial time the theories need is derived here.
#include <array>
#include <cstddef>
#include <vector>

#include "astro/catalogue.h"

namespace velmo::model::modern {

enum class Body { sun, mercury, venus, mars, jupiter, saturn, moon };

// Geocentric apparent place: true equator and equinox of date, with light-time and
// aberration (VSOP87 for the Sun and planets, ELP 2000-82B for the Moon).
struct Apparent {
  double ra_deg = 0.0;  // [0, 360)
  double dec_deg = 0.0;
  double distance_km = 0.0;
};

// Julian day of 0:00 Universal Time of a Gregorian date (a day past the month's end
// counts into the next month).
double julian_day(int year, int month, int day);

// The theories' part of an apparent place: geocentric, ecliptic and equinox J2000, with
// light-time and the annual aberration, kilometres. A function of the body and the moment
// alone, and the costly part (the series of VSOP87 and ELP 2000-82B): worth keeping.
struct Geocentric {
  double x = 0.0, y = 0.0, z = 0.0;
};
Geocentric geocentric_j2000(Body body, double jd_ut);

// The geocentric places of the Sun and the five planets (Body::sun .. Body::saturn, in
// that order) at each of the moments: the numbers geocentric_j2000 gives one by one,
// summed on a thread for each theory. libnova's functions keep their last result in
// statics, so each is called from one thread only, and the Earth's (which every place
// needs, at the moment and a light-time earlier) sets the pace.
inline constexpr std::size_t kSunAndPlanets = 6;
using SunAndPlanets = std::array<std::vector<Geocentric>, kSunAndPlanets>;
SunAndPlanets sun_and_planets_j2000(const std::vector<double>& jd_ut);

// The apparent place of a geocentric one at the moment: precessed and nutated to the date.
// Nutation comes through libnova's, which keeps its last value for a tenth of a day: what
// it gives depends on the calls before, so callers keep their order of calls to this.
Apparent apparent_of(const Geocentric& g, double jd_ut);

// apparent_of(geocentric_j2000(body, jd_ut), jd_ut).
Apparent apparent_position(Body body, double jd_ut);

// Greenwich apparent sidereal time, degrees [0, 360).
double apparent_sidereal_deg(double jd_ut);

// A catalogue point, mean equator and equinox of 1975.0, precessed and nutated to the
// true equator and equinox of the date (aberration, some 20", is below the catalogue's
// own rounding and left out).
astro::SkyPoint of_date(const astro::SkyPoint& catalogue_1975, double jd_ut);

// The Moon's ecliptic longitude less the Sun's, degrees [0, 360): 0 new, 180 full.
double moon_elongation_deg(double jd_ut);

}  // namespace velmo::model::modern
