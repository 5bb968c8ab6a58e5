/*
 * Follows the moon's phase from a clock time to painted pixels. A moment becomes a day count, the
 * count becomes an age in days since full moon, folded into 0 up to kLunation, and the age decides
 * which part of the disc is white. Age 0 is therefore full and 15 new, not the other way round.
 * The panel tests draw at a chosen age or at the observer's moment and count pixels of colour 15
 * around logical (250, 30).
 */
#include "views/skymap/moon_phase.h"

#include "astro/moon_phase.h"

#include <gtest/gtest.h>

#include "sky_map_fixture.h"

namespace velmo::views {
namespace {

using astro::days_since_1993;
using astro::kLunation;
using astro::moon_age;

astro::Observer moment(int year, int month, int day, int hour = 0, int minute = 0) {
  astro::Observer o;
  o.year = year, o.month = month, o.day = day, o.hour = hour, o.minute = minute;
  o.zone = 5;  // the clock time is taken as entered
  return o;
}

TEST(MoonAge, DayCountFromTheLastMidnightOf1992) {
  EXPECT_DOUBLE_EQ(days_since_1993(moment(1993, 1, 1)), 1.0);
  EXPECT_DOUBLE_EQ(days_since_1993(moment(1992, 12, 31)), 0.0);
  EXPECT_DOUBLE_EQ(days_since_1993(moment(1992, 12, 30)), -1.0);
  EXPECT_DOUBLE_EQ(days_since_1993(moment(1993, 1, 1, 12, 0)), 1.5);
  // 36 minutes are 36 / 1440 = 0.025 of a day.
  EXPECT_DOUBLE_EQ(days_since_1993(moment(1993, 1, 1, 0, 36)), 1.025);
  EXPECT_DOUBLE_EQ(days_since_1993(moment(1994, 1, 1)), 366.0);
  // Leap years count February 29 as a day, 1900 and 2000 included.
  EXPECT_DOUBLE_EQ(days_since_1993(moment(1996, 3, 1)) - days_since_1993(moment(1996, 2, 28)), 2.0);
  EXPECT_DOUBLE_EQ(days_since_1993(moment(1995, 3, 1)) - days_since_1993(moment(1995, 2, 28)), 1.0);
  EXPECT_DOUBLE_EQ(days_since_1993(moment(1997, 1, 1)) - days_since_1993(moment(1996, 1, 1)), 366.0);
  EXPECT_DOUBLE_EQ(days_since_1993(moment(1901, 1, 1)) - days_since_1993(moment(1900, 1, 1)), 366.0);
  EXPECT_DOUBLE_EQ(days_since_1993(moment(2001, 1, 1)) - days_since_1993(moment(2000, 1, 1)), 366.0);
}

TEST(MoonAge, FullMoonOf8January1993AndTheRangeEverywhere) {
  // 14:39 on day 8 is 8.6104, and full moon is at 8.61, so the age is about 0.0004. A minute
  // earlier it is just under a whole lunation instead.
  const double age = moon_age(moment(1993, 1, 8, 14, 39));
  EXPECT_GE(age, 0.0);
  EXPECT_LT(age, 0.001);
  // One lunation later by the mean month: full again.
  EXPECT_NEAR(moon_age(moment(1993, 2, 7, 3, 23)), 0.0, 0.001);
  // Moments before the reference full moon give a negative difference, which has to be folded
  // upwards into the range; 14:38 on 8 January is the closest such case.
  for (const astro::Observer& o : {moment(1900, 1, 1), moment(1992, 12, 30, 23, 59), moment(2099, 12, 31, 23, 40),
                                   moment(1993, 1, 8, 14, 38), moment(1950, 6, 15, 12, 0)}) {
    const double a = moon_age(o);
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, kLunation);
  }
  // This is day 0, so the difference is -8.61 and one lunation is added.
  EXPECT_NEAR(moon_age(moment(1992, 12, 31)), kLunation - 8.61, 1e-9);
}

// The lit part is what the flood fill paints white inside the disc.
struct Panel {
  test::PixelSet lit;
  int left = 0, right = 0;  // lit pixels left and right of the disc's centre column
};

Panel panel_at_age(double age) {
  test::MapScene s;
  s.clear();
  MapCanvas c = s.canvas();
  draw_moon_phase_at_age(c, age);
  Panel p;
  // The heading and the outline are drawn in colour 7, so colour 15 picks out the lit part alone.
  p.lit = s.pixels(15);
  const int centre = c.dx(250);
  // The comparison adds 0 or 1, so the centre column counts for neither side and an edge running
  // along it can't make a dark half look lit.
  for (const auto& [x, y] : p.lit) (x < centre ? p.left : p.right) += x != centre;
  return p;
}

TEST(MoonPhasePanel, LitPartByAge) {
  // The full disc is the yardstick for the size checks below.
  const int disc = static_cast<int>(panel_at_age(0.0).lit.size());
  EXPECT_GT(disc, 400) << "full: the whole disc";
  // The disc is dark from 14 to 16 with both ends included: 13.9 still lights the left side and
  // 16.1 already the right.
  struct Case {
    double age;
    const char* what;
    bool left, right;
  } cases[] = {
      {0.0, "full", true, true},
      {7.4, "last quarter", true, false},
      {13.9, "thin left crescent", true, false},
      {14.0, "none at 14", false, false},
      {15.0, "new moon", false, false},
      {16.0, "none at 16", false, false},
      {16.1, "thin right crescent", false, true},
      {22.2, "first quarter", false, true},
      {29.5, "nearly full", true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const Panel p = panel_at_age(k.age);
    EXPECT_EQ(p.left > 0, k.left);
    EXPECT_EQ(p.right > 0, k.right);
  }
  // Less than a tenth of the disc, multiplied out to stay in whole numbers.
  EXPECT_LT(panel_at_age(13.9).lit.size() * 10, static_cast<std::size_t>(disc));
  EXPECT_LT(panel_at_age(16.1).lit.size() * 10, static_cast<std::size_t>(disc));
  const std::size_t quarter = panel_at_age(7.4).lit.size();
  // Half the disc, give or take a tenth, since the edge pixels don't split evenly.
  EXPECT_GT(quarter * 10, static_cast<std::size_t>(disc) * 4);
  EXPECT_LT(quarter * 10, static_cast<std::size_t>(disc) * 6);
}

TEST(MoonPhasePanel, WholeDiscLitAtTheFullMoonOf8January1993) {
  test::MapScene s;
  s.at(1993, 1, 8, 14, 39);
  s.clear();
  MapCanvas c = s.canvas();
  draw_moon_phase(c);
  const int cx = c.dx(250), cy = c.dy(30);
  // Radius 11 (121 squared) stays inside the grey outline at 13, so each pixel visited must be
  // white.
  for (int y = cy - 11; y <= cy + 11; ++y)
    for (int x = cx - 11; x <= cx + 11; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 121) {
        ASSERT_EQ(s.surface().get_pixel(x, y), 15) << x << "," << y;
      }
}

TEST(MoonPhasePanel, HeadingAndDiscInLightGrey) {
  test::MapScene s;
  s.clear();
  MapCanvas c = s.canvas();
  // The heading is compared in the header style, so the canvas is given that style before the
  // panel is drawn.
  c.header_style();
  draw_moon_phase(c);
  EXPECT_TRUE(test::shows_text(s.surface(), test::header_style_of(s.ls), c.dx(220), c.dy(5), "KUU FAAS:", 7));
  // The outline is probed 13 units above and left of the centre, with centre and radius rounded
  // separately.
  EXPECT_EQ(s.surface().get_pixel(c.dx(250), c.dy(30) - c.dy(13)), 7);
  EXPECT_EQ(s.surface().get_pixel(c.dx(250) - c.dx(13), c.dy(30)), 7);
}

}  // namespace
}  // namespace velmo::views
