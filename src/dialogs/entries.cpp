/*
 * Turns observer values into the template texts of the dialog steps and parses the edited texts
 * back into numbers. The date, time, zone and angle checks count columns from 1 and expect the
 * separators where the templates put them, so both sides must change together. A check tests the
 * layout first, answering not_understood, and only then the ranges. Nothing here changes the
 * observer.
 */
#include "dialogs/entries.h"

#include <cstdlib>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/text_helpers.h"
#include "dialogs/pieces.h"
#include "text/cp437.h"

namespace velmo::dialogs {
namespace {

constexpr char kDegree = text::glyph::degree;

// zero_pad + digits of the magnitude: a fixed-width unsigned field.
std::string two_digits(int n) { return astro::zero_pad2(n) + astro::int_to_text(std::abs(n)); }
std::string three_digits(int n) { return astro::zero_pad3(n) + astro::int_to_text(std::abs(n)); }

bool year_in_range(int y) { return y >= 1900 && y <= 2099; }

platform::Failure<std::string_view> reject(std::string_view message) { return {message}; }

// Sign at 1, degrees at 2..(1+deg_digits), "°", two minute digits, "'".
Checked<AngleEntry> check_angle(std::string_view text, int deg_digits, int limit, std::string_view bad) {
  // With two degree digits, as in "+59°26'", the degree sign is at 4, the minutes start at 5 and
  // the quote is at 7; with three digits each moves one to the right.
  const int min_at = deg_digits + 3;
  const std::optional<int> min = read_piece(piece_at(text, min_at, 2));
  const std::optional<int> deg = read_piece(piece_at(text, 2, deg_digits));
  const char sign = char_at(text, 1);
  if (!min || !deg || char_at(text, deg_digits + 2) != kDegree || char_at(text, min_at + 2) != '\'' ||
      (sign != '+' && sign != '-'))
    return reject(message::not_understood);
  if (*min < 0 || *min > 59) return reject(bad);
  // The limit itself passes only with zero minutes: as a latitude 90°00' is accepted, while 90°01'
  // fails because the degrees may then reach 89 at most.
  if (*deg < 0 || *deg > (*min == 0 ? limit : limit - 1)) return reject(bad);
  // Both parts are negated so that -0°30' keeps its sign, as {0, -30}.
  if (sign == '-') return AngleEntry{-*deg, -*min};
  return AngleEntry{*deg, *min};
}

}  // namespace

std::string date_template(const astro::Observer& o) {
  return astro::zero_pad2(o.day) + astro::int_to_text(o.day) + "." + astro::zero_pad2(o.month) +
         astro::int_to_text(o.month) + "." + astro::int_to_text(o.year);
}

std::string time_template(const astro::Observer& o) {
  return astro::zero_pad2(o.hour) + astro::int_to_text(o.hour) + "." + astro::zero_pad2(o.minute) +
         astro::int_to_text(o.minute);
}

std::string zone_template(char sign, int zone) { return std::string(1, sign) + two_digits(zone); }

std::string latitude_template(const astro::Observer& o) {
  // The sign comes from the decimal value because lat_deg is 0 for an angle such as -0°30';
  // two_digits writes magnitudes only.
  return std::string(1, o.lat_decimal < 0.0 ? '-' : '+') + two_digits(o.lat_deg) + kDegree + two_digits(o.lat_min) +
         "'";
}

std::string longitude_template(const astro::Observer& o) {
  return std::string(1, o.lon_decimal < 0.0 ? '-' : '+') + three_digits(o.lon_deg) + kDegree + two_digits(o.lon_min) +
         "'";
}

std::string year_template(const astro::Observer& o) { return astro::int_to_text(o.year); }

Checked<DateEntry> check_date(std::string_view text) {
  const std::optional<int> day = read_piece(piece_at(text, 1, 2));
  const std::optional<int> month = read_piece(piece_at(text, 4, 2));
  const std::optional<int> year = read_piece(piece_at(text, 7, 4));
  if (!day || !month || !year || char_at(text, 3) != '.' || char_at(text, 6) != '.')
    return reject(message::not_understood);
  if (!year_in_range(*year)) return reject(message::bad_year);
  if (*month < 1 || *month > 12) return reject(message::bad_date);
  // Needs the year and month checked above, as February's length depends on the year: 29.02.2023
  // is refused, 29.02.2024 passes.
  if (*day < 1 || *day > astro::days_in_month(*month, *year)) return reject(message::bad_date);
  return DateEntry{*day, *month, *year};
}

Checked<TimeEntry> check_time(std::string_view text) {
  const std::optional<int> hour = read_piece(piece_at(text, 1, 2));
  const std::optional<int> minute = read_piece(piece_at(text, 4, 2));
  if (!hour || !minute || char_at(text, 3) != '.') return reject(message::not_understood);
  if (*hour < 0 || *hour > 23 || *minute < 0 || *minute > 59) return reject(message::bad_time);
  return TimeEntry{*hour, *minute};
}

Checked<int> check_zone(std::string_view text) {
  const std::optional<int> value = read_piece(piece_at(text, 2, 2));
  const char sign = char_at(text, 1);
  if (!value || (sign != '+' && sign != '-')) return reject(message::not_understood);
  const int zone = sign == '-' ? -*value : *value;
  // Two digits can reach 99, so the range is tested here; "-00" and "+00" both give 0.
  if (zone < -12 || zone > 12) return reject(message::bad_zone);
  return zone;
}

Checked<AngleEntry> check_latitude(std::string_view text) { return check_angle(text, 2, 90, message::bad_latitude); }

Checked<AngleEntry> check_longitude(std::string_view text) { return check_angle(text, 3, 180, message::bad_longitude); }

Checked<int> check_year(std::string_view text) {
  const std::optional<int> year = read_piece(text);
  if (!year) return reject(message::not_understood);
  if (!year_in_range(*year)) return reject(message::bad_year);
  return *year;
}

int proposed_zone(const AngleEntry& longitude) {
  // Both parts carry the sign, so they add up directly: 24°45' gives 24.75 / 15 = 1.65, zone 2.
  // Longitudes up to 180° either way stay within the 12 that check_zone accepts.
  return astro::round_to_int((longitude.deg + longitude.min / 60.0) / 15.0);
}

}  // namespace velmo::dialogs
