// The Sun's and planets' places summed together on threads are those summed one by one,
// to the last bit: the year chart and the tables read them from either.
#include "model/modern/libnova_sky.h"

#include <vector>

#include <gtest/gtest.h>

namespace velmo::model::modern {
namespace {

TEST(LibnovaSky, PlacesSummedTogetherAreThoseSummedOneByOne) {
  // Nodes a day apart at a chart's offset, across a year's end, at the ends of the range,
  // and moments that repeat and go backwards (the Earth's and the planets' own last results).
  std::vector<double> jds{julian_day(1900, 1, 1), julian_day(2099, 12, 31) + 0.75, julian_day(1993, 3, 21) + 0.5,
                          julian_day(1993, 3, 21) + 0.5, julian_day(1950, 7, 1) - 0.5 / 24.0};
  for (int d = 0; d < 5; ++d) jds.insert(jds.begin() + d, (julian_day(2026, 12, 30) + d) - 2.0 / 24.0);
  const SunAndPlanets together = sun_and_planets_j2000(jds);
  for (std::size_t b = 0; b < kSunAndPlanets; ++b) {
    ASSERT_EQ(together[b].size(), jds.size());
    for (std::size_t i = 0; i < jds.size(); ++i) {
      SCOPED_TRACE(::testing::Message() << "body " << b << " at " << jds[i]);
      const Geocentric one = geocentric_j2000(static_cast<Body>(b), jds[i]);
      EXPECT_EQ(together[b][i].x, one.x);
      EXPECT_EQ(together[b][i].y, one.y);
      EXPECT_EQ(together[b][i].z, one.z);
    }
  }
  EXPECT_TRUE(sun_and_planets_j2000({})[0].empty());
}

}  // namespace
}  // namespace velmo::model::modern
