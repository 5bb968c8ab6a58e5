#pragma once
// The text fields of the tables view: right ascension, declination and the rise/set field,
// and the body and star rows built from them. Pure functions of their arguments.
#include <string>

#include "astro/rise_set.h"
#include "text/cp437.h"

namespace velmo::views {

inline constexpr const char* kNeverSets = "  Ei looju     ";
inline constexpr const char* kNeverRises = "  Ei tõuse     "_cp437;

// "HHhMMm   " (9 characters); with ten_minutes the minute is rounded to tens (Sun, planets).
std::string right_ascension_text(double ra_deg, bool ten_minutes);
// Sign and |dec| rounded to whole degrees, right-aligned in two: "- 0", "+ 5", "-14".
std::string declination_text(double dec_deg);
// "HH.MM  HH.MM   " (15 characters) with the minutes rounded to tens, or "  Ei looju     " /
// "  Ei tõuse     ".
std::string rise_set_text(const astro::RiseSet& rise_set);

// 46 characters from an 8-character label (Sun, planets).
std::string body_row(const std::string& label, double ra_deg, double dec_deg, const astro::RiseSet& rise_set);
// 61 characters from a 25-character label (stars), the clock times in the observer's zone too.
std::string star_row(const std::string& label, double ra_deg, double dec_deg, const astro::RiseSet& rise_set);

}  // namespace velmo::views
