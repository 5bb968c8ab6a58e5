/*
 * Exercises the texts that entry fields start with and the checks that read such texts back.
 * Templates format an Observer's date, time, angles and zone at fixed width; the checks turn text
 * into typed entries or refuse it, and the last test sends each template through its check. An
 * angle is held twice, as signed degrees and minutes and as decimal degrees, so the tests set both
 * together.
 */
#include "dialogs/entries.h"

#include <gtest/gtest.h>

#include "astro/calendar.h"
#include "astro/text_helpers.h"
#include "astro/time_base.h"

namespace velmo::dialogs {
namespace {

// The value a check accepted, or nothing.
template <class T>
std::optional<T> accepted(const Checked<T>& c) {
  // Turning a refusal into an empty optional lets one comparison cover both outcomes, without
  // dereferencing a failed result.
  return c ? std::optional<T>(*c) : std::nullopt;
}

// Minutes carry the same sign as the degrees, because the decimal value is their plain sum. -33
// and -52 give about -33.87, while -33 and +52 would give about -32.13.
astro::Observer observer_at(int day, int month, int year, int hour, int minute, int lat_deg, int lat_min, int lon_deg,
                            int lon_min) {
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
  // 0xF8 is the degree sign in CP437. The literal is split after it because a hex escape would
  // otherwise take in the digits that follow.
  EXPECT_EQ(latitude_template(tartu),
            "+58\xF8"
            "23'");
  EXPECT_EQ(longitude_template(tartu),
            "+026\xF8"
            "45'");
  EXPECT_EQ(year_template(tartu), "1997");

  const astro::Observer south_west = observer_at(31, 12, 2099, 23, 59, -33, -52, -118, -7);
  EXPECT_EQ(date_template(south_west), "31.12.2099");
  EXPECT_EQ(time_template(south_west), "23.59");
  EXPECT_EQ(latitude_template(south_west),
            "-33\xF8"
            "52'");
  EXPECT_EQ(longitude_template(south_west),
            "-118\xF8"
            "07'");

  // Below one degree the sign lives in the minutes only.
  const astro::Observer near_zero = observer_at(1, 1, 1900, 0, 0, 0, -30, 0, -30);
  // An int has no negative zero, so the degrees alone could not produce this minus sign.
  EXPECT_EQ(latitude_template(near_zero),
            "-00\xF8"
            "30'");
  EXPECT_EQ(longitude_template(near_zero),
            "-000\xF8"
            "30'");

  // The sign is passed separately and the number's own minus is not printed again: -5 gives "-05".
  EXPECT_EQ(zone_template('-', -5), "-05");
  EXPECT_EQ(zone_template('+', 0), "+00");
  EXPECT_EQ(zone_template('+', 12), "+12");
}

// A zone is 15 degrees wide, so 7°30' is exactly half and gives 1, while 7°29' gives 0. Adding a
// half and rounding down would turn -7°30' into 0 instead of -1.
TEST(DialogTemplates, ZoneProposalRoundsHalvesAwayFromZero) {
  struct Case {
    AngleEntry lon;
    int zone;
  } cases[] = {
      {{-74, 0}, -5}, {{7, 30}, 1},   {{-7, -30}, -1},  {{7, 29}, 0},       {{26, 45}, 2},
      {{0, -30}, 0},  {{180, 0}, 12}, {{-180, 0}, -12}, {{-172, -30}, -12}, {{22, 30}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(proposed_zone(c.lon), c.zone) << c.lon.deg << " " << c.lon.min;
}

// Every state the observer can hold passes the checks of the template it is offered, so
// Enter on an unchanged field always keeps the stored values.
TEST(DialogTemplates, EveryOfferedTemplatePassesItsOwnCheck) {
  astro::Observer o;
  // Covers each date of the range, including 29 February in 2000 and its absence in 1900.
  // Assertions end the test at the first failure, which keeps over 73,000 dates from flooding the
  // output.
  for (int year = 1900; year <= 2099; ++year)
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= astro::days_in_month(month, year); ++day) {
        o.day = day, o.month = month, o.year = year;
        const Checked<DateEntry> date = check_date(date_template(o));
        ASSERT_EQ(accepted(date), (DateEntry{day, month, year})) << date_template(o);
        ASSERT_EQ(accepted(check_year(year_template(o))), year);
      }
  for (int hour = 0; hour <= 23; ++hour)
    for (int minute = 0; minute <= 59; ++minute) {
      o.hour = hour, o.minute = minute;
      ASSERT_EQ(accepted(check_time(time_template(o))), (TimeEntry{hour, minute})) << time_template(o);
    }
  for (int zone = -12; zone <= 12; ++zone)
    ASSERT_EQ(accepted(check_zone(zone_template(astro::sign_char(zone), zone))), zone);
  for (int deg = -180; deg <= 180; ++deg)
    for (int min = 0; min <= 59; ++min) {
      // 180 degrees is the limit on both sides and is valid only with zero minutes.
      if ((deg == -180 || deg == 180) && min != 0) continue;
      // Zero degrees takes positive minutes here; the negative angles below one degree come from
      // the second entry.
      const AngleEntry lon{deg, deg < 0 ? -min : min};
      const AngleEntry lon_below_one{0, -min};  // -0°mm': the sign is in the minutes
      for (const AngleEntry& a : {lon, lon_below_one}) {
        o.lon_deg = a.deg, o.lon_min = a.min, o.lon_decimal = a.deg + a.min / 60.0;
        ASSERT_EQ(accepted(check_longitude(longitude_template(o))), a) << longitude_template(o);
        // The same angle serves as a latitude when it fits: 90°00' is tried, 90°01' is skipped.
        if (a.deg < -90 || a.deg > 90 || ((a.deg == -90 || a.deg == 90) && a.min != 0)) continue;
        o.lat_deg = a.deg, o.lat_min = a.min, o.lat_decimal = o.lon_decimal;
        ASSERT_EQ(accepted(check_latitude(latitude_template(o))), a) << latitude_template(o);
      }
    }
}

}  // namespace
}  // namespace velmo::dialogs
