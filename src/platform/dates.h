#pragma once
// Dates and the system clock.

namespace velmo::platform {

struct LocalDateTime {
  int year = 1993, month = 1, day = 1, hour = 0, minute = 0;
  bool operator==(const LocalDateTime&) const = default;
};

// Day of the week of a Gregorian date: 0 Sunday to 6 Saturday.
int day_of_week(int year, int month, int day);

// The system clock's local date and time.
LocalDateTime system_local_time();

}  // namespace velmo::platform
