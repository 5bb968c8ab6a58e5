// The coordinates rule that the coordinates dialog and a start at coordinates share.
#include "dialogs/coordinates_rule.h"

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

astro::Observer tartu(int zone) {
  astro::Observer o;
  o.lat_deg = 58, o.lat_min = 23, o.lon_deg = 26, o.lon_min = 45, o.zone = zone;
  o.place_name = "TARTU";
  return o;
}

TEST(CoordinatesRule, AnotherLongitudeOffersItsOwnZoneAndSign) {
  struct Case {
    AngleEntry lon;
    ZoneOffer offer;
  } cases[] = {
      {{26, 45}, {'+', 3}},    // the stored longitude: the stored zone
      {{26, 46}, {'+', 2}},    // a minute off: its own zone
      {{-74, -0}, {'-', -5}},  // west
      {{-7, -30}, {'-', -1}},  // halves away from zero
      {{0, 0}, {'+', 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(zone_offer(tartu(3), c.lon), c.offer) << c.lon.deg << " " << c.lon.min;
  EXPECT_EQ(zone_offer(tartu(-1), {26, 45}), (ZoneOffer{'-', -1}));
}

TEST(CoordinatesRule, OtherCoordinatesLoseTheNameAndTakeTheZoneGivenOrOffered) {
  struct Case {
    AngleEntry lat, lon;
    std::optional<int> zone;
    const char* name;
    int stored_zone;
  } cases[] = {
      {{58, 23}, {26, 45}, std::nullopt, "TARTU", 3},  // the same place
      {{58, 23}, {26, 45}, 5, "TARTU", 5},             // the same place in another zone
      {{59, 26}, {26, 45}, std::nullopt, "", 3},       // another latitude: the zone stays
      {{58, 23}, {24, 45}, std::nullopt, "", 2},       // another longitude: its zone
      {{40, 43}, {-74, 0}, 1, "", 1},                  // the zone given wins
  };
  for (const Case& c : cases) {
    astro::Observer o = tartu(3);
    store_coordinates(o, c.lat, c.lon, c.zone);
    EXPECT_EQ(o.place_name, c.name) << c.lat.deg << " " << c.lon.deg;
    EXPECT_EQ(o.zone, c.stored_zone) << c.lat.deg << " " << c.lon.deg;
    EXPECT_EQ((AngleEntry{o.lat_deg, o.lat_min}), c.lat);
    EXPECT_EQ((AngleEntry{o.lon_deg, o.lon_min}), c.lon);
  }
}

}  // namespace
}  // namespace velmo::dialogs
