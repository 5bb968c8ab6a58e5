#pragma once
// Calendar tables shared by the date dialog, the Moon phase and the sky calendar.
// Every year divisible by 4 is a leap year here (1900 included): the program's year
// range is 1900..2099 and its computations all use this rule.
#include <string>

namespace velmo::astro {

// Days of month m (1..12) in a common year; February's extra day is added by the caller.
int month_lengths(int m);
// "Jaanuar" .. "Detsember" and "Jaan." .. "Dets.", CP437.
std::string month_name(int m);
std::string month_short_name(int m);

bool is_leap_year(int year);
// Length of month m of the given year, February's leap day included.
int days_in_month(int m, int year);

}  // namespace velmo::astro
