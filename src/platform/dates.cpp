/*
 * Weekday arithmetic, and the system clock read in UTC.
 */
#include "platform/dates.h"

#include <ctime>

namespace velmo::platform {

int day_of_week(int year, int month, int day) {
  // Sakamoto's method.
  static constexpr int kOffset[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  // January and February count with the year before, which puts a leap day last: 1 January 1993
  // gives 2476 % 7 = 5, a Friday.
  if (month < 3) year -= 1;
  const int w = (year + year / 4 - year / 100 + year / 400 + kOffset[(month - 1) % 12] + day) % 7;
  return w < 0 ? w + 7 : w;
}

LocalDateTime system_greenwich_time() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

}  // namespace velmo::platform
