// The sky calendar's yearly computation: the running date of a pass and the Sun and body
// values of a day in chart time.
#include "views/calendar/year_events.h"

#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "astro/time_base.h"
#include "model/classic_ephemeris.h"

namespace velmo::views {
namespace {

const model::ClassicEphemeris kClassic;

astro::Observer place(int lat_deg, int lat_min, int lon_deg, int lon_min, int zone) {
  astro::Observer o;
  o.lat_deg = lat_deg, o.lat_min = lat_min, o.lon_deg = lon_deg, o.lon_min = lon_min, o.zone = zone;
  return o;
}

// The Sun's day record for a date at 0:00, computed the way a pass computes it.
SunDay sun_on(astro::Observer o, int year, int month, int day) {
  o.year = year, o.month = month, o.day = day, o.hour = 0, o.minute = 0;
  astro::Sky sky;
  astro::recompute_positions(o, sky, false);
  SunDay sun;
  compute_sun_day(sun, kClassic, o, sky);
  return sun;
}

// Dates of the 365 rows of a pass over the year.
std::vector<std::pair<int, int>> pass_dates(int year, int& last_year) {
  astro::Observer o;
  CalendarState state;
  start_calendar_pass(state, o, year);
  std::vector<std::pair<int, int>> dates;
  for (int i = 1; i <= kCalendarRows; ++i) {
    EXPECT_EQ(state.day_index, i);
    next_calendar_row(state, o);
    dates.emplace_back(o.month, o.day);
    EXPECT_EQ(o.hour, 0);
    EXPECT_EQ(o.minute, 0);
    last_year = o.year;
    end_calendar_row(state, o);
  }
  return dates;
}

TEST(CalendarPass, CoversThreeHundredSixtyFiveRowsWithEveryFourthYearLeap) {
  struct Case {
    int year;
    std::pair<int, int> row_60, row_365;
  };
  for (const Case& c : {Case{1996, {2, 29}, {12, 30}}, Case{1995, {3, 1}, {12, 31}}, Case{1900, {2, 29}, {12, 30}},
                        Case{2099, {3, 1}, {12, 31}}}) {
    SCOPED_TRACE(c.year);
    int last_year = 0;
    const auto dates = pass_dates(c.year, last_year);
    ASSERT_EQ(dates.size(), 365u);
    EXPECT_EQ(dates[0], std::make_pair(1, 1));
    EXPECT_EQ(dates[31], std::make_pair(2, 1));
    EXPECT_EQ(dates[59], c.row_60);
    EXPECT_EQ(dates[364], c.row_365);
    EXPECT_EQ(last_year, c.year);
  }
}

TEST(CalendarPass, StartsFromTheCalendarYearAtMidnight) {
  astro::Observer o;
  o.year = 1993, o.month = 7, o.day = 14, o.hour = 22, o.minute = 40;
  CalendarState state;
  state.day_index = 200, state.month_length = 30;
  start_calendar_pass(state, o, 2001);
  EXPECT_EQ(o.year, 2001);
  EXPECT_EQ(o.month, 1);
  EXPECT_EQ(o.day, 1);
  EXPECT_EQ(o.hour, 0);
  EXPECT_EQ(o.minute, 0);
  EXPECT_EQ(state.day_index, 1);
  EXPECT_EQ(state.month_length, 31);
}

TEST(CalendarPass, StepsIntoTheNextYearAfterDecember) {
  astro::Observer o;
  o.year = 1995, o.month = 12, o.day = 32;
  CalendarState state;
  state.month_length = 31;
  next_calendar_row(state, o);
  EXPECT_EQ(o.year, 1996);
  EXPECT_EQ(o.month, 1);
  EXPECT_EQ(o.day, 1);
  EXPECT_EQ(state.month_length, 31);
}

// Tartu's clock for the chart is the mean time of 30 degrees east (zone +2): the
// geometric sunrise of midsummer is about 3:15, sunset about 21:10 and midnight about
// 0:15 (3.25 degrees of longitude and the equation of time); the mean sidereal rate of
// the time base keeps them within ten minutes of that.
TEST(SunDay, TartuMidsummerHasNoAstronomicalNightButOrdinaryRiseAndSet) {
  const astro::Observer tartu = place(58, 23, 26, 45, 2);
  for (int day = 15; day <= 30; ++day) {
    SCOPED_TRACE(day);
    const SunDay sun = sun_on(tartu, 1993, 6, day);
    EXPECT_EQ(sun.dark_end, 180.0);
    EXPECT_EQ(sun.dark_start, 180.0);
    EXPECT_NEAR(sun.sunrise, 229.0, 2.5);
    EXPECT_NEAR(sun.sunset, 138.0, 2.5);
    EXPECT_NEAR(sun.solar_midnight, 183.7, 2.5);
  }
  // Midwinter: a long night with an astronomical night inside it.
  const SunDay winter = sun_on(tartu, 1993, 12, 21);
  EXPECT_NEAR(winter.sunset, 48.0, 2.5);    // about 15:10
  EXPECT_NEAR(winter.sunrise, 317.5, 2.5);  // about 9:10
  EXPECT_LT(winter.sunset, winter.dark_start);
  EXPECT_LT(winter.dark_start, winter.dark_end);
  EXPECT_LT(winter.dark_end, winter.sunrise);
}

TEST(SunDay, SeventyNorthHasMidnightSunAndPolarNight) {
  const astro::Observer north = place(70, 0, 25, 0, 2);
  const SunDay summer = sun_on(north, 1993, 6, 21);
  EXPECT_EQ(summer.sunrise, 180.0);
  EXPECT_EQ(summer.sunset, 180.0);
  EXPECT_EQ(summer.dark_end, 180.0);
  EXPECT_EQ(summer.dark_start, 180.0);
  const SunDay winter = sun_on(north, 1993, 12, 21);
  EXPECT_EQ(winter.sunrise, 360.0);
  EXPECT_EQ(winter.sunset, 0.0);
  // The Sun is only about 6.5 degrees below the horizon at noon: twilight, not night.
  EXPECT_GT(winter.dark_start, 0.0);
  EXPECT_LT(winter.dark_end, 360.0);
}

TEST(SunDay, SouthernWinterIsInJune) {
  const astro::Observer sydney = place(-33, -52, 151, 13, 10);
  const SunDay june = sun_on(sydney, 1993, 6, 21);
  const SunDay december = sun_on(sydney, 1993, 12, 21);
  EXPECT_GT(june.sunrise - june.sunset, 15.0 * 13.5);  // a night of some 14 hours
  EXPECT_LT(december.sunrise - december.sunset, 15.0 * 10.0);
  EXPECT_LT(december.dark_start, december.dark_end);
}

TEST(SunDay, AtThePoleOnlyTheSignOfTheDeclinationCounts) {
  struct Case {
    double lat, dec;
    double sunrise, sunset, dark_end, dark_start;
  };
  const Case cases[] = {
      {90, 10, 180, 180, 180, 180},   {90, 0, 180, 180, 180, 180}, {90, -5, 360, 0, 180, 180},
      {90, -18, 360, 0, 180, 180},    {90, -20, 360, 0, 360, 0},   {-90, 10, 360, 0, 180, 180},
      {-90, -10, 180, 180, 180, 180}, {-90, 20, 360, 0, 360, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lat " << c.lat << " dec " << c.dec);
    astro::Observer o;
    o.lat_decimal = c.lat;
    astro::Sky sky;
    sky.ra_deg[0] = 77.0, sky.dec_deg[0] = c.dec, sky.noon_sidereal_time_h = 5.0;
    SunDay sun;
    compute_sun_day(sun, kClassic, o, sky);
    EXPECT_EQ(sun.sunrise, c.sunrise);
    EXPECT_EQ(sun.sunset, c.sunset);
    EXPECT_EQ(sun.dark_end, c.dark_end);
    EXPECT_EQ(sun.dark_start, c.dark_start);
    EXPECT_EQ(sun.solar_midnight, 180.0);
  }
}

// With S = 0 and the place on a zone meridian, midnight is at ra + 180; a declination
// of 0 makes the half night 90 degrees.
TEST(SunDay, PinsWrappedMorningAndEveningValuesToTheEdges) {
  astro::Observer o;
  o.lat_decimal = 45.0, o.lon_decimal = 0.0;
  astro::Sky sky;
  sky.dec_deg[0] = 0.0, sky.noon_sidereal_time_h = 0.0;
  SunDay sun;
  sky.ra_deg[0] = 100.0;  // midnight 280: sunrise 370, normalised 10
  compute_sun_day(sun, kClassic, o, sky);
  EXPECT_DOUBLE_EQ(sun.solar_midnight, 280.0);
  EXPECT_EQ(sun.sunrise, 360.0);
  EXPECT_DOUBLE_EQ(sun.sunset, 190.0);
  sky.ra_deg[0] = 265.0;  // midnight 85: sunset -5, normalised 355
  compute_sun_day(sun, kClassic, o, sky);
  EXPECT_EQ(sun.sunset, 0.0);
  EXPECT_DOUBLE_EQ(sun.sunrise, 175.0);
  EXPECT_EQ(sun.prev_sunrise, 360.0);
  EXPECT_DOUBLE_EQ(sun.prev_sunset, 190.0);
  EXPECT_DOUBLE_EQ(sun.prev_solar_midnight, 280.0);
}

TEST(SunDay, ChartTimesDoNotFollowTheObserversZone) {
  astro::Observer winter_time = place(58, 23, 26, 45, 2);
  astro::Observer summer_time = winter_time;
  summer_time.zone = 3;
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    const SunDay a = sun_on(winter_time, 1993, month, 5);
    const SunDay b = sun_on(summer_time, 1993, month, 5);
    EXPECT_NEAR(a.solar_midnight, b.solar_midnight, 0.1);
    EXPECT_NEAR(a.sunrise, b.sunrise, 0.3);
    EXPECT_NEAR(a.sunset, b.sunset, 0.3);
  }
}

struct BodyCase {
  double lat, ra, dec;
};

// Body b at the case's place; a planet's position from the sky, Sirius's (101.0, -16.7)
// from the catalogue.
BodyDay body_day(CalendarState& state, int b, const BodyCase& c) {
  astro::Observer o;
  o.lat_decimal = c.lat, o.lon_decimal = 26.75;
  astro::Sky sky;
  sky.noon_sidereal_time_h = 7.0;
  sky.ra_deg[static_cast<std::size_t>(b)] = c.ra, sky.dec_deg[static_cast<std::size_t>(b)] = c.dec;
  compute_body_day(state, b, kClassic, o, sky);
  return state.body;
}

TEST(BodyDay, NeverRisingAndNeverSettingBodiesRestartTheirCounters) {
  CalendarState state;
  BodyTrack& sirius = state.tracks[0];
  sirius.rise_run = 7, sirius.set_run = 12;
  // Sirius from 75 north: rise and set at its upper culmination.
  const BodyDay hidden = body_day(state, 0, {75.0, 101.0, -16.7});
  EXPECT_TRUE(hidden.ordinary);
  EXPECT_DOUBLE_EQ(hidden.transit, 101.0 - 105.0 + 30.0 - 26.75 + 360.0);
  EXPECT_DOUBLE_EQ(hidden.rise, hidden.transit);
  EXPECT_DOUBLE_EQ(hidden.set, hidden.transit);
  EXPECT_EQ(sirius.rise_run, 1);
  EXPECT_EQ(sirius.set_run, 1);

  // A circumpolar body: rise and set at the lower culmination.
  BodyTrack& mars = state.tracks[3];
  mars.rise_run = 40, mars.set_run = 3;
  const BodyDay up = body_day(state, 3, {75.0, 200.0, 20.0});
  EXPECT_DOUBLE_EQ(up.rise, up.set);
  EXPECT_NEAR(up.rise, up.transit + 180.0, 1e-9);
  EXPECT_EQ(mars.rise_run, 1);
  EXPECT_EQ(mars.set_run, 1);
}

TEST(BodyDay, AnOrdinaryDayCountsOnAndSplitsTheArcAroundTheTransit) {
  CalendarState state;
  state.tracks[2].rise_run = 4, state.tracks[2].set_run = 9;
  // On the equator every body is up for twelve hours: rise 90 before the transit.
  const BodyDay d = body_day(state, 2, {0.0, 200.0, 10.0});
  const double transit = 200.0 - 105.0 + 3.25;
  EXPECT_DOUBLE_EQ(d.transit, transit);
  EXPECT_NEAR(d.rise, transit - 90.0, 1e-9);
  EXPECT_NEAR(d.set, transit + 90.0, 1e-9);
  EXPECT_EQ(state.tracks[2].rise_run, 5);
  EXPECT_EQ(state.tracks[2].set_run, 10);
  // Rise and set wrap into one turn like every chart time.
  const BodyDay wrapped = body_day(state, 2, {0.0, 120.0, 10.0});
  EXPECT_NEAR(wrapped.rise, 120.0 - 105.0 + 3.25 - 90.0 + 360.0, 1e-9);
}

TEST(BodyDay, PoleOrCelestialPoleLeavesTheCountersAlone) {
  struct Case {
    BodyCase body;
    double rise, set;
  };
  for (const Case& c : {Case{{90.0, 50.0, -16.7}, 360.0, 0.0}, Case{{90.0, 50.0, 16.7}, 180.0, 180.0},
                        Case{{-90.0, 50.0, 5.0}, 360.0, 0.0}, Case{{40.0, 0.0, 90.0}, 180.0, 180.0}}) {
    CalendarState state;
    state.tracks[4].rise_run = 6, state.tracks[4].set_run = 2;
    const BodyDay d = body_day(state, 4, c.body);
    EXPECT_FALSE(d.ordinary);
    EXPECT_EQ(d.rise, c.rise);
    EXPECT_EQ(d.set, c.set);
    EXPECT_EQ(d.transit, 180.0);
    EXPECT_EQ(state.tracks[4].rise_run, 6);
    EXPECT_EQ(state.tracks[4].set_run, 2);
  }
}

TEST(BodyDay, SiriusComesFromTheCatalogueAndThePlanetsFromTheSky) {
  astro::Observer o;
  o.lat_decimal = 40.0, o.lon_decimal = 26.75;
  astro::Sky sky;
  sky.noon_sidereal_time_h = 7.0;
  sky.ra_deg[0] = 250.0, sky.dec_deg[0] = 20.0;  // the Sun's entry: not Sirius
  sky.ra_deg[5] = 12.5, sky.dec_deg[5] = -3.0;
  const astro::BodyEvents sirius = kClassic.body_events(0, o, sky);
  EXPECT_DOUBLE_EQ(sirius.declination, -16.7);
  EXPECT_DOUBLE_EQ(sirius.transit, 101.0 - 105.0 + 30.0 - 26.75 + 360.0);
  const astro::BodyEvents saturn = kClassic.body_events(5, o, sky);
  EXPECT_EQ(saturn.declination, -3.0);
  EXPECT_DOUBLE_EQ(saturn.transit, 12.5 - 105.0 + 30.0 - 26.75 + 360.0);
}

}  // namespace
}  // namespace velmo::views
