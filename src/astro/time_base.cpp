/*
 * Turns the observer's date, clock, zone and place into sidereal time, a day count, body positions
 * and status texts. The day of the year is measured from the March equinox for the sidereal time
 * and joined with the years since 1975 for the day count. The recomputation has a fixed order,
 * because later stages read what earlier ones left in the observer and the sky record.
 */
#include "astro/time_base.h"

#include <cmath>
#include <cstdint>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/kept_positions.h"
#include "astro/orbit.h"
#include "astro/planets.h"
#include "astro/status_texts.h"

namespace velmo::astro {

namespace {

constexpr double kTropicalYearDays = 365.2422;
constexpr double kSiderealHoursPerDay = 0.065694;
constexpr double kEquinoxToZeroSiderealDays = 2.35;  // S is 0 h this long after the equinox

}  // namespace

double equinox_day(int year) {
  const std::int32_t years_to_1993 = 1993 - year;
  const int leap_years = year / 4;  // whole ones: the division truncates on purpose
  double a = static_cast<double>(std::int32_t{365} * years_to_1993);
  // 498 is 1993 / 4, so it cancels the leap years up to 1993, and that year gives 78.6951. For
  // 1992, a is 365.6951 and b is 365.2422, so e is 78.4529, and its own leap day makes it 79.4529.
  a = ((a + 0.6951) - static_cast<double>(leap_years)) + 498.0;
  const double b = static_cast<double>(years_to_1993) * kTropicalYearDays;
  double e = (a - b) + 78.0;
  if (is_leap_year(year)) e += 1.0;
  return e;
}

int day_of_year(int year, int month, int day) {
  int n = 0;
  for (int m = 1; m < month; ++m) n += month_lengths(m);
  if (is_leap_year(year) && month > 2) n += 1;
  return n + day;
}

double noon_sidereal_time_of(int year, int month, int day) {
  double q = static_cast<double>(day_of_year(year, month, day)) - equinox_day(year);
  // A date before this year's equinox is measured from the previous one, a tropical year earlier.
  if (q < 0.0) q += kTropicalYearDays;
  return (q - kEquinoxToZeroSiderealDays) * kSiderealHoursPerDay;
}

double day_count_of(int year, int month, int day, int hour, int minute) {
  const double f = (static_cast<double>(day_of_year(year, month, day)) + static_cast<double>(hour) / 24.0) +
                   static_cast<double>(minute) / 1440.0;
  const double whole_years = static_cast<double>(std::int32_t{365} * (year - 1975));
  const int leap_years = (year - 1) / 4;  // whole ones before the year
  const double leap_days = static_cast<double>(leap_years);
  // 493 is the leap-year count for 1975 itself and the 1 is there because days of the year start
  // at 1, so 1 January 1975 00:00 gives 0. For 1 January 1977 the sum is 730 + 1 - 1 + 494 - 493 =
  // 731.
  return ((whole_years + f) - 1.0) + leap_days - 493.0;
}

double local_mean_time(int hour, int minute, int zone, double lon_decimal) {
  const double clock_hours = dms_to_decimal(hour, minute, 0);
  // At zone 2 and 26.75 degrees east, 12.00 on the clock is about 11.78 local, since the zone's
  // meridian lies at 30 degrees.
  return clock_hours - (static_cast<double>(zone) - lon_decimal / 15.0);
}

void recompute_positions_without_status(Observer& obs, Sky& sky, bool with_planets, KeptPositions* kept) {
  obs.lon_decimal = dms_to_decimal(obs.lon_deg, obs.lon_min, 0);
  obs.lat_decimal = dms_to_decimal(obs.lat_deg, obs.lat_min, 0);

  sky.noon_sidereal_time_h = noon_sidereal_time_of(obs.year, obs.month, obs.day);
  sky.day_count = day_count_of(obs.year, obs.month, obs.day, obs.hour, obs.minute);
  const double lmt = local_mean_time(obs.hour, obs.minute, obs.zone, obs.lon_decimal);
  sky.local_sidereal_time_deg = degrees_in_turn(((sky.noon_sidereal_time_h + lmt) - 12.0) * 15.0);

  if (kept) {
    kept->compute(sky, with_planets);
  } else {
    // The Sun goes first because compute_planet adds its vector.
    compute_sun(sky);
    if (with_planets)
      for (int i = 1; i <= kPlanetCount; ++i) compute_planet(i, sky);
  }

  sky.lat_suffix = latitude_suffix(obs.lat_decimal);
  sky.lon_suffix = longitude_suffix(obs.lon_decimal);
}

void recompute_positions(Observer& obs, Sky& sky, bool with_planets, KeptPositions* kept) {
  // This must run before the texts are made, as the place line takes the suffixes it writes.
  recompute_positions_without_status(obs, sky, with_planets, kept);
  sky.date_line = make_date_line(obs);
  sky.place_line = make_place_line(obs, sky.lat_suffix, sky.lon_suffix);
}

}  // namespace velmo::astro
