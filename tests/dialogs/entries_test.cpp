#include "dialogs/entries.h"

#include <gtest/gtest.h>

#include "astro/time_base.h"

namespace velmo::dialogs {
namespace {

astro::Observer observer_at(int day, int month, int year, int hour, int minute, int lat_deg, int lat_min,
                            int lon_deg, int lon_min) {
  astro::Observer o;
  o.day = day, o.month = month, o.year = year, o.hour = hour, o.minute = minute;
  o.lat_deg = lat_deg, o.lat_min = lat_min, o.lon_deg = lon_deg, o.lon_min = lon_min;
  o.lat_decimal = lat_deg + lat_min / 60.0;
  o.lon_decimal = lon_deg + lon_min / 60.0;
  return o;
}

TEST(DialogTemplates, FixedWidthFieldsWithTheSignOfTheDecimalAngle) {
  const astro::Observer tartu = observer_at(5, 3, 1997, 9, 5, 58, 23, 26, 45);
  EXPECT_EQ(date_template(tartu), "05.03.1997");
  EXPECT_EQ(time_template(tartu), "09.05");
  EXPECT_EQ(latitude_template(tartu), "+58\xF8" "23'");
  EXPECT_EQ(longitude_template(tartu), "+026\xF8" "45'");
  EXPECT_EQ(year_template(tartu), "1997");

  const astro::Observer south_west = observer_at(31, 12, 2099, 23, 59, -33, -52, -118, -7);
  EXPECT_EQ(date_template(south_west), "31.12.2099");
  EXPECT_EQ(time_template(south_west), "23.59");
  EXPECT_EQ(latitude_template(south_west), "-33\xF8" "52'");
  EXPECT_EQ(longitude_template(south_west), "-118\xF8" "07'");

  // Below one degree the sign lives in the minutes only.
  const astro::Observer near_zero = observer_at(1, 1, 1900, 0, 0, 0, -30, 0, -30);
  EXPECT_EQ(latitude_template(near_zero), "-00\xF8" "30'");
  EXPECT_EQ(longitude_template(near_zero), "-000\xF8" "30'");

  EXPECT_EQ(zone_template('-', -5), "-05");
  EXPECT_EQ(zone_template('+', 0), "+00");
  EXPECT_EQ(zone_template('+', 12), "+12");
}

TEST(DialogTemplates, ZoneProposalRoundsHalvesAwayFromZero) {
  struct Case {
    AngleEntry lon;
    int zone;
  } cases[] = {
      {{-74, 0}, -5}, {{7, 30}, 1}, {{-7, -30}, -1}, {{7, 29}, 0}, {{26, 45}, 2},
      {{0, -30}, 0},  {{180, 0}, 12}, {{-180, 0}, -12}, {{-172, -30}, -12}, {{22, 30}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(proposed_zone(c.lon), c.zone) << c.lon.deg << " " << c.lon.min;
}

}  // namespace
}  // namespace velmo::dialogs
