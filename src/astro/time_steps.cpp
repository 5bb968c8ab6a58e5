/*
 * Moves the observer's clock by 20 minutes, carrying or borrowing through hour, day, month and
 * year only as far as needed. The carries test for exact values such as hour 24, so the fields
 * must be in range on entry.
 */
#include "astro/time_steps.h"

#include "astro/calendar.h"

namespace velmo::astro {

void step_forward_20_minutes(Observer& obs) {
  const int month_length = days_in_month(obs.month, obs.year);
  obs.minute += 20;
  if (obs.minute <= 59) return;
  // 23:50 becomes minute 10 and hour 24, then hour 0 of the next day.
  obs.minute -= 60;
  obs.hour += 1;
  if (obs.hour != 24) return;
  obs.hour = 0;
  obs.day += 1;
  if (obs.day != month_length + 1) return;
  obs.day = 1;
  obs.month += 1;
  if (obs.month != 13) return;
  obs.month = 1;
  obs.year += 1;
  if (obs.year == 2100) obs.year = 2099;
}

void step_back_20_minutes(Observer& obs) {
  // Length of the previous month, the year's leap day counted when stepping back into March's February.
  int previous_length = obs.month == 1 ? month_lengths(12) : month_lengths(obs.month - 1);
  // 1 March 1992 00:10 steps back to day 0, then to 29 February 23:50.
  if (is_leap_year(obs.year) && obs.month == 3) previous_length = 29;

  int minute = obs.minute - 20;
  int hour = obs.hour;
  if (minute < 0) {
    minute += 60;
    hour -= 1;
    if (hour == -1) {
      hour = 23;
      obs.day -= 1;
      if (obs.day == 0) {
        obs.day = previous_length;
        obs.month -= 1;
        if (obs.month == 0) {
          obs.month = 12;
          obs.year -= 1;
          if (obs.year == 1899) obs.year = 1900;
        }
      }
    }
  }
  obs.minute = minute;
  obs.hour = hour;
}

}  // namespace velmo::astro
