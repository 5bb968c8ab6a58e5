/*
 * Moves a date and time by splitting the shift into whole days and a time of day, then stepping
 * the date one day at a time, so the work grows with the distance.
 */
#include "model/moment.h"

#include "astro/calendar.h"

namespace velmo::model {

Moment shifted_by_minutes(const Moment& m, long long minutes) {
  constexpr long long kDay = 24 * 60;
  long long in_day = m.hour * 60 + m.minute + minutes;
  long long days = in_day / kDay;
  in_day %= kDay;
  // Division truncates towards zero: 00:10 less 40 minutes gives 0 days and -30, which becomes
  // 1410, or 23:30 of the day before.
  if (in_day < 0) {
    in_day += kDay;
    --days;
  }
  Moment out = m;
  for (; days > 0; --days)
    if (++out.day > astro::days_in_month(out.month, out.year)) {
      out.day = 1;
      if (++out.month > 12) {
        out.month = 1;
        ++out.year;
      }
    }
  for (; days < 0; ++days)
    if (--out.day < 1) {
      if (--out.month < 1) {
        out.month = 12;
        --out.year;
      }
      out.day = astro::days_in_month(out.month, out.year);
    }
  out.hour = static_cast<int>(in_day / 60);
  out.minute = static_cast<int>(in_day % 60);
  return out;
}

Moment clock_time_in_zone(const platform::ClockReading& reading, int zone_h) {
  return reading.greenwich ? shifted_by_minutes(reading.time, zone_h * 60LL) : reading.time;
}

}  // namespace velmo::model
