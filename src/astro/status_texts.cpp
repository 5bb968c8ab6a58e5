/*
 * Builds the date and place lines from the observer's whole-number fields, with the hemisphere
 * shown by a suffix instead of a sign.
 */
#include "astro/status_texts.h"

#include <cstdlib>

#include "astro/calendar.h"
#include "astro/text_helpers.h"
#include "text/cp437.h"

namespace velmo::astro {

namespace {

constexpr char kDegreeSign = text::glyph::degree;

std::string angle_text(int deg, int min, const std::string& suffix) {
  // Taking magnitudes lets the suffix alone carry the direction: -5 and -7 with "ll" give 5°07'll.
  // zero_pad2 returns only the padding, so the number must follow it.
  return int_to_text(std::abs(deg)) + kDegreeSign + zero_pad2(min) + int_to_text(std::abs(min)) + "'" + suffix;
}

}  // namespace

std::string latitude_suffix(double lat_decimal) { return lat_decimal >= 0.0 ? "pl" : "ll"; }

std::string longitude_suffix(double lon_decimal) { return lon_decimal >= 0.0 ? "ip" : "lp"; }

std::string make_date_line(const Observer& obs) {
  return int_to_text(obs.day) + ". " + month_name(obs.month) + " " + int_to_text(obs.year) + "   kell " +
         int_to_text(obs.hour) + "." + zero_pad2(obs.minute) + int_to_text(obs.minute);
}

std::string make_place_line(const Observer& obs, const std::string& lat_suffix, const std::string& lon_suffix) {
  const int zone = obs.zone;
  // The sign is written apart from the digits, so zone -3 reads GMT-03 and zone 0 reads GMT+00.
  return angle_text(obs.lat_deg, obs.lat_min, lat_suffix) + "  " + angle_text(obs.lon_deg, obs.lon_min, lon_suffix) +
         "  (GMT" + sign_char(static_cast<double>(zone)) + zero_pad2(zone) + int_to_text(std::abs(zone)) + ")";
}

}  // namespace velmo::astro
