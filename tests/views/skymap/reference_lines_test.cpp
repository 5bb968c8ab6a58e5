// The celestial equator, the pole mark, the ecliptic and the Milky Way.
#include "views/skymap/reference_lines.h"

#include <cmath>

#include <gtest/gtest.h>

#include "astro/angles.h"
#include "astro/catalogue.h"
#include "sky_map_fixture.h"
#include "views/skymap/milky_way.h"

namespace velmo::views {
namespace {

using test::MapScene;

// Distance in device pixels from the map's centre, for checking that nothing is drawn too far out.
double device_radius(const MapCanvas& c, int x, int y) { return std::hypot(x - c.dx(400), y - c.dy(220)); }

TEST(CelestialEquator, HalfEllipseOnTheSideAwayFromThePole) {
  struct Case {
    double lat;
    bool lower;  // the half below the centre; else the upper one
  } cases[] = {{58.4, true}, {-33.9, false}, {89.0, true}, {-89.0, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lat);
    MapScene s;
    s.sky_at(k.lat, 0);
    s.clear();
    MapCanvas c = s.canvas();
    // The equator is drawn in the current colour, so the test picks one it can count.
    c.g.set_colour(4);
    draw_celestial_equator(c);
    // On the meridian the equator is as far from the zenith as the latitude is from 0, so 58.4
    // gives a half-height of 58.4 * 200 / 90 = 129.8. The sign of the latitude only chooses the
    // half.
    const int cx = c.dx(400), cy = c.dy(220), rx = c.dx(199), ry = c.dy(std::fabs(k.lat) * 200 / 90);
    EXPECT_EQ(s.surface().get_pixel(cx - rx, cy), 4);
    EXPECT_EQ(s.surface().get_pixel(cx + rx, cy), 4);
    EXPECT_EQ(s.surface().get_pixel(cx, cy + ry), k.lower ? 4 : 0);
    EXPECT_EQ(s.surface().get_pixel(cx, cy - ry), k.lower ? 0 : 4);
    // The centre row is left out of the box because both ends of either half lie on it.
    EXPECT_EQ(s.count(4, 0, k.lower ? 0 : cy + 1, 1 << 15, k.lower ? cy : 1 << 15), 0) << "only one half";
  }
  // 58.4 north: through (201, 220), (400, 349.8) and (599, 220) logical.
  MapScene s;
  s.sky_at(58.4, 0);
  s.clear();
  MapCanvas c = s.canvas();
  draw_celestial_equator(c);
  // Centre and radius are rounded apart: the lowest point is within a pixel of it.
  const int y = c.dy(220 + 58.4 * 200 / 90);
  // One column wide and three rows high, which allows for that pixel of rounding.
  EXPECT_GT(s.count(-1, c.dx(400), y - 1, c.dx(400) + 1, y + 2), 0);
}

TEST(CelestialEquator, StraightThroughTheZenithOnTheEquatorNoneNearAPole) {
  MapScene s;
  s.sky_at(0, 0);
  s.clear();
  MapCanvas c = s.canvas();
  c.g.set_colour(4);
  draw_celestial_equator(c);
  // The box is half-open, so 220 to 221 is the single row through the centre.
  EXPECT_EQ(s.count(4), s.count(4, 0, 220, 1 << 15, 221));
  // Both arms and the centre pixel, with no gaps.
  EXPECT_EQ(s.count(4), 2 * c.dx(199) + 1);

  // The canvas is kept while the latitude changes, so drawing has to use the model's current
  // values. At 89 degrees the curve is still drawn, at 89.5 no longer.
  for (double lat : {89.5, -89.5, 90.0, -90.0}) {
    s.sky_at(lat, 0);
    s.clear();
    draw_celestial_equator(c);
    EXPECT_EQ(s.count(-1), 0) << lat;
  }
}

TEST(PoleMark, CentredOnTheVisiblePole) {
  struct Case {
    double lat;
    // The pole stands as high as the latitude, so 58.4 puts it 31.6 degrees from the zenith: 31.6
    // * 200 / 90 = 70.2 units above the centre. In the south it lies below.
    double y;  // logical
  } cases[] = {{58.4, 220 - 31.6 * 200 / 90}, {-33.9, 220 + 56.1 * 200 / 90}, {89.5, 220 - 1.1111}, {90, 220}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lat);
    MapScene s;
    s.sky_at(k.lat, 0);
    s.clear();
    MapCanvas c = s.canvas();
    c.g.set_colour(4);
    draw_pole_mark(c);
    const int x = c.dx(400), y = c.dy(k.y);
    EXPECT_EQ(s.surface().get_pixel(x, y), 4);
    // The arms reach 3 units each way; the box allows 4 pixels for rounding.
    EXPECT_EQ(s.count(4), s.count(4, x - 4, y - 4, x + 5, y + 5)) << "an X of 6 units round it";
    EXPECT_EQ(s.surface().get_pixel(c.dx(397), c.dy(k.y - 3)), 4);
    EXPECT_EQ(s.surface().get_pixel(c.dx(403), c.dy(k.y - 3)), 4);
  }
  MapScene s;
  s.sky_at(0, 0);
  s.clear();
  MapCanvas c = s.canvas();
  draw_pole_mark(c);
  EXPECT_EQ(s.count(-1), 0) << "on the equator the pole is on the horizon";
}

TEST(Ecliptic, DottedAndNoSegmentReachingBelowTheHorizon) {
  for (double lst : {0.0, 90.0, 200.0, 300.0}) {
    SCOPED_TRACE(lst);
    MapScene s;
    s.sky_at(58.4, lst);
    s.clear();
    MapCanvas c = s.canvas();
    c.g.set_colour(4);
    draw_ecliptic(c);
    EXPECT_EQ(c.g.line_style(), platform::LineStyle::dotted);
    // Radius of the outermost vertex above the horizon. A chord between two points of a disc stays
    // in the disc, so a pixel farther out would belong to a segment with an end below the horizon.
    double farthest_up = 0;
    // 72 steps of 5 degrees go once round and return to the start. The declination follows from
    // the right ascension, for example 23.45 at 90 degrees.
    for (int i = 0; i <= 72; ++i) {
      const double ra = 5.0 * i;
      const MapPoint p = c.project(ra, astro::arctan_deg(astro::sin_deg(ra) * astro::tan_deg(23.45)));
      if (p.above_or_on_horizon())
        farthest_up = std::max(farthest_up, std::hypot(c.dx(p.x) - 399.0, c.dy(p.y) - 220.0));
    }
    const test::PixelSet drawn = s.pixels(4);
    // Keeps the loop below from passing on an empty picture.
    ASSERT_GT(drawn.size(), 50u);
    for (const auto& [x, y] : drawn) ASSERT_LE(device_radius(c, x, y), farthest_up + 1) << x << "," << y;
    // Dotted: fewer pixels than the same polyline solid.
    s.clear();
    // The dotted pixels are already copied into drawn, so the surface can be reused for the solid
    // line.
    c.g.set_line_style(platform::LineStyle::solid);
    const double ecl = astro::tan_deg(23.45);
    MapPoint prev;
    for (int i = 0; i <= 72; ++i) {
      const MapPoint p = c.project(5.0 * i, astro::arctan_deg(astro::sin_deg(5.0 * i) * ecl));
      // Needs both ends up, as a point below the horizon has no usable x and y; i > 0 keeps the
      // unset prev from being read.
      if (i > 0 && p.above_or_on_horizon() && prev.above_or_on_horizon()) c.line(p.x, p.y, prev.x, prev.y);
      prev = p;
    }
    // Dotted must come to under 70 percent of solid.
    EXPECT_LT(drawn.size() * 10, s.pixels(4).size() * 7);
  }
}

TEST(ReferenceLines, LineColourThenSolidWhite) {
  MapScene s;
  s.sky_at(58.4, 100);
  s.clear();
  MapCanvas c = s.canvas();
  // No colour is set beforehand: the function has to choose 4 itself and leave solid white behind
  // for the next drawing.
  draw_reference_lines(c);
  EXPECT_GT(s.count(4), 0);
  EXPECT_EQ(s.count(-1), s.count(4));
  EXPECT_EQ(c.g.line_style(), platform::LineStyle::solid);
  EXPECT_EQ(c.g.colour(), 15);
}

// Where an outline crosses the horizon it ends in a stroke out to the horizon
// circle at the azimuth of the point that is up.
TEST(MilkyWay, CrossingsEndInRadialStrokesToTheHorizon) {
  for (double lst : {0.0, 75.0, 160.0, 250.0}) {
    SCOPED_TRACE(lst);
    MapScene s;
    s.sky_at(58.4, lst);
    s.clear();
    MapCanvas c = s.canvas();
    draw_milky_way(c);
    EXPECT_EQ(s.count(-1), s.count(3));
    // The horizon radius of 200 plus a margin for rounding.
    for (const auto& [x, y] : s.pixels(3)) ASSERT_LE(device_radius(c, x, y), 201.5) << x << "," << y;

    int crossings = 0;
    // Points are numbered from 1, and i is the far end of the segment from i - 1.
    for (int i = 2; i <= astro::kMilkyWaySize; ++i) {
      // The second outline starts here, and no line joins it to the end of the first.
      if (i == astro::milky_way_starts[1]) continue;
      const astro::SkyPoint a = astro::milky_way_point(i - 1), b = astro::milky_way_point(i);
      const MapPoint pa = c.project(a.ra, a.dec), pb = c.project(b.ra, b.dec);
      // Both ends up or both down means no crossing.
      if (pa.above_or_on_horizon() == pb.above_or_on_horizon()) continue;
      const MapPoint& up = pa.above_or_on_horizon() ? pa : pb;
      double hx = 0, hy = 0;
      // Only the end that is up has a map position, so its azimuth alone fixes where the stroke
      // meets the horizon.
      horizon_point(up.azimuth, hx, hy);
      EXPECT_EQ(s.surface().get_pixel(c.dx(hx), c.dy(hy)), 3) << "point " << i;
      EXPECT_EQ(s.surface().get_pixel(c.dx(up.x), c.dy(up.y)), 3) << "point " << i;
      ++crossings;
    }
    // Without a crossing at this sidereal time the checks above would prove nothing.
    EXPECT_GT(crossings, 0);
  }
}

}  // namespace
}  // namespace velmo::views
