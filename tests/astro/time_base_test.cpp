// Time base, sidereal time, the status texts and the 20-minute steps.
#include <gtest/gtest.h>

#include <string>

#include "astro/calendar.h"
#include "astro/kept_positions.h"
#include "astro/observer.h"
#include "astro/orbit.h"
#include "astro/planets.h"
#include "astro/sky.h"
#include "astro/time_base.h"
#include "astro/time_steps.h"

namespace velmo::astro {
namespace {

// The default place is the one called Tartu in the sweep, 58 degrees 23 minutes north and 26
// degrees 45 minutes east, which is 26.75 in decimals.
Observer observer(int year, int month, int day, int hour, int minute, int zone, int lat_deg = 58, int lat_min = 23,
                  int lon_deg = 26, int lon_min = 45) {
  Observer o;
  o.year = year;
  o.month = month;
  o.day = day;
  o.hour = hour;
  o.minute = minute;
  o.zone = zone;
  o.lat_deg = lat_deg;
  o.lat_min = lat_min;
  o.lon_deg = lon_deg;
  o.lon_min = lon_min;
  return o;
}

// A figure not given for a case.
constexpr double none = -1e300;

struct TimeCase {
  const char* what;
  Observer obs;
  // Noon sidereal time and local mean time are in hours, local sidereal time in degrees. The day
  // of the year is a whole number held in a double, hence the cast where it is compared.
  double equinox, day_of_year, noon_sidereal, day_count, lmt, lst;
};

TEST(TimeBase, GivenMoments) {
  const TimeCase cases[] = {
      {"21 March 1993 12:00", observer(1993, 3, 21, 12, 0, 2), 78.6951, 80, -0.068657, 6654.5, 11.783333, 355.7201},
      {"21 December 1995 18:05", observer(1995, 12, 21, 18, 5, 2), 79.1795, 355, 17.965371, 7659.753472, none,
       357.4806},
      {"1 January 1975 00:00", observer(1975, 1, 1, 0, 0, 0, 0, 0, 0, 0), none, 1, none, 0.0, none, 100.4050},
      {"15 June 1996 03:30", observer(1996, 6, 15, 3, 30, 3), 79.4217, 167, none, 7836.145833, none, none},
  };
  for (const TimeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Observer& o = c.obs;
    // Exact comparison is right here: a skipped figure holds the very constant none, not a
    // computed value.
    if (c.equinox != none) {
      EXPECT_NEAR(equinox_day(o.year), c.equinox, 0.5e-4);
    }
    EXPECT_EQ(day_of_year(o.year, o.month, o.day), static_cast<int>(c.day_of_year));
    if (c.noon_sidereal != none) {
      EXPECT_NEAR(noon_sidereal_time_of(o.year, o.month, o.day), c.noon_sidereal, 0.5e-6);
    }
    // The day count is whole days since 1 January 1975 plus the clock time, with no zone in it:
    // 18:05 on 21 December 1995 is 7659 + 18.083333 / 24 = 7659.753472.
    EXPECT_NEAR(day_count_of(o.year, o.month, o.day, o.hour, o.minute), c.day_count, 0.5e-6);
    if (c.lmt != none) {
      // The zone comes off and the longitude goes on at 15 degrees an hour: 12 - 2 + 26.75 / 15 =
      // 11.783333.
      EXPECT_NEAR(local_mean_time(o.hour, o.minute, o.zone, 26.75), c.lmt, 0.5e-6);
    }
    // A copy, because recompute_positions writes the decimal coordinates into the observer and the
    // cases are const.
    Observer obs = o;
    Sky sky;
    recompute_positions(obs, sky, true);
    EXPECT_NEAR(sky.day_count, c.day_count, 0.5e-6);
    if (c.lst != none) {
      // For 21 March 1993 the sidereal time is that of noon plus the hours since noon: -0.068657 +
      // 11.783333 - 12 = -0.285324 h. Times 15 this is -4.2799 degrees, and a full turn added
      // gives 355.7201.
      EXPECT_NEAR(sky.local_sidereal_time_deg, c.lst, 0.5e-4);
    }
  }
}

TEST(TimeBase, DaysSinceEquinoxWrapWhenBeforeIt) {
  // 1 March 1993 is day 60, before the equinox (78.6951): q = 60 - E + 365.2422.
  EXPECT_NEAR(noon_sidereal_time_of(1993, 3, 1), ((60.0 - 78.6951 + 365.2422) - 2.35) * 0.065694, 1e-9);
  // Day 80 is past the equinox, so no year is added. The result, -0.068657, is negative and is not
  // brought into 0 to 24 hours.
  EXPECT_NEAR(noon_sidereal_time_of(1993, 3, 21), (80.0 - 78.6951 - 2.35) * 0.065694, 1e-9);
}

TEST(TimeBase, DecimalCoordinatesAreStored) {
  // The integer -0 is plain 0, so for a place half a degree west only the minutes, -30, can carry
  // the sign.
  Observer obs = observer(1993, 3, 21, 12, 0, 2, -33, -52, -0, -30);
  Sky sky;
  recompute_positions(obs, sky, false);
  EXPECT_NEAR(obs.lat_decimal, -33.866666666667, 1e-11);
  EXPECT_DOUBLE_EQ(obs.lon_decimal, -0.5);
}

TEST(TimeBase, CenturyYearsAreLeapYears) {
  EXPECT_TRUE(is_leap_year(1900));
  EXPECT_TRUE(is_leap_year(2000));
  EXPECT_FALSE(is_leap_year(1995));
  // January's 31 days and a February of 29 make 1 March day 61.
  EXPECT_EQ(day_of_year(1900, 3, 1), 61);
  EXPECT_EQ(days_in_month(2, 1900), 29);
  // 28 February to 1 March 1900 is two days.
  EXPECT_DOUBLE_EQ(day_count_of(1900, 3, 1, 0, 0) - day_count_of(1900, 2, 28, 0, 0), 2.0);
}

// The recomputation keeps each day's positions for when it comes back to that day: what
// it gives is what computing them afresh gives, across three days that share a kept slot
// (2048 days apart, two kept at a time), moments within a day, and without the planets
// (whose values then stay as they were).
TEST(TimeBase, KeptPositionsAreThoseComputedAfresh) {
  struct Moment {
    int year, month, day, hour, minute;
    bool planets;
  };
  // 21 March 1993, 29 October 1998 and 7 June 2004 are days 6654, 8702 and 10750, each 2048 after
  // the last. 23 May 1965 and 31 December 1970 are 2048 apart as well, at -3510 and -1462, which
  // brings in day counts below zero. The walk starts without planets and then asks for them at the
  // same moment, so a day kept with the Sun alone must not pass for a complete one.
  const Moment walk[] = {{1993, 3, 21, 0, 0, false},  {1993, 3, 21, 0, 0, true},    {1993, 3, 21, 0, 0, false},
                         {1998, 10, 29, 0, 0, true},  {1993, 3, 21, 0, 0, true},    {1993, 3, 21, 22, 20, true},
                         {1993, 3, 21, 0, 0, false},  {1995, 1, 1, 0, 0, false},    {1993, 6, 1, 0, 0, true},
                         {1993, 6, 1, 0, 0, false},   {2004, 6, 7, 0, 0, true},     {1993, 3, 21, 0, 0, true},
                         {1998, 10, 29, 0, 0, false}, {2004, 6, 7, 0, 0, true},     {1970, 12, 31, 23, 40, true},
                         {1965, 5, 23, 0, 0, false},  {1970, 12, 31, 23, 40, true}, {2099, 12, 31, 0, 0, true},
                         {1900, 1, 1, 0, 0, true}};
  KeptPositions memo;
  Sky kept;
  Sky fresh;
  // The second round starts with the positions the first one left in the memo.
  for (int round = 0; round < 2; ++round)
    for (const Moment& m : walk) {
      Observer o = observer(m.year, m.month, m.day, m.hour, m.minute, 2);
      recompute_positions(o, kept, m.planets, &memo);
      // The fresh Sky takes over only the day count and calls the computing functions directly,
      // past the memo. It lives through the whole walk like the kept one, so after a step without
      // planets both must still show the planets of the same earlier step.
      fresh.day_count = kept.day_count;
      compute_sun(fresh);
      if (m.planets)
        for (int i = 1; i <= kPlanetCount; ++i) compute_planet(i, fresh);
      const std::string at = std::to_string(m.year) + "-" + std::to_string(m.month) + "-" + std::to_string(m.day) +
                             " " + std::to_string(m.hour) + ":" + std::to_string(m.minute);
      // Equality is exact: a kept position has to be the computed value itself, not one close to
      // it.
      EXPECT_EQ(kept.ra_deg, fresh.ra_deg) << at;
      EXPECT_EQ(kept.dec_deg, fresh.dec_deg) << at;
      EXPECT_EQ(kept.sun_x, fresh.sun_x) << at;
      EXPECT_EQ(kept.sun_z, fresh.sun_z) << at;
    }
}

TEST(StatusTexts, Lines) {
  struct Case {
    Observer obs;
    const char* date_line;
    const char* place_line;
    const char* lat_suffix;
    const char* lon_suffix;
  };
  // In code page 437, 0x84 is a-umlaut and 0xF8 the degree sign. The literals are split after \xF8
  // because a hex escape would take the digits that follow as its own. Signs turn into suffixes,
  // and zero counts as north and east: -0, -30 reads 0 degrees 30 minutes with lp, while 0, 0 gets
  // ip. Hours have no leading zero, minutes do.
  const Case cases[] = {
      {observer(1993, 3, 21, 12, 0, 2), "21. M\x84rts 1993   kell 12.00",
       "58\xF8"
       "23'pl  26\xF8"
       "45'ip  (GMT+02)",
       "pl", "ip"},
      {observer(1995, 12, 1, 9, 5, -5, -33, -52, -0, -30), "1. Detsember 1995   kell 9.05",
       "33\xF8"
       "52'll  0\xF8"
       "30'lp  (GMT-05)",
       "ll", "lp"},
      {observer(2099, 1, 31, 0, 59, 0, 0, 0, 0, 0), "31. Jaanuar 2099   kell 0.59",
       "0\xF8"
       "00'pl  0\xF8"
       "00'ip  (GMT+00)",
       "pl", "ip"},
      {observer(1900, 8, 9, 23, 10, -11, -90, 0, 179, 59), "9. August 1900   kell 23.10",
       "90\xF8"
       "00'll  179\xF8"
       "59'ip  (GMT-11)",
       "ll", "ip"},
  };
  for (const Case& c : cases) {
    Observer obs = c.obs;
    Sky sky;
    recompute_positions(obs, sky, false);
    EXPECT_EQ(sky.date_line, c.date_line);
    EXPECT_EQ(sky.place_line, c.place_line);
    EXPECT_EQ(sky.lat_suffix, c.lat_suffix);
    EXPECT_EQ(sky.lon_suffix, c.lon_suffix);
  }
}

TEST(Calendar, Tables) {
  int total = 0;
  for (int m = 1; m <= 12; ++m) total += month_lengths(m);
  // The table holds a February of 28 days; the leap day comes in through days_in_month.
  EXPECT_EQ(total, 365);
  EXPECT_EQ(month_name(3), "M\x84rts");
  EXPECT_EQ(month_short_name(9), "Sept.");
  EXPECT_EQ(month_short_name(1), "Jaan.");
  EXPECT_EQ(month_name(12), "Detsember");
}

// The clock part of an Observer, without zone and place, so that a step can be compared in one go
// and printed as a date.
struct Moment {
  int year, month, day, hour, minute;
  bool operator==(const Moment&) const = default;
};

Moment moment_of(const Observer& o) { return {o.year, o.month, o.day, o.hour, o.minute}; }

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Moment.
void PrintTo(const Moment& m, std::ostream* os) {
  *os << m.day << "." << m.month << "." << m.year << " " << m.hour << ":" << m.minute;
}

Observer at(const Moment& m) { return observer(m.year, m.month, m.day, m.hour, m.minute, 2); }

TEST(TimeSteps, AcrossHourDayMonthYearAndLeapDay) {
  struct Case {
    Moment from;
    bool forward;
    Moment to;
  };
  // Steps add to the minutes without rounding them to a multiple of 20: 12:45 becomes 13:05. At
  // the ends of the range the year stays while day and month go round: forward from 31 December
  // 2099 comes 1 January 2099, back from 1 January 1900 comes 31 December 1900.
  const Case cases[] = {
      {{1993, 3, 21, 12, 0}, true, {1993, 3, 21, 12, 20}},   {{1993, 3, 21, 12, 40}, true, {1993, 3, 21, 13, 0}},
      {{1993, 3, 21, 12, 45}, true, {1993, 3, 21, 13, 5}},   {{1993, 3, 31, 23, 50}, true, {1993, 4, 1, 0, 10}},
      {{1993, 4, 30, 23, 40}, true, {1993, 5, 1, 0, 0}},     {{1993, 12, 31, 23, 50}, true, {1994, 1, 1, 0, 10}},
      {{2099, 12, 31, 23, 50}, true, {2099, 1, 1, 0, 10}},   {{1996, 2, 28, 23, 50}, true, {1996, 2, 29, 0, 10}},
      {{1996, 2, 29, 23, 50}, true, {1996, 3, 1, 0, 10}},    {{1995, 2, 28, 23, 50}, true, {1995, 3, 1, 0, 10}},
      {{1900, 2, 28, 23, 50}, true, {1900, 2, 29, 0, 10}},   {{1993, 3, 21, 12, 20}, false, {1993, 3, 21, 12, 0}},
      {{1993, 3, 21, 12, 10}, false, {1993, 3, 21, 11, 50}}, {{1993, 3, 21, 0, 0}, false, {1993, 3, 20, 23, 40}},
      {{1993, 5, 1, 0, 10}, false, {1993, 4, 30, 23, 50}},   {{1994, 1, 1, 0, 10}, false, {1993, 12, 31, 23, 50}},
      {{1900, 1, 1, 0, 10}, false, {1900, 12, 31, 23, 50}},  {{1996, 3, 1, 0, 10}, false, {1996, 2, 29, 23, 50}},
      {{1995, 3, 1, 0, 10}, false, {1995, 2, 28, 23, 50}},
  };
  for (const Case& c : cases) {
    Observer o = at(c.from);
    if (c.forward) {
      step_forward_20_minutes(o);
    } else {
      step_back_20_minutes(o);
    }
    EXPECT_EQ(moment_of(o), c.to) << (c.forward ? "forward from " : "back from ") << testing::PrintToString(c.from);
  }
}

TEST(TimeSteps, SeventyTwoStepsAreOneDay) {
  // Going both ways, these starts cross the leap days of 1996 and 2000, a February of 28 days, a
  // month's end and a year's end.
  const Moment starts[] = {{1996, 2, 28, 10, 0},  {1996, 2, 29, 23, 50}, {1995, 12, 31, 5, 7},
                           {1993, 6, 30, 23, 59}, {1993, 3, 1, 0, 0},    {2000, 3, 1, 12, 30}};
  for (const Moment& start : starts) {
    Observer fwd = at(start);
    Observer back = at(start);
    // Three steps make an hour, so 72 make 24 hours and must bring back the same hour and minute
    // on the neighbouring day.
    for (int i = 0; i < 72; ++i) {
      step_forward_20_minutes(fwd);
      step_back_20_minutes(back);
    }
    const double t0 = day_count_of(start.year, start.month, start.day, start.hour, start.minute);
    EXPECT_DOUBLE_EQ(day_count_of(fwd.year, fwd.month, fwd.day, fwd.hour, fwd.minute) - t0, 1.0)
        << testing::PrintToString(start);
    EXPECT_DOUBLE_EQ(t0 - day_count_of(back.year, back.month, back.day, back.hour, back.minute), 1.0)
        << testing::PrintToString(start);
    EXPECT_EQ(fwd.hour, start.hour);
    EXPECT_EQ(fwd.minute, start.minute);
    EXPECT_EQ(back.hour, start.hour);
    EXPECT_EQ(back.minute, start.minute);
  }
}

}  // namespace
}  // namespace velmo::astro
