/*
 * Checks weekdays of dates from 1900 to 2099, 29 February 2000 among them.
 */
#include "platform/dates.h"

#include <gtest/gtest.h>

namespace velmo::platform {
namespace {

TEST(Dates, DayOfTheWeek) {
  struct Case {
    // w counts from 0 for Sunday: 30 March 1996, a Saturday, gives 6.
    int y, m, d, w;
  } cases[] = {{1996, 3, 31, 0},  {1996, 3, 30, 6}, {1997, 3, 25, 2}, {1996, 10, 27, 0},
               {1997, 10, 31, 5}, {1900, 1, 1, 1},  {2000, 2, 29, 2}, {2099, 12, 31, 4}};
  for (const Case& c : cases) EXPECT_EQ(day_of_week(c.y, c.m, c.d), c.w) << c.y << "-" << c.m << "-" << c.d;
}

}  // namespace
}  // namespace velmo::platform
