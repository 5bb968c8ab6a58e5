#include "views/tables/rise_set.h"

#include <string>

#include <gtest/gtest.h>

#include "astro/angles.h"

namespace velmo::views {
namespace {

using astro::RiseSetPlace;

// The classic model's field and rows, as the tables view writes them.
std::string rise_set_field(const RiseSetPlace& place, double ra, double dec, int zone) {
  return rise_set_text(astro::classic_rise_set(place, ra, dec, zone));
}
std::string classic_body_row(const std::string& label, double ra, double dec, const RiseSetPlace& place, int zone) {
  return body_row(label, ra, dec, astro::classic_rise_set(place, ra, dec, zone));
}
std::string classic_star_row(const std::string& label, double ra, double dec, const RiseSetPlace& place, int zone) {
  return star_row(label, ra, dec, astro::classic_rise_set(place, ra, dec, zone));
}

constexpr RiseSetPlace kTartu{58.0 + 23.0 / 60.0, 26.75, -0.068657};

TEST(RiseSetText, DeclinationIsSignAndWholeDegreesInTwoColumns) {
  struct Case {
    double dec;
    const char* text;
  } cases[] = {
      {-0.3, "- 0"},  {5.3, "+ 5"},   {0.0, "+ 0"}, {-7.4, "- 7"}, {14.5, "+15"},
      {-14.2, "-14"}, {-52.7, "-53"}, {9.5, "+10"}, {89.2, "+89"}, {-90.0, "-90"},
  };
  for (const Case& c : cases) EXPECT_EQ(declination_text(c.dec), c.text) << c.dec;
}

TEST(RiseSetText, EveryWholeMinuteOfRightAscensionPrintsAsItself) {
  // The catalogue holds right ascensions in quarter degrees: one minute of time each.
  for (int i = 0; i < 1440; ++i) {
    const double ra = i * 0.25;
    std::string want(2, '0');
    want[0] = static_cast<char>('0' + i / 60 / 10);
    want[1] = static_cast<char>('0' + i / 60 % 10);
    want += "h";
    want += static_cast<char>('0' + i % 60 / 10);
    want += static_cast<char>('0' + i % 60 % 10);
    want += "m   ";
    ASSERT_EQ(right_ascension_text(ra, false), want) << ra;
  }
  EXPECT_EQ(right_ascension_text(101.0, false), "06h44m   ");  // Sirius
}

TEST(RiseSetText, BodyRightAscensionMinutesGoToTensAndNeverTo60) {
  struct Case {
    double ra;
    const char* text;
  } cases[] = {
      {0.0, "00h00m   "},          {1.0, "00h00m   "},
      {1.25, "00h10m   "},         {342.5, "22h50m   "},
      {359.25, "23h50m   "},       {359.9, "23h50m   "},
      {105.0, "07h00m   "},        {191.0, "12h40m   "},
      {359.99999999, "23h50m   "}, {359.9999999999999, "23h50m   "},
  };
  for (const Case& c : cases) EXPECT_EQ(right_ascension_text(c.ra, true), c.text) << c.ra;
}

TEST(RiseSetText, RightAscensionJustBelow360StaysInTheLastMinute) {
  // The whole-minute tolerance must not carry a value of the last minute over to 24h.
  for (double ra : {359.75, 359.99999999, 359.9999999999999})
    EXPECT_EQ(right_ascension_text(ra, false), "23h59m   ") << ra;
}

TEST(RiseSetField, OnTheEquatorEveryBodyIsUpTwelveHoursAroundItsTransit) {
  // phi = 0: x = 0, half arc 90 deg; transit at ra - 15 S + 15 Z - lon + 180 (degrees of clock time).
  const RiseSetPlace equator{0.0, 0.0, 0.0};
  EXPECT_EQ(rise_set_field(equator, 3.0, 20.0, 0), "06.10  18.10   ");     // transit 12h12m
  EXPECT_EQ(rise_set_field(equator, 3.0, 20.0, 3), "09.10  21.10   ");     // the zone shifts the clock
  EXPECT_EQ(rise_set_field(equator, 183.0, -20.0, 0), "18.10  06.10   ");  // transit 0h12m: set before rise
  const RiseSetPlace east{0.0, 15.0, 1.0};  // an hour of noon sidereal time and an hour of longitude
  EXPECT_EQ(rise_set_field(east, 63.0, 0.0, 0), "08.10  20.10   ");  // transit 14h12m
}

TEST(RiseSetField, Minutes55To59AreWrittenAs50OfTheSameHour) {
  // Transit at 89.25 deg: rising at 359.25 deg = 23h57m, setting at 179.25 deg = 11h57m.
  const RiseSetPlace equator{0.0, 0.0, 0.0};
  EXPECT_EQ(rise_set_field(equator, 269.25, 0.0, 0), "23.50  11.50   ");
}

TEST(RiseSetField, AnEventAtAWholeTurnIsWrittenAsMidnightNot24) {
  // On the equator x = 0 and the half arc is 90 deg: transit at 270 deg sets at 360 deg.
  const RiseSetPlace equator{0.0, 0.0, 0.0};
  EXPECT_EQ(rise_set_field(equator, 90.0, 0.0, 0), "12.00  00.00   ");
  EXPECT_EQ(rise_set_field(equator, 270.0, 0.0, 0), "00.00  12.00   ");
}

TEST(RiseSetField, SunAtTheEquinoxInTartu) {
  EXPECT_EQ(rise_set_field(kTartu, 0.0, 0.0, 2), "06.20  18.20   ");
  EXPECT_EQ(rise_set_field(kTartu, 0.0, 0.0, 3), "07.20  19.20   ");
}

TEST(RiseSetField, CircumpolarAndNeverRisingFromTheProductOfTangents) {
  // Tartu: a star sets when |dec| < 90 - 58.38 = 31.6 deg.
  EXPECT_EQ(rise_set_field(kTartu, 279.0, 38.8, 2), kNeverSets);    // Vega
  EXPECT_EQ(rise_set_field(kTartu, 78.75, 46.0, 2), kNeverSets);    // Capella
  EXPECT_EQ(rise_set_field(kTartu, 95.75, -52.7, 2), kNeverRises);  // Canopus
  EXPECT_EQ(rise_set_field(kTartu, 219.5, -60.7, 2), kNeverRises);  // alfa Centauri
  EXPECT_NE(rise_set_field(kTartu, 0.0, 31.5, 2), kNeverSets);
  EXPECT_EQ(rise_set_field(kTartu, 0.0, 31.7, 2), kNeverSets);
  EXPECT_EQ(rise_set_field(kTartu, 0.0, -31.7, 2), kNeverRises);
  // Southern observer: the roles change sides.
  const RiseSetPlace south{-33.0 - 52.0 / 60.0, 151.2, 0.0};
  EXPECT_EQ(rise_set_field(south, 219.5, -60.7, 10), kNeverSets);
  EXPECT_EQ(rise_set_field(south, 279.0, 60.0, 10), kNeverRises);
}

TEST(RiseSetField, TouchingTheHorizonAtLowerCulminationNeverSets) {
  // tan 84 deg * tan 6 deg is exactly 1 in double: the body grazes the north point.
  ASSERT_EQ(astro::tan_deg(84.0) * astro::tan_deg(6.0), 1.0);
  ASSERT_EQ(astro::tan_deg(84.0) * astro::tan_deg(-6.0), -1.0);
  const RiseSetPlace far_north{84.0, 0.0, 0.0};
  EXPECT_EQ(rise_set_field(far_north, 0.0, 6.0, 0), kNeverSets);
  EXPECT_EQ(rise_set_field(far_north, 0.0, -6.0, 0), kNeverRises);  // grazes at upper culmination
}

TEST(RiseSetField, AtThePolesOnlyTheSignOfTheDeclinationCounts) {
  const double decs[] = {0.0, 0.05, 5.3, 46.0, 89.9, -0.05, -0.3, -16.7, -60.7, -89.9};
  for (double dec : decs) {
    const bool north_half = dec >= 0.0;
    EXPECT_EQ(rise_set_field({90.0, 26.75, 0.5}, 101.0, dec, 2), north_half ? kNeverSets : kNeverRises) << dec;
    EXPECT_EQ(rise_set_field({-90.0, 0.0, 0.5}, 101.0, dec, 0), north_half ? kNeverRises : kNeverSets) << dec;
  }
  // A body at a celestial pole, seen from an ordinary latitude.
  EXPECT_EQ(rise_set_field(kTartu, 0.0, 90.0, 2), kNeverSets);
  EXPECT_EQ(rise_set_field(kTartu, 0.0, -90.0, 2), kNeverRises);
}

TEST(RiseSetRow, BodyAndStarRowsHaveTheirWidthsAndColumns) {
  const std::string body = classic_body_row("P\x8EIKE   ", 0.0, 0.0, kTartu, 2);
  EXPECT_EQ(body, "  P\x8EIKE      00h00m   + 0\xF8     06.20  18.20   ");
  EXPECT_EQ(body.size(), 46u);
  const std::string star = classic_star_row("SIRIUS         Suur peni ", 101.0, -16.7, kTartu, 2);
  EXPECT_EQ(star, "  SIRIUS         Suur peni   06h44m   -17\xF8    14.50  23.00   ");
  EXPECT_EQ(star.size(), 61u);
  const std::string never = classic_star_row("VEGA           L\x81\x81ra     ", 279.0, 38.8, kTartu, 2);
  EXPECT_EQ(never, "  VEGA           L\x81\x81ra       18h36m   +39\xF8      Ei looju     ");
}

// A star's times are clock times of the observer's zone, as a body's are: summer time and a
// zone away from the meridian's (Paris in zone +1 at 2.5 degrees east) move them alike.
TEST(RiseSetRow, StarsAndBodiesTakeTheObserversZone) {
  for (int zone : {2, 3})
    EXPECT_EQ(classic_star_row("SIRIUS         Suur peni ", 101.0, -16.7, kTartu, zone).substr(46),
              classic_body_row("MERKUUR ", 101.0, -16.7, kTartu, zone).substr(31))
        << zone;
  EXPECT_EQ(classic_star_row("SIRIUS         Suur peni ", 101.0, -16.7, kTartu, 3).substr(46), "15.50  00.00   ");
  // Mirrored longitude in zone -2: 15 Z - lon goes from +3.25 to -3.25 deg, 26 minutes earlier.
  const RiseSetPlace west{kTartu.lat_deg, -26.75, kTartu.noon_sidereal_time_h};
  EXPECT_EQ(classic_star_row("SIRIUS         Suur peni ", 101.0, -16.7, west, -2).substr(46), "14.30  22.40   ");
}

}  // namespace
}  // namespace velmo::views
