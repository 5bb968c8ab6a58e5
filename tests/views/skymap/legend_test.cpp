// The legend and the constellation names.
#include "views/skymap/map_legend.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "astro/catalogue.h"
#include "sky_map_fixture.h"
#include "views/skymap/constellation_names.h"

namespace velmo::views {
namespace {

using test::MapScene;

// One expected line of legend text, placed by its logical position. The strings are in the
// screen's code page, hence escapes such as \x8E and \x84.
struct Row {
  int x, y;  // logical
  std::string text;
};

// The legend's texts are all light grey and stand left of the map, between the
// header and the paragraph: exactly those of the rows given are there, and nothing else.
void expect_rows(bool lines, bool objects, bool milky_way, int star_limit, const std::vector<Row>& rows) {
  // Each call builds its own scene, so options set for one case cannot reach the next.
  MapScene s;
  s.program.model.options.show_sky_lines = lines;
  s.program.model.options.show_other_bodies = objects;
  s.program.model.options.show_milky_way = milky_way;
  s.program.model.options.star_limit = star_limit;
  s.clear();
  MapCanvas c = s.canvas();
  draw_map_legend(c);
  // Collects the pixels of all the expected rows. The check for each row names the text that is
  // missing, and the set comparison at the end catches a text that should not be there.
  test::PixelSet expected;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_TRUE(test::shows_text(s.surface(), test::header_style_of(s.ls), c.dx(r.x), c.dy(r.y), r.text, 7));
    const test::PixelSet p =
        test::text_pixels(s.surface().mode(), test::header_style_of(s.ls), c.dx(r.x), c.dy(r.y), r.text);
    expected.insert(p.begin(), p.end());
  }
  EXPECT_TRUE(s.pixels(7) == expected) << s.pixels(7).size() << " grey pixels, " << expected.size() << " expected";
}

// The six layer rows stand 15 units apart, from 195 to 270. The star heading follows 21 below the
// last one at 291, its second line at 301, and the classes go on from 315 in steps of 15.
TEST(MapLegend, EveryOptionOnAndFourClasses) {
  expect_rows(true, true, true, 4,
              {{35, 170, "T\x8EHISTUSED:"},
               {45, 195, "ekliptika"},
               {45, 210, "taevaekvaator"},
               {45, 225, "taevapoolus"},
               {45, 240, "hajusparv"},
               {45, 255, "galaktika"},
               {45, 270, "linnutee"},
               {25, 291, "T\x84hed heleduse"},
               {25, 301, "    j\x84rgi:"},
               {35, 315, "      - 0.5"},
               {35, 330, "  0.5 - 1.5"},
               {35, 345, "  1.5 - 2.5"},
               {35, 360, "  2.5 - 3.5"}});
}

// Six rows fewer move the star part up by 6 * 15 = 90: the heading from 291 to 201, the first
// class from 315 to 225. A limit of 2 leaves two classes.
TEST(MapLegend, StarRowsRightUnderTheHeadingWithTheLayersOff) {
  expect_rows(false, false, false, 2,
              {{35, 170, "T\x8EHISTUSED:"},
               {25, 201, "T\x84hed heleduse"},
               {25, 211, "    j\x84rgi:"},
               {35, 225, "      - 0.5"},
               {35, 240, "  0.5 - 1.5"}});
}

// Turning off the other bodies removes two rows, so "linnutee" moves up from 270 to 240. A limit
// of 0 drops the star heading together with its rows.
TEST(MapLegend, NoStarRowsWithoutStars) {
  expect_rows(true, false, true, 0,
              {{35, 170, "T\x8EHISTUSED:"},
               {45, 195, "ekliptika"},
               {45, 210, "taevaekvaator"},
               {45, 225, "taevapoolus"},
               {45, 240, "linnutee"}});
}

TEST(MapLegend, SymbolsInTheirColoursAndSizes) {
  MapScene s;
  s.clear();
  MapCanvas c = s.canvas();
  draw_map_legend(c);
  // Line samples in the line colour, the galaxy and Milky Way samples cyan.
  EXPECT_EQ(s.surface().get_pixel(c.dx(25), c.dy(215)), 4);
  EXPECT_EQ(s.surface().get_pixel(c.dx(40), c.dy(215)), 4);
  // The upper sample has fewer coloured pixels than its length from 25 to 40, both ends included,
  // so it has gaps.
  EXPECT_LT(s.count(4, c.dx(25), c.dy(200), c.dx(40) + 1, c.dy(200) + 1), c.dx(40) - c.dx(25) + 1) << "dotted";
  EXPECT_EQ(s.surface().get_pixel(c.dx(32), c.dy(240 + 4)), 15);  // the cluster's centre dot
  EXPECT_EQ(s.surface().get_pixel(c.dx(32) + c.dx(7), c.dy(256)), 3);
  EXPECT_GT(s.count(3, 0, c.dy(267), c.dx(44), c.dy(275)), 10);
  // Star discs of radius 4, 3, 2, 1.
  for (int j = 1; j <= 4; ++j) {
    // Class j stands at 15 * j + 300 with radius 5 - j: class 1 at 315 with radius 4, class 4 at
    // 360 with radius 1. The pixel at the radius is white and the next one outwards black, which
    // pins the size exactly.
    const int y = c.dy(15 * j + 300), r = 5 - j;
    SCOPED_TRACE(j);
    EXPECT_EQ(s.surface().get_pixel(c.dx(30) - c.dx(r), y), 15);
    EXPECT_EQ(s.surface().get_pixel(c.dx(30) - c.dx(r) - 1, y), 0);
  }
}

TEST(ConstellationName, CentredOnItsPointAboveTheHorizonOnly) {
  MapScene s;
  const astro::ConstellationLabel& orion = astro::constellation(2);
  s.sky_at(orion.dec, orion.ra);  // Orion at the zenith
  s.clear();
  MapCanvas c = s.canvas();
  draw_constellation_name(c, 2);
  const platform::TextStyle style = test::header_style_of(s.ls);
  // The 8x8 font makes the width 8 pixels a character. Half the width and half the height are
  // taken off the map's centre (399, 220), where the zenith lies.
  const int w = static_cast<int>(orion.name.size()) * 8, h = 8;
  EXPECT_TRUE(test::shows_text(s.surface(), style, 399 - w / 2, 220 - h / 2, orion.name, 2));
  EXPECT_EQ(s.count(-1), s.count(2));

  // "LõUNARIST" (declination -58) at latitude 32 and hour angle 0 is exactly on the horizon.
  s.sky_at(32, astro::constellation(7).ra);
  // At hour angle 0 the altitude is 90 - (32 + 58) = 0. The exact zero is asserted first, so that
  // the missing name is due to the limit itself: a point on the horizon does not count as above
  // it.
  ASSERT_EQ(c.project(astro::constellation(7).ra, astro::constellation(7).dec).altitude, 0.0);
  s.clear();
  draw_constellation_name(c, 7);
  EXPECT_EQ(s.count(-1), 0);
}

TEST(ConstellationName, GreatBearNeverSetsNorthOf40AndNeverRisesAt60South) {
  for (double lat : {41.0, 58.4, -60.0}) {
    SCOPED_TRACE(lat);
    MapScene s;
    int written = 0;
    // Steps of 15 degrees give 24 sidereal times over one turn. The name must be written at all 24
    // from the northern places and at none from 60 south.
    for (int lst = 0; lst < 360; lst += 15) {
      s.sky_at(lat, lst);
      s.clear();
      MapCanvas c = s.canvas();
      draw_constellation_name(c, 1);
      written += s.count(2) > 0;
    }
    EXPECT_EQ(written, lat > 0 ? 24 : 0);
  }
}

}  // namespace
}  // namespace velmo::views
