#pragma once
// A local date and clock time: what the clock reads at start-up, what --now gives,
// what the date dialog sets and what the calendar puts back when it is left.
#include "astro/observer.h"
#include "platform/dates.h"

namespace velmo::model {

// The kit's clock hands out this record, so the type is the kit's; here it gets its name.
using Moment = platform::LocalDateTime;

inline Moment moment_of(const astro::Observer& o) { return {o.year, o.month, o.day, o.hour, o.minute}; }

inline void set_moment(astro::Observer& o, const Moment& m) {
  o.year = m.year;
  o.month = m.month;
  o.day = m.day;
  o.hour = m.hour;
  o.minute = m.minute;
}

// The moment `minutes` later (earlier when negative), in the program's calendar, where
// every fourth year is a leap year (1900 too).
Moment shifted_by_minutes(const Moment& m, long long minutes);

// The clock time of a zone (hours east of Greenwich) for a clock reading: Greenwich time
// plus the zone, or the reading itself when the clock already reads the place's time.
Moment clock_time_in_zone(const platform::ClockReading& reading, int zone_h);

}  // namespace velmo::model
