// Orbit model, the Sun and the planets against the model's own figures.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/observer.h"
#include "astro/orbit.h"
#include "astro/planets.h"
#include "astro/sky.h"
#include "astro/time_base.h"

namespace velmo::astro {
namespace {

// Gives a Sky made afresh for one moment. The day count must be set before compute_sun, which
// receives nothing but the Sky and so has to find the moment in it. Without planets, entries 1 to
// 5 stay as a new Sky has them, so such a result is good for the Sun's fields only.
Sky sky_at(double day_count, bool with_planets) {
  Sky sky;
  sky.day_count = day_count;
  compute_sun(sky);
  if (with_planets) {
    for (int i = 1; i <= kPlanetCount; ++i) compute_planet(i, sky);
  }
  return sky;
}

TEST(Orbit, EarthAtDayCountZero) {
  const OrbitSolution s = solve_orbit(earth_elements(), 0.0);
  // Each tolerance below is half a unit of the last decimal given: seven decimals allow 0.5e-7,
  // the three of the mean anomaly 0.5e-3.
  EXPECT_NEAR(s.argument_of_perihelion, 52.51, 1e-9);
  EXPECT_NEAR(s.mean_motion, 0.9856092, 0.5e-7);
  EXPECT_NEAR(s.mean_anomaly, 357.024, 0.5e-3);
  EXPECT_NEAR(s.kepler.eccentric_anomaly, 6.2303615, 0.5e-7);
  EXPECT_NEAR(s.x_orbit, 0.9818851, 0.5e-7);
  EXPECT_NEAR(s.y_orbit, -0.0527919, 0.5e-7);
  // The Sun stands opposite this vector as seen from the Earth: the direction (0.1611477,
  // -0.8898934, -0.3860136) has right ascension 280.264 and declination -23.114, the Sun's case at
  // day 0 in SunAndPlanetPositions.
  EXPECT_NEAR(s.position.x, -0.1611477, 0.5e-7);
  EXPECT_NEAR(s.position.y, 0.8898934, 0.5e-7);
  EXPECT_NEAR(s.position.z, 0.3860136, 0.5e-7);
}

TEST(Orbit, EarthOn21March1993) {
  const OrbitSolution s = solve_orbit(earth_elements(), 6654.5);
  // The anomaly is reduced to one turn: 357.024 + 6654.5 * 0.9856092 = 6915.760, less 19 * 360 =
  // 6840, leaves 75.760.
  EXPECT_NEAR(s.mean_anomaly, 75.7601, 0.5e-4);
  // The first estimate and the final value differ by only 2.1e-6 here, so a tolerance of 0.5e-7 is
  // needed to tell them apart.
  EXPECT_NEAR(s.kepler.first, 1.3385372, 0.5e-7);
  EXPECT_NEAR(s.kepler.eccentric_anomaly, 1.3385351, 0.5e-7);
  const Sky sky = sky_at(6654.5, false);
  // These agree with the Sun's case at 6654.5 further down: 0.0021774 / 0.9961486 is the tangent
  // of 0.1252 degrees.
  EXPECT_NEAR(sky.sun_x, 0.9961486, 0.5e-7);
  EXPECT_NEAR(sky.sun_y, 0.0021774, 0.5e-7);
  EXPECT_NEAR(sky.sun_z, 0.0009445, 0.5e-7);
}

TEST(Orbit, MercuryAtDayCountZero) {
  const OrbitSolution s = solve_orbit(planet_elements(1), 0.0);
  EXPECT_NEAR(s.argument_of_perihelion, 29.031, 1e-9);
  EXPECT_NEAR(s.mean_motion, 4.092318, 0.5e-6);
  EXPECT_NEAR(s.mean_anomaly, 243.597, 0.5e-3);
  // Mercury's first estimate is 0.0023 away from the final value, about a thousand times the
  // Earth's gap on 21 March 1993, so this case leans much harder on the refinement.
  EXPECT_NEAR(s.kepler.first, 4.082820, 0.5e-6);
  EXPECT_NEAR(s.kepler.eccentric_anomaly, 4.085088, 0.5e-6);
  EXPECT_NEAR(s.position.x, 0.227935, 0.5e-6);
  EXPECT_NEAR(s.position.y, -0.315162, 0.5e-6);
  EXPECT_NEAR(s.position.z, -0.192146, 0.5e-6);
}

// Right ascension and declination of the Sun (0) and the planets (1..5), degrees.
struct BodyCase {
  double day_count;
  int body;
  double ra, dec;
};

TEST(Orbit, SunAndPlanetPositions) {
  // Day 0.0 is 1 January 1975 00:00, 6654.5 is 21 March 1993 12:00 and 9131.5 is 1 January 2000
  // 12:00.
  const BodyCase cases[] = {
      {0.0, 0, 280.2643, -23.1144},    {6654.5, 0, 0.1252, 0.0543},     {9131.5, 0, 280.3652, -23.1078},
      {0.0, 1, 287.8940, -24.5400},    {0.0, 2, 294.8001, -22.7312},    {0.0, 3, 253.2734, -22.7590},
      {0.0, 4, 344.8718, -7.7201},     {0.0, 5, 107.6294, 22.0120},     {6654.5, 1, 341.2508, -6.5608},
      {6654.5, 2, 13.2133, 14.4560},   {6654.5, 3, 105.8556, 25.4420},  {6654.5, 4, 190.3380, -2.7225},
      {6654.5, 5, 327.8732, -14.3424}, {9131.5, 1, 270.8105, -24.3875}, {9131.5, 2, 238.9480, -18.2616},
      {9131.5, 3, 329.8454, -13.4387}, {9131.5, 4, 23.6164, 8.5001},    {9131.5, 5, 38.3673, 12.0646},
  };
  // The figures are given to four decimals.
  constexpr double tolerance = 0.5e-4;
  // The largest error goes into the test report and is not itself checked. Plain differences serve
  // because the right ascension nearest the 0/360 wrap is 0.1252, far outside the tolerance.
  double worst = 0.0;
  for (const BodyCase& c : cases) {
    const Sky sky = sky_at(c.day_count, true);
    const auto b = static_cast<std::size_t>(c.body);
    EXPECT_NEAR(sky.ra_deg[b], c.ra, tolerance) << "body " << c.body << " at " << c.day_count;
    EXPECT_NEAR(sky.dec_deg[b], c.dec, tolerance) << "body " << c.body << " at " << c.day_count;
    worst = std::max({worst, std::abs(sky.ra_deg[b] - c.ra), std::abs(sky.dec_deg[b] - c.dec)});
  }
  RecordProperty("worst_error_deg", std::to_string(worst));
}

TEST(Orbit, RecomputationGivesTheSamePositions) {
  // 1 January 2000 12:00 on the observer's clock is day_count 9131.5.
  Observer obs;
  // From 1 January 1975, 25 years give 25 * 365 + 6 leap days = 9131 days, and noon adds 0.5. The
  // zone is left alone because the day count follows the clock as it reads.
  obs.year = 2000;
  obs.month = 1;
  obs.day = 1;
  obs.hour = 12;
  obs.minute = 0;
  Sky sky;
  recompute_positions(obs, sky, true);
  // A wrong moment ends the test here, since the positions below hold for this one only.
  ASSERT_DOUBLE_EQ(sky.day_count, 9131.5);
  EXPECT_NEAR(sky.ra_deg[1], 270.8105, 0.5e-4);
  EXPECT_NEAR(sky.dec_deg[5], 12.0646, 0.5e-4);
  EXPECT_NEAR(sky.ra_deg[0], 280.3652, 0.5e-4);
}

TEST(Orbit, RaDecQuadrantsAndAxes) {
  struct Case {
    double x, y, z;
    double ra_low, ra_high;  // ra in [low, high)
    double dec;
  };
  const Case cases[] = {
      {1.0, 1.0, 0.0, 0.0, 90.0, 0.0},           {-1.0, 1.0, 0.0, 90.0, 180.0, 0.0},
      {-1.0, -1.0, 0.0, 180.0, 270.0, 0.0},      {1.0, -1.0, 0.0, 270.0, 360.0, 0.0},
      {1.0, -1e-17, 0.0, 0.0, 360.0, 0.0},  // a hair below 0 h must not come out as 360
      {-1.0, 0.0, 1.0, 180.0, 180.000001, 45.0},
  };
  for (const Case& c : cases) {
    const RaDec r = ra_dec_of(c.x, c.y, c.z);
    EXPECT_GE(r.ra, c.ra_low) << c.x << "," << c.y;
    // For y = -1e-17 the angle is about -5.7e-16 degrees. Adding 360 to that rounds to exactly
    // 360.0 in a double, which the open upper bound rejects.
    EXPECT_LT(r.ra, c.ra_high) << c.x << "," << c.y;
    EXPECT_NEAR(r.dec, c.dec, 1e-9) << c.x << "," << c.y;
  }
  // X = 0: the limit by the sign of Y; the pole: declination +-90.
  EXPECT_DOUBLE_EQ(ra_dec_of(0.0, 2.0, 1.0).ra, 90.0);
  EXPECT_DOUBLE_EQ(ra_dec_of(0.0, -2.0, 1.0).ra, 270.0);
  EXPECT_NEAR(ra_dec_of(0.0, 2.0, 2.0).dec, 45.0, 1e-12);
  EXPECT_DOUBLE_EQ(ra_dec_of(0.0, 0.0, 3.0).dec, 90.0);
  EXPECT_DOUBLE_EQ(ra_dec_of(0.0, 0.0, -3.0).dec, -90.0);
  // The origin has no direction at all; both angles are then defined as 0 rather than NaN.
  EXPECT_DOUBLE_EQ(ra_dec_of(0.0, 0.0, 0.0).ra, 0.0);
  EXPECT_DOUBLE_EQ(ra_dec_of(0.0, 0.0, 0.0).dec, 0.0);
}

TEST(Orbit, WithoutPlanetsEntriesOneToFiveStayExactly) {
  Observer obs;
  obs.year = 1993;
  obs.month = 3;
  obs.day = 21;
  obs.hour = 12;
  Sky sky;
  recompute_positions(obs, sky, true);
  // Copies, not references, so the next recomputation cannot change what it is compared with.
  const auto ra_before = sky.ra_deg;
  const auto dec_before = sky.dec_deg;
  // The hour stays 12, which makes this the moment 9131.5 and lets Mercury's 270.8105 be expected
  // at the end.
  obs.year = 2000;
  obs.month = 1;
  obs.day = 1;
  recompute_positions(obs, sky, false);
  EXPECT_NE(sky.ra_deg[0], ra_before[0]);  // the Sun moved
  EXPECT_NE(sky.dec_deg[0], dec_before[0]);
  for (std::size_t i = 1; i <= 5; ++i) {
    EXPECT_EQ(sky.ra_deg[i], ra_before[i]) << i;  // bit for bit
    EXPECT_EQ(sky.dec_deg[i], dec_before[i]) << i;
  }
  recompute_positions(obs, sky, true);
  EXPECT_NEAR(sky.ra_deg[1], 270.8105, 0.5e-4);  // and with planets again they follow the date
}

}  // namespace
}  // namespace velmo::astro
