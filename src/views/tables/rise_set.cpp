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

std::string rise_set_text(const astro::RiseSet& r) {
  switch (r.kind) {
    case astro::RiseSet::Kind::never_sets:
      return kNeverSets;
    case astro::RiseSet::Kind::never_rises:
      return kNeverRises;
    case astro::RiseSet::Kind::rises_and_sets:
      break;
  }
  return clock_time(r.rise_deg) + "  " + clock_time(r.set_deg) + "   ";
}

std::string body_row(const std::string& label, double ra_deg, double dec_deg, const astro::RiseSet& rise_set) {
  return "  " + label + "   " + right_ascension_text(ra_deg, true) + declination_text(dec_deg) + "°     "_cp437 +
         rise_set_text(rise_set);
}

std::string star_row(const std::string& label, double ra_deg, double dec_deg, const astro::RiseSet& rise_set) {
  return "  " + label + "  " + right_ascension_text(ra_deg, false) + declination_text(dec_deg) + "°    "_cp437 +
         rise_set_text(rise_set);
}

}  // namespace velmo::views
