#include "shell/startup.h"

#include <gtest/gtest.h>

#include "shell/program_fixture.h"

namespace velmo::shell {
namespace {

TEST(StartUpZone, SummerTimeFromTheLastSundayOfMarchToTheLastSundayOfOctober) {
  struct Case {
    int y, m, d, zone;
  } cases[] = {
      {1996, 3, 31, 3},  {1996, 3, 30, 2},  {1997, 3, 25, 2},  {1997, 3, 30, 3}, {1996, 10, 27, 2},
      {1996, 10, 26, 3}, {1997, 10, 31, 2}, {1997, 4, 1, 3},   {1997, 9, 30, 3}, {1997, 11, 15, 2},
      {1997, 2, 28, 2},  {1997, 1, 1, 2},   {1997, 12, 31, 2}, {1997, 6, 21, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(start_up_zone(c.y, c.m, c.d), c.zone) << c.y << "-" << c.m << "-" << c.d;
}

TEST(StartUp, ObserverAndOptionsTakeTheirStartValues) {
  testing::ProgramFixture f({1996, 7, 14, 21, 5});
  const astro::Observer& o = f.program.model.observer;
  EXPECT_EQ(o.year, 1996);
  EXPECT_EQ(o.month, 7);
  EXPECT_EQ(o.day, 14);
  EXPECT_EQ(o.hour, 21);
  EXPECT_EQ(o.minute, 5);
  EXPECT_EQ(o.zone, 3);
  EXPECT_EQ(o.place_name, "TARTU");
  EXPECT_EQ(o.lat_deg, 58);
  EXPECT_EQ(o.lat_min, 23);
  EXPECT_EQ(o.lon_deg, 26);
  EXPECT_EQ(o.lon_min, 45);
  EXPECT_NEAR(o.lat_decimal, 58.383333, 1e-6);  // recomputed at start-up
  const model::DisplayOptions& d = f.program.model.options;
  EXPECT_TRUE(d.show_planets && d.show_milky_way && d.show_other_bodies && d.show_body_names && d.show_sky_lines);
  EXPECT_FALSE(d.show_constellation_names || d.show_stars_by_day || d.show_planets_by_day);
  EXPECT_EQ(d.star_limit, 4);
  EXPECT_EQ(f.program.model.body_colour.by_body, (std::array<std::uint8_t, 7>{7, 13, 9, 12, 11, 3, 3}));
  EXPECT_EQ(f.program.last_choice, 0);
  // The four menus are built; the help menus start at their first topics, the others at their roots.
  EXPECT_EQ(f.program.main_menu.current_code(), 1);
  EXPECT_EQ(f.program.city_menu.current_code(), 91);
  EXPECT_EQ(f.program.first_help_menu.current_code(), 51);
  EXPECT_EQ(f.program.second_help_menu.current_code(), 61);
  EXPECT_EQ(f.program.main_menu.text_of(11),
            "T\x8E"
            "HED:                    heleduseni 3.5");
  EXPECT_EQ(f.program.title_line.size(), 80u);
  EXPECT_EQ(f.program.title_line.substr(25, 27), "VELMORAATI ja MURSELOKANTIV");
}

// An instant takes the rule's zone for its date in standard time (Greenwich + 2), and the
// observer its clock time in that zone; a clock time of the place is taken as it is.
TEST(StartUp, AnInstantBecomesTheClockTimeOfTheStartUpZone) {
  using platform::ClockReading;
  struct Case {
    ClockReading now;
    model::Moment want;
    int zone;
  } cases[] = {
      {{{2027, 1, 2, 7, 45}, true}, {2027, 1, 2, 9, 45}, 2},
      {{{2027, 7, 1, 12, 0}, true}, {2027, 7, 1, 15, 0}, 3},
      // 30 March 1996 22:30 at Greenwich is already Sunday 31 March at +2: summer time.
      {{{1996, 3, 30, 22, 30}, true}, {1996, 3, 31, 1, 30}, 3},
      {{{1996, 3, 30, 21, 30}, true}, {1996, 3, 30, 23, 30}, 2},
      // 26 October 1996 22:30 at Greenwich is Sunday 27 October at +2: back to +2.
      {{{1996, 10, 26, 22, 30}, true}, {1996, 10, 27, 0, 30}, 2},
      {{{1996, 12, 31, 23, 0}, true}, {1997, 1, 1, 1, 0}, 2},    // over the year
      {{{1900, 2, 28, 23, 0}, true}, {1900, 2, 29, 1, 0}, 2},    // the program's 29 February 1900
      {{{1996, 7, 14, 21, 5}, false}, {1996, 7, 14, 21, 5}, 3},  // the place's own clock time
  };
  for (const Case& c : cases) {
    testing::Harness harness;
    harness.console.set_fixed_clock(c.now);
    Program program(harness.console);
    start_up(program);
    const astro::Observer& o = program.model.observer;
    EXPECT_EQ(model::moment_of(o), c.want) << c.now.time.year << "-" << c.now.time.month << "-" << c.now.time.day << " "
                                           << c.now.time.hour << ":" << c.now.time.minute;
    EXPECT_EQ(o.zone, c.zone) << c.now.time.month << "-" << c.now.time.day;
  }
  // Backwards over a month's end, as an instant typed with an offset is.
  EXPECT_EQ(model::shifted_by_minutes({1993, 3, 1, 1, 0}, -2 * 60), (model::Moment{1993, 2, 28, 23, 0}));
  EXPECT_EQ(model::shifted_by_minutes({1996, 3, 1, 1, 0}, -2 * 60), (model::Moment{1996, 2, 29, 23, 0}));
  EXPECT_EQ(model::shifted_by_minutes({1900, 1, 1, 0, 30}, -60), (model::Moment{1899, 12, 31, 23, 30}));
}

}  // namespace
}  // namespace velmo::shell
