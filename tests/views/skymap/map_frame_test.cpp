/*
 * Draws the map's frame and its header on a cleared headless surface and compares single pixels
 * and whole texts with the expected geometry. The scene is cleared before drawing, so a non-zero
 * pixel can only come from the call under test. The canvas does the drawing and also turns logical
 * positions into device pixels for the checks. The frame is expected in colour 7, the header in
 * 15.
 */
#include "views/skymap/map_frame.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "shell/city_list.h"
#include "sky_map_fixture.h"

namespace velmo::views {
namespace {

using platform::HorizontalJustify;
using platform::VerticalJustify;
using test::MapScene;

TEST(MapFrame, CirclesCrossAndDiagonalsInLightGrey) {
  MapScene s;
  s.clear();
  MapCanvas c = s.canvas();
  draw_map_frame(c);
  const platform::GraphicsSurface& g = s.surface();
  // Altitude a lies 200 - a * 200 / 90 units from the centre: 30 degrees gives 133.333 and 60
  // degrees 66.667. The literals 399 and 220 are already device pixels, so only the offsets are
  // scaled.
  EXPECT_EQ(g.get_pixel(399, 220 - c.dy(133.333)), 7);  // the 30-degree circle
  EXPECT_EQ(g.get_pixel(399 + c.dx(66.667), 220), 7);   // the 60-degree circle
  EXPECT_EQ(g.get_pixel(399, c.dy(20)), 7);             // the north-south line
  EXPECT_EQ(g.get_pixel(c.dx(600), 220), 7);            // the east-west line
  // Both legs of a 45-degree line of length 200, about 141.4, so the first point checked is on the
  // horizon itself.
  const double d = 200 * std::sqrt(2.0) / 2;
  EXPECT_EQ(g.get_pixel(c.dx(400 + d), c.dy(220 + d)), 7);  // a diagonal from the horizon...
  const int mx = c.dx(400 + d * 0.6), my = c.dy(220 + d * 0.6);
  // The factor 0.6 is radius 120, between the two ends of the diagonal. A slanted line may round
  // to a neighbouring pixel, hence the 3 by 3 box.
  EXPECT_GT(s.count(7, mx - 1, my - 1, mx + 2, my + 2), 0);
  // A sixth of the way out is radius 33.3, well inside the 66.7 where the diagonal ends.
  EXPECT_EQ(g.get_pixel(c.dx(400 + d / 6), c.dy(220 + d / 6)), 0);  // ...stops at the 60-degree circle
  EXPECT_EQ(g.horizontal_justify(), HorizontalJustify::left);
  EXPECT_EQ(g.vertical_justify(), VerticalJustify::top);
}

TEST(MapFrame, CompassWordsExceptAtThePoles) {
  for (double lat : {58.4, 0.0, -33.9, 90.0, -90.0}) {
    SCOPED_TRACE(lat);
    MapScene s;
    s.sky_at(lat, 0);
    s.clear();
    MapCanvas c = s.canvas();
    draw_map_frame(c);
    const bool words = lat != 90.0 && lat != -90.0;
    platform::TextStyle style = test::header_style_of(s.ls);
    // Captures style by reference, so the upward direction set further down applies to the later
    // calls.
    const auto centred = [&](double x, double y, const char* text) {
      return test::shows_text(s.surface(), style, c.dx(x), c.dy(y), text, 7, HorizontalJustify::centre,
                              VerticalJustify::centre);
    };
    EXPECT_EQ(bool(centred(400, 13, "P\x93HI")), words);
    EXPECT_EQ(bool(centred(400, 427, "L\x93UNA")), words);
    style.direction = platform::TextDirection::upward;
    EXPECT_EQ(bool(centred(193, 220, "IDA")), words);
    EXPECT_EQ(bool(centred(607, 220, "L\x8E\x8ES")), words);
    // The horizon's top is at logical 20, so the rows above 19 can be lit only by the upper word.
    EXPECT_EQ(s.count(7, 0, 0, 1 << 15, c.dy(19)) > 0, words) << "nothing above the horizon at a pole";
  }
}

struct HeaderCase {
  const char* what;
  std::string place_line, lon_line, zone_line, date_line, clock_line;
};

void expect_header(MapScene& s, const HeaderCase& k) {
  SCOPED_TRACE(k.what);
  s.clear();
  MapCanvas c = s.canvas();
  draw_map_header(c);
  const platform::TextStyle style = test::header_style_of(s.ls);
  const platform::GraphicsSurface& g = s.surface();
  EXPECT_TRUE(test::shows_text(g, style, c.dx(30), c.dy(10), "VELMORAATI", 15));
  EXPECT_TRUE(test::shows_text(g, style, c.dx(10), c.dy(32), k.place_line, 15));
  // Longitude and zone start under the latitude: the place name and two spaces in.
  const int x = c.dx(10) + 8 * static_cast<int>(s.program.model.observer.place_name.size() + 2);
  // At 8 pixels a character, TARTU puts these lines (5 + 2) * 8 = 56 pixels right of the place
  // line; an empty name leaves 16.
  EXPECT_TRUE(test::shows_text(g, style, x, c.dy(47), k.lon_line, 15));
  EXPECT_TRUE(test::shows_text(g, style, x, c.dy(62), k.zone_line, 15));
  EXPECT_TRUE(test::shows_text(g, style, c.dx(10), c.dy(85), k.date_line, 15));
  EXPECT_TRUE(test::shows_text(g, style, c.dx(10), c.dy(100), k.clock_line, 15));
  // Equal counts mean that no other colour was drawn.
  EXPECT_EQ(s.count(-1), s.count(15));
}

TEST(MapHeader, TitlePlaceCoordinatesZoneDateAndClock) {
  MapScene s;
  s.program.model.observer.place_name = "TARTU";
  s.at(1993, 3, 21, 22, 0);
  // The literals are split after \xF8 because a hex escape takes in every hex digit that follows,
  // here the 23 of the minutes.
  expect_header(s, {"Tartu",
                    "TARTU  58\xF8"
                    "23'pl",
                    "26\xF8"
                    "45'ip",
                    "(GMT+02)", "21. M\x84rts 1993", "  kell 22.00"});

  // Single digits tell the padding apart: day 1 and hour 9 stay bare, minute 5 becomes 05.
  s.at(1993, 3, 1, 9, 5);
  s.program.model.observer.place_name.clear();
  expect_header(s, {"no place name",
                    "  58\xF8"
                    "23'pl",
                    "26\xF8"
                    "45'ip",
                    "(GMT+02)", "1. M\x84rts 1993", "  kell 9.05"});

  // South and west: the minutes carry the sign, the texts show magnitudes.
  shell::store_city(s.program, *shell::find_city(149));
  // Comes after the city is stored, so the recompute inside at works with the new place.
  s.at(1999, 12, 31, 0, 0);
  expect_header(s, {"Santiago",
                    "SANTIAGO  36\xF8"
                    "30'll",
                    "71\xF8"
                    "00'lp",
                    "(GMT-04)", "31. Detsember 1999", "  kell 0.00"});
}

}  // namespace
}  // namespace velmo::views
