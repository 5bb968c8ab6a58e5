// Whole sky calendar charts compared pixel for pixel with tests/golden/calendar_*.png.
#include <string>

#include <gtest/gtest.h>

#include "support/golden.h"
#include "views/calendar/calendar_fixture.h"

namespace velmo::testing {
namespace {

struct Scene {
  const char* golden;
  Place place;
  int year;
  platform::GraphicsMode mode = platform::GraphicsMode::vga;
  bool by_day = false;
};

const Scene scenes[] = {
    {"calendar_tartu_1993", tartu, 1993},
    // Midnight sun from April to August, polar night from November to February.
    {"calendar_longyearbyen_1994", {"LONGYEARBYEN", 78, 13, 15, 38, 1}, 1994},
    // Southern and western: June's long nights, "ll" and "lp", labels in zone -3.
    {"calendar_buenos_aires_1996", {"BUENOS AIRES", -34, -36, -58, -27, -3}, 1996},
    // Only the sign of a declination counts: bodies drawn as lines across the chart.
    {"calendar_north_pole_1993", {"P\x93HJAPOOLUS", 90, 0, 0, 0, 0}, 1993},
    {"calendar_tartu_by_day_1993", tartu, 1993, platform::GraphicsMode::vga, true},
    {"calendar_tartu_ega_1993", tartu, 1993, platform::GraphicsMode::ega},
    {"calendar_tartu_herc_1993", tartu, 1993, platform::GraphicsMode::herc},
};

TEST(CalendarGolden, WholeChartsMatchTheirPictures) {
  for (const Scene& s : scenes) {
    SCOPED_TRACE(s.golden);
    CalendarFixture f(s.mode);
    f.set_place(s.place);
    f.program.model.options.show_stars_by_day = s.by_day;
    f.program.model.options.show_planets_by_day = s.by_day;
    ASSERT_EQ(f.run(s.year, "Esc"), -1);
    ASSERT_EQ(f.device.idle_frames.size(), 1u);
    EXPECT_TRUE(matches_golden(f.chart(), s.golden));
  }
}

}  // namespace
}  // namespace velmo::testing
