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

}  // namespace
}  // namespace velmo::shell
