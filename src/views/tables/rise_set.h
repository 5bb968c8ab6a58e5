#pragma once
// The text fields of the tables view: right ascension, declination and the rise/set field,
// and the body and star rows built from them. Pure functions of their arguments.
#include <string>

#include "text/cp437.h"

namespace velmo::views {

// Where and when the rise/set field is computed: the observer's place (decimal degrees,
// north and east positive) and the sidereal time at local mean noon of the date (hours).
struct RiseSetPlace {
  double lat_deg = 0.0;
  double lon_deg = 0.0;
  double noon_sidereal_time_h = 0.0;
};

inline constexpr const char* kNeverSets = "  Ei looju     ";
inline constexpr const char* kNeverRises = "  Ei tõuse     "_cp437;

// "HHhMMm   " (9 characters); with ten_minutes the minute is rounded to tens (Sun, planets).
std::string right_ascension_text(double ra_deg, bool ten_minutes);
// Sign and |dec| rounded to whole degrees, right-aligned in two: "- 0", "+ 5", "-14".
std::string declination_text(double dec_deg);
// "HH.MM  HH.MM   " (15 characters) with the minutes rounded to tens, or "  Ei looju     " /
// "  Ei tõuse     ". zone_h is the whole-hour zone the clock times are given in.
std::string rise_set_field(const RiseSetPlace& place, double ra_deg, double dec_deg, int zone_h);

// 46 characters from an 8-character label; the clock times in the observer's zone.
std::string body_row(const std::string& label, double ra_deg, double dec_deg, const RiseSetPlace& place, int zone_h);
// 61 characters from a 25-character label; the clock times in the observer's zone too.
std::string star_row(const std::string& label, double ra_deg, double dec_deg, const RiseSetPlace& place, int zone_h);

}  // namespace velmo::views
