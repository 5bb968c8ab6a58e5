#pragma once
// The steps of the observer dialogs as pure functions: the template each step offers
// and the checks of the text it gets back. Texts are CP437.
#include <optional>
#include <string>
#include <string_view>

#include "astro/observer.h"
#include "platform/result.h"
#include "text/cp437.h"

namespace velmo::dialogs {

namespace prompt {
inline constexpr std::string_view date = "   Kuupäev: "_cp437;
inline constexpr std::string_view time = "     Kellaaeg: ";
inline constexpr std::string_view zone = "   Ajavöönd:  GMT"_cp437;
inline constexpr std::string_view latitude = "  Geogr. laius: ";
inline constexpr std::string_view longitude = " Geogr. pikkus: ";
inline constexpr std::string_view year = "       Aasta: ";
}  // namespace prompt

namespace message {
inline constexpr std::string_view not_understood = "Ei saa aru!";
inline constexpr std::string_view bad_year = "Sobimatu aasta!";
inline constexpr std::string_view bad_date = "Olematu kuupäev!"_cp437;
inline constexpr std::string_view bad_time = "Olematu kellaaeg!";
inline constexpr std::string_view bad_zone = "Olematu ajavöönd!"_cp437;
inline constexpr std::string_view bad_latitude = "Olematu geograafiline laius!";
inline constexpr std::string_view bad_longitude = "Olematu geograafiline pikkus!";
}  // namespace message

struct DateEntry {
  int day = 0, month = 0, year = 0;
  bool operator==(const DateEntry&) const = default;
};
struct TimeEntry {
  int hour = 0, minute = 0;
  bool operator==(const TimeEntry&) const = default;
};
// Sexagesimal angle as the observer holds it: both parts carry the sign.
struct AngleEntry {
  int deg = 0, min = 0;
  bool operator==(const AngleEntry&) const = default;
};

// The accepted value of a step, or the message that rejects the text.
template <class T>
using Checked = platform::Result<T, std::string_view>;

// "dd.mm.yyyy"
std::string date_template(const astro::Observer& o);
// "hh.mm"
std::string time_template(const astro::Observer& o);
// Sign, then two digits of abs(zone); the sign is given apart because the zone
// proposal takes it from the typed longitude.
std::string zone_template(char sign, int zone);
// "+dd°mm'", "-" when lat_decimal is negative.
std::string latitude_template(const astro::Observer& o);
// "+ddd°mm'", "-" when lon_decimal is negative.
std::string longitude_template(const astro::Observer& o);
std::string year_template(const astro::Observer& o);

Checked<DateEntry> check_date(std::string_view text);
Checked<TimeEntry> check_time(std::string_view text);
Checked<int> check_zone(std::string_view text);
Checked<AngleEntry> check_latitude(std::string_view text);
Checked<AngleEntry> check_longitude(std::string_view text);
Checked<int> check_year(std::string_view text);

// The zone offered for a typed longitude: (deg + min/60) / 15, halves away from zero.
int proposed_zone(const AngleEntry& longitude);

}  // namespace velmo::dialogs
