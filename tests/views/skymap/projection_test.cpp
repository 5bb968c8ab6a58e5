#include "views/skymap/projection.h"

#include <cmath>

#include <gtest/gtest.h>

#include "astro/angles.h"

namespace velmo::views {
namespace {

constexpr double kTol = 1e-9;

TEST(ProjectToMap, PointAtTheZenithIsTheCentre) {
  const MapPoint p = project_to_map(123.0, 58.4, 58.4, 123.0);
  EXPECT_DOUBLE_EQ(p.altitude, 90.0);
  EXPECT_EQ(p.x, 400.0);
  EXPECT_EQ(p.y, 220.0);
}

// sin^2 + cos^2 comes out a little above 1 at some latitudes: that is the zenith too.
TEST(ProjectToMap, SineRoundedPastOneIsTheZenith) {
  int over_one = 0;
  for (int tenth = -899; tenth <= 899; ++tenth) {
    const double lat = tenth / 10.0;
    const double s = astro::sin_deg(lat) * astro::sin_deg(lat) + astro::cos_deg(lat) * astro::cos_deg(lat);
    if (s > 1.0) ++over_one;
    const MapPoint p = project_to_map(40.0, lat, lat, 40.0);
    if (s >= 1.0) {
      ASSERT_EQ(p.altitude, 90.0) << lat;
      ASSERT_EQ(p.x, 400.0) << lat;
      ASSERT_EQ(p.y, 220.0) << lat;
    } else {  // just short of 1: a hair off the centre, never undefined
      ASSERT_NEAR(p.altitude, 90.0, 1e-5) << lat;
      ASSERT_NEAR(p.x, 400.0, 1e-5) << lat;
      ASSERT_NEAR(p.y, 220.0, 1e-5) << lat;
    }
  }
  EXPECT_GT(over_one, 0) << "no latitude rounds past 1: the case is not exercised";
}

TEST(ProjectToMap, BelowTheHorizonOnlyTheAltitude) {
  const MapPoint p = project_to_map(0.0, -80.0, 58.4, 0.0);
  EXPECT_LT(p.altitude, 0.0);
  EXPECT_FALSE(p.above_or_on_horizon());
  EXPECT_EQ(p.x, 0.0);
  EXPECT_EQ(p.y, 0.0);
}

// Compass directions of the map at Tartu: north up, east left, south down, west right,
// and the distance from the centre linear in zenith distance.
TEST(ProjectToMap, DirectionsAndEquidistance) {
  struct Case {
    const char* what;
    double ra, dec;  // with the sidereal time 100
    double az;
  } cases[] = {
      {"on the meridian south", 100, 10, 180},
      {"on the meridian north beyond the pole", 280, 70, 0},
      {"rising in the east", 190, 0, 90},
      {"setting in the west", 10, 0, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const MapPoint p = project_to_map(c.ra, c.dec, 58.4, 100);
    EXPECT_NEAR(p.azimuth, c.az, 1e-5);
    const double r = 200 - p.altitude * 200 / 90;
    EXPECT_NEAR(std::hypot(p.x - 400, p.y - 220), r, kTol);
    EXPECT_NEAR(p.x, 400 + r * std::cos((c.az + 90) * astro::kPi / 180), 1e-4);
    EXPECT_NEAR(p.y, 220 - r * std::sin((c.az + 90) * astro::kPi / 180), 1e-4);
  }
  // Altitude 30 lands on the 30-degree circle of the frame.
  const MapPoint p = project_to_map(100, 58.4 - 60, 58.4, 100);
  EXPECT_NEAR(p.altitude, 30, 1e-9);
  EXPECT_NEAR(p.y - 220, 133.333333333, 1e-6);
}

TEST(ProjectToMap, EastAndWestOfTheMeridianMirror) {
  const MapPoint east = project_to_map(100 + 40, 20, 58.4, 100);  // hour angle 320
  const MapPoint west = project_to_map(100 - 40, 20, 58.4, 100);  // hour angle 40
  EXPECT_LT(east.x, 400);
  EXPECT_GT(west.x, 400);
  EXPECT_NEAR(east.x - 400, 400 - west.x, 1e-9);
  EXPECT_NEAR(east.y, west.y, 1e-9);
  EXPECT_NEAR(east.azimuth + west.azimuth, 360, 1e-9);
}

// At the poles the azimuth follows the hour angle: at +90 hour angle 0 is
// straight below the centre and 90 to the right; at -90 it is mirrored.
TEST(ProjectToMap, AtThePoles) {
  struct Case {
    double lat, hour_angle, az;
  } cases[] = {
      {90, 0, 180}, {90, 90, 270}, {90, 180, 360}, {90, 270, 90}, {-90, 0, 180}, {-90, 90, 90}, {-90, 270, 270},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lat " << c.lat << " h " << c.hour_angle);
    const double lst = 200;
    const double dec = c.lat > 0 ? 30 : -30;
    const MapPoint p = project_to_map(lst - c.hour_angle, dec, c.lat, lst);
    EXPECT_NEAR(p.altitude, 30, 1e-9);
    EXPECT_NEAR(p.azimuth, c.az, 1e-9);
  }
  const MapPoint below = project_to_map(200, 30, 90, 200);
  EXPECT_NEAR(below.x, 400, 1e-9);
  EXPECT_NEAR(below.y, 220 + 200 - 30 * 200.0 / 90, 1e-9);
  const MapPoint right = project_to_map(110, 30, 90, 200);
  EXPECT_NEAR(right.x, 400 + 200 - 30 * 200.0 / 90, 1e-9);
  EXPECT_NEAR(right.y, 220, 1e-9);
}

TEST(ProjectToMap, HorizonPointAtAnAzimuth) {
  double x = 0, y = 0;
  horizon_point(0, x, y);
  EXPECT_NEAR(x, 400, kTol);
  EXPECT_NEAR(y, 20, kTol);
  horizon_point(90, x, y);
  EXPECT_NEAR(x, 200, kTol);
  EXPECT_NEAR(y, 220, kTol);
}

}  // namespace
}  // namespace velmo::views
