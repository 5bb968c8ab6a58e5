#include "views/tables/rise_set.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/text_helpers.h"
#include "text/cp437.h"

namespace velmo::views {

namespace {

using astro::int_to_text;
using astro::zero_pad2;

std::string two_digits(int n) { return zero_pad2(n) + int_to_text(n); }

std::string clock_time(double angle_deg) {
  // A whole turn is midnight: normalize_degrees alone would give 360, written "24.00".
  const astro::Dms t = astro::decimal_to_dms(astro::degrees_in_turn(angle_deg) / 15.0);
  return two_digits(t.d) + "." + two_digits(astro::round_to_ten_minutes(t.m));
}

}  // namespace

std::string right_ascension_text(double ra_deg, bool ten_minutes) {
  // A tiny nudge keeps whole minutes (Sirius, 101.0 deg = 06h44m) from truncating one low;
  // it is left off where it would carry the last minute of the day over to 24h.
  constexpr double nudge_h = 1e-9;
  const double hours = ra_deg / 15.0;
  astro::Dms hm = astro::decimal_to_dms(hours + nudge_h < 24.0 ? hours + nudge_h : hours);
  if (ten_minutes) hm.m = astro::round_to_ten_minutes(hm.m);
  return two_digits(hm.d) + "h" + two_digits(hm.m) + "m   ";
}

std::string declination_text(double dec_deg) {
  const int degrees = astro::round_to_int(std::fabs(dec_deg));
  return std::string(1, astro::sign_char(dec_deg)) + (degrees < 10 ? " " : "") + int_to_text(degrees);
}

std::string rise_set_field(const RiseSetPlace& place, double ra_deg, double dec_deg, int zone_h) {
  const double lat = place.lat_deg;
  if (std::fabs(lat) >= 90.0 || std::fabs(dec_deg) >= 90.0)
    return astro::sign_char(dec_deg) == astro::sign_char(lat) ? kNeverSets : kNeverRises;

  const double x = astro::tan_deg(lat) * astro::tan_deg(dec_deg);
  // Transit, in degrees of clock time.
  const double transit = astro::normalize_degrees(
      ((ra_deg - 15.0 * place.noon_sidereal_time_h) + 15.0 * static_cast<double>(zone_h)) - place.lon_deg + 180.0);
  if (std::fabs(x) < 1.0) {
    const double half_arc = astro::arccos_deg(x) - 180.0;  // negative semi-diurnal arc
    return clock_time(transit + half_arc) + "  " + clock_time(transit - half_arc) + "   ";
  }
  // x = 1 exactly touches the horizon at lower culmination: it never sets.
  return x >= 1.0 ? kNeverSets : kNeverRises;
}

std::string body_row(const std::string& label, double ra_deg, double dec_deg, const RiseSetPlace& place, int zone_h) {
  return "  " + label + "   " + right_ascension_text(ra_deg, true) + declination_text(dec_deg) + "°     "_cp437 +
         rise_set_field(place, ra_deg, dec_deg, zone_h);
}

std::string star_row(const std::string& label, double ra_deg, double dec_deg, const RiseSetPlace& place, int zone_h) {
  return "  " + label + "  " + right_ascension_text(ra_deg, false) + declination_text(dec_deg) + "°    "_cp437 +
         rise_set_field(place, ra_deg, dec_deg, zone_h);
}

}  // namespace velmo::views
