#pragma once
// Dates and the system clock.

namespace velmo::platform {

struct LocalDateTime {
  int year = 1993, month = 1, day = 1, hour = 0, minute = 0;
  bool operator==(const LocalDateTime&) const = default;
};

// What a clock gives: the date and time of Greenwich (the system clock, an instant typed
// with its offset), or a clock time of the place itself (a clock set to the place's time).
struct ClockReading {
  LocalDateTime time;
  bool greenwich = true;
  bool operator==(const ClockReading&) const = default;
};

// Day of the week of a Gregorian date: 0 Sunday to 6 Saturday.
int day_of_week(int year, int month, int day);

// The system clock now, as the date and time of Greenwich; the seconds are dropped.
LocalDateTime system_greenwich_time();

}  // namespace velmo::platform
