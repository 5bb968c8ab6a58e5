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

}  // namespace velmo::model
