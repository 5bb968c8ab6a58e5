/*
 * Counts days from a fixed epoch and reduces them by the mean lunation to get the Moon's age.
 */
#include "astro/moon_phase.h"

#include <cmath>

#include "astro/calendar.h"

namespace velmo::astro {
namespace {

int year_length(int year) { return is_leap_year(year) ? 366 : 365; }

}  // namespace

double days_since_1993(const Observer& o) {
  double days = 0;
  for (int y = 1993; y < o.year; ++y) days += year_length(y);
  // Earlier years are taken off whole: any date in 1992 starts from -366.
  for (int y = o.year; y < 1993; ++y) days -= year_length(y);
  for (int m = 1; m < o.month && m <= 12; ++m) days += days_in_month(m, o.year);
  days += o.day;
  return days + o.hour / 24.0 + o.minute / 1440.0;
}

double moon_age(const Observer& o) {
  // 1993 January 1 at 0:00 is day 1, so -7.61 becomes 21.9205.
  double age = std::fmod(days_since_1993(o) - 8.61, kLunation);
  if (age < 0) age += kLunation;
  if (age >= kLunation) age = 0;  // a tiny negative remainder rounded up to the period
  return age;
}

}  // namespace velmo::astro
