// The object drawer and the catalogue and planet passes.
#include "views/skymap/sky_objects.h"

#include <cmath>

#include <gtest/gtest.h>

#include "astro/catalogue.h"
#include "sky_map_fixture.h"
#include "views/skymap/sky_map.h"

namespace velmo::views {
namespace {

using test::MapScene;

// Puts the Sun (or planet n) at the given altitude on the meridian, south of the zenith.
void place_body(MapScene& s, int body, double altitude) {
  // Right ascension equal to the sidereal time means hour angle 0, where the altitude is 90 -
  // latitude + declination. An altitude of 90 gives a declination equal to the latitude, which is
  // the zenith. Both values are read from the program now, so a later change of place or time
  // moves the body off this altitude.
  s.program.model.sky.ra_deg[static_cast<std::size_t>(body)] = s.program.model.sky.local_sidereal_time_deg;
  s.program.model.sky.dec_deg[static_cast<std::size_t>(body)] = s.program.model.observer.lat_decimal - (90 - altitude);
}

// Latitude 32, declination -58 and hour angle 0 give a sine of exactly 0.
void place_body_on_horizon(MapScene& s, int body) {
  // On the meridian the sine of the altitude is sin 32 * sin(-58) + cos 32 * cos(-58). As 58 = 90
  // - 32, the two products cancel.
  s.sky_at(32, 183.75);
  s.program.model.sky.ra_deg[static_cast<std::size_t>(body)] = 183.75;
  s.program.model.sky.dec_deg[static_cast<std::size_t>(body)] = -58;
  // The comparison is exact on purpose: a tiny remainder of either sign would put the body on one
  // side of the horizon, and the tests would no longer try the limit itself.
  ASSERT_EQ(s.canvas().project(183.75, -58).altitude, 0.0);
}

TEST(SkyObject, SunBelowTheHorizonRecordsItsAltitudeAndDrawsNothing) {
  MapScene s;
  s.clear();
  MapCanvas c = s.canvas();
  // 99 is no possible altitude, so the check below shows that the call wrote the value even though
  // it drew nothing.
  c.state.sun_altitude = 99;
  draw_sky_object(c, kSun);
  EXPECT_NEAR(c.state.sun_altitude, -25.1, 0.5);  // Tartu, 21 March 1993, 22:00
  EXPECT_FALSE(c.state.daytime());
  // A colour of -1 counts pixels of any colour but the cleared background.
  EXPECT_EQ(s.count(-1), 0);
}

TEST(SkyObject, SunExactlyOnTheHorizonIsNotDrawnAndItIsNight) {
  MapScene s;
  place_body_on_horizon(s, 0);
  s.clear();
  MapCanvas c = s.canvas();
  c.state.sun_altitude = 99;
  draw_sky_object(c, kSun);
  EXPECT_EQ(c.state.sun_altitude, 0.0);
  EXPECT_FALSE(c.state.daytime());
  EXPECT_EQ(s.count(-1), 0);
  // The pass runs on the same canvas, because it takes day or night from the state that drawing
  // the Sun left there. An altitude of exactly 0 must still count as night.
  draw_catalogue_pass(c);
  EXPECT_GT(s.count(15), 0) << "stars are drawn at night";
}

TEST(SkyObject, SunAboveTheHorizonIsAYellowDiscWithRays) {
  MapScene s;
  place_body(s, 0, 45);
  s.clear();
  MapCanvas c = s.canvas();
  draw_sky_object(c, kSun);
  const MapPoint p = c.project(s.program.model.sky.ra_deg[0], s.program.model.sky.dec_deg[0]);
  const int x = c.dx(p.x), y = c.dy(p.y);
  EXPECT_EQ(s.surface().get_pixel(x, y), 14);
  // The disc has a radius of 4 units and the rays run from 6 to 7, so after rounding to pixels no
  // yellow may lie between 4.6 and 5.5 from the centre.
  for (const auto& [px, py] : s.pixels(14)) {
    const double d = std::hypot(px - x, py - y);
    EXPECT_FALSE(d > 4.6 && d < 5.5) << "a gap between the disc and the rays at " << px << "," << py;
    EXPECT_LE(d, 7.5);  // rays end 7 units out, rounded to pixels
  }
  EXPECT_EQ(s.surface().get_pixel(x + 7, y), 14);  // the rays at 6..7 units
  EXPECT_EQ(s.surface().get_pixel(x, y - 7), 14);
  // If every drawn pixel is yellow, no text in another colour stands beside the Sun.
  EXPECT_EQ(s.count(-1), s.count(14)) << "no label";
}

TEST(SkyObject, StarSizeFollowsTheBrightnessClass) {
  MapScene s;
  s.sky_at(-16.7, 101);  // Sirius at the zenith
  s.program.model.options.show_body_names = false;
  for (int cls = 0; cls <= 3; ++cls) {
    SCOPED_TRACE(cls);
    s.clear();
    MapCanvas c = s.canvas();
    // The size comes from the class in the canvas state and not from the star's number, so Sirius
    // can be drawn here in all four sizes: radius 4 for class 0 down to 1 for class 3.
    c.state.brightness_class = cls;
    draw_sky_object(c, 1);
    const int r = 4 - cls;
    // The right and bottom limits of the counted area are exclusive, hence the + 1. Equal counts
    // mean no white outside the square around the disc, and the three points below show that the
    // disc reaches its edge.
    EXPECT_EQ(s.count(15), s.count(15, 399 - r, 220 - r, 399 + r + 1, 220 + r + 1));
    EXPECT_EQ(s.surface().get_pixel(399 - r, 220), 15);
    EXPECT_EQ(s.surface().get_pixel(399 + r, 220), 15);
    EXPECT_EQ(s.surface().get_pixel(399, 220 - r), 15);
  }
}

TEST(SkyObject, NamedStarGetsALabelAndAnUnnamedOneOnlyADot) {
  struct Case {
    int index;
    double ra, dec;
    bool labelled;
  } cases[] = {{1, 101, -16.7, true}, {10, 210.5, -60.3, false}, {26, 32, 89.2, true}, {28, 0, 0, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.index);
    MapScene s;
    const astro::SkyPoint e = astro::catalogue_entry(k.index);
    // Latitude equal to the declination and sidereal time equal to the right ascension put the
    // star at the zenith, the map's centre at pixel 399, 220.
    s.sky_at(e.dec, e.ra);
    s.clear();
    MapCanvas c = s.canvas();
    // The caller has to set the class before drawing a star, as draw_sky_object does not look it
    // up from the index.
    c.state.brightness_class = astro::brightness_class(k.index);
    draw_sky_object(c, k.index);
    EXPECT_EQ(s.surface().get_pixel(399, 220), 15);
    EXPECT_EQ(s.count(10) > 0, k.labelled);
    // The bottom limit 1 << 15 lies far below any screen, so the whole height left of the label's
    // start is searched.
    EXPECT_EQ(s.count(10, 0, 0, 399 + 4, 1 << 15), 0) << "the label starts 4 units right of the star";
  }
}

TEST(SkyObject, ObjectsFollowTheirSwitchWhateverNamesSay) {
  struct Case {
    int n;
    int colour;
  } cases[] = {{kPleiades, 15}, {kLargeCloud, 3}, {kSmallCloud, 3}, {kAndromeda, 3}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.n);
    MapScene s;
    const astro::SkyPoint e = astro::catalogue_entry(k.n);
    s.sky_at(e.dec, e.ra);
    s.program.model.options.show_other_bodies = false;
    s.clear();
    MapCanvas off = s.canvas();
    // Nothing may be drawn here, which is why the second drawing can follow without clearing the
    // surface.
    draw_sky_object(off, k.n);
    EXPECT_EQ(s.count(-1), 0);

    s.program.model.options.show_other_bodies = true;
    MapCanvas on = s.canvas();
    draw_sky_object(on, k.n);
    EXPECT_GT(s.count(k.colour), 0);
  }
}

TEST(SkyObject, PleiadesAreADotInAHexagonOfDots) {
  MapScene s;
  s.sky_at(24, 56.5);
  s.program.model.options.show_body_names = false;
  s.clear();
  MapCanvas c = s.canvas();
  draw_sky_object(c, kPleiades);
  const test::PixelSet dots = s.pixels(15);
  // The outer dots lie 4 units from the centre at steps of 60 degrees. Two of them fall on the
  // centre's row at 399 + 4 and 399 - 4; the other four are rounded from offsets of 2 and about
  // 3.5 and are covered by the total of 7.
  EXPECT_EQ(dots.size(), 7u);
  EXPECT_TRUE(dots.count({399, 220}));
  EXPECT_TRUE(dots.count({403, 220}));
  EXPECT_TRUE(dots.count({395, 220}));
}

// Both clouds near the zenith at latitude -70: one label between them when names are on.
TEST(SkyObject, MagellanicLabelOnlyWithBothCloudsUp) {
  MapScene s;
  s.sky_at(-70, 50);
  MapCanvas probe = s.canvas();
  const MapPoint lmc = probe.project(77, -67), smc = probe.project(17, -73);
  ASSERT_TRUE(lmc.above_horizon() && smc.above_horizon());
  const int mx = probe.dx((lmc.x + smc.x) / 2), my = probe.dy((lmc.y + smc.y) / 2);

  int with_names = 0, without = 0;
  for (bool names : {true, false}) {
    s.program.model.options.show_body_names = names;
    s.clear();
    MapCanvas c = s.canvas();
    // The style is set before drawing because the label is later compared with text in exactly
    // this style.
    c.label_style();
    // Both clouds go onto one canvas, since the label needs the places of both and each is drawn
    // by its own call.
    draw_sky_object(c, kLargeCloud);
    draw_sky_object(c, kSmallCloud);
    (names ? with_names : without) = s.count(3);
    if (names) {
      EXPECT_TRUE(test::shows_text(s.surface(), test::label_style_of(s.ls), mx, my, astro::kMagellanicCloudsLabel, 3,
                                   platform::HorizontalJustify::centre, platform::VerticalJustify::centre));
    }
    // The label is centred on its point, but later texts count on left and top, so the
    // justification must be back there whether or not a label was written.
    EXPECT_EQ(s.surface().horizontal_justify(), platform::HorizontalJustify::left);
    EXPECT_EQ(s.surface().vertical_justify(), platform::VerticalJustify::top);
  }
  EXPECT_GT(with_names, without);

  // The smaller cloud alone (latitude 0, the larger one set): no label.
  s.sky_at(0, 317);
  ASSERT_FALSE(s.canvas().project(77, -67).above_horizon());
  ASSERT_TRUE(s.canvas().project(17, -73).above_horizon());
  int alone[2] = {};
  for (bool names : {true, false}) {
    s.program.model.options.show_body_names = names;
    s.clear();
    MapCanvas c = s.canvas();
    draw_sky_object(c, kLargeCloud);
    draw_sky_object(c, kSmallCloud);
    // The bool serves as the index: alone[1] is the count with names on, alone[0] with names off.
    alone[names] = s.count(-1);
  }
  EXPECT_GT(alone[1], 0);
  EXPECT_EQ(alone[1], alone[0]);
}

// A redraw where only the smaller cloud is up writes no label at the larger
// cloud's place from the redraw before.
TEST(SkyObject, MagellanicLabelNeverAtAPositionFromAnEarlierRedraw) {
  MapScene s;
  s.program.model.options.show_milky_way = false;
  s.program.model.options.show_stars_by_day = true;  // day or night alike
  s.sky_at(0, 317);
  MapCanvas fresh = s.canvas();
  draw_sky_map(fresh);
  const platform::Frame alone = s.surface().frame();

  // This one canvas is kept through both redraws, so its state could carry the larger cloud's
  // place from the first into the second. The picture it is compared with comes from a canvas that
  // never saw that cloud up.
  MapCanvas c = s.canvas();
  s.sky_at(-70, 50);  // both clouds up
  draw_sky_map(c);
  // Without a recorded place there would be nothing to go stale, and the comparison below would
  // prove nothing.
  ASSERT_GT(c.state.cloud_x, 0);
  s.sky_at(0, 317);
  draw_sky_map(c);
  EXPECT_TRUE(s.surface().frame().pixels == alone.pixels);
}

TEST(SkyObject, AtOrBelowTheHorizonNothingIsDrawn) {
  MapScene s;
  place_body_on_horizon(s, 3);
  s.clear();
  MapCanvas c = s.canvas();
  draw_sky_object(c, 203);
  EXPECT_EQ(s.count(-1), 0);
  // On the meridian at latitude 32 half a degree of declination is half a degree of altitude:
  // -58.5 lies 0.5 below the horizon and -57.5 lies 0.5 above it.
  s.program.model.sky.dec_deg[3] = -58.5;
  draw_sky_object(c, 203);
  EXPECT_EQ(s.count(-1), 0);
  s.program.model.sky.dec_deg[3] = -57.5;
  draw_sky_object(c, 203);
  EXPECT_GT(s.count(12), 0);
}

TEST(SkyObject, PlanetsAreRingsInTheirColoursSaturnYellow) {
  const int colours[] = {13, 9, 12, 11, 14};
  for (int n = kMercury; n <= kSaturn; ++n) {
    SCOPED_TRACE(n);
    MapScene s;
    // Object numbers are 200 above the index in the sky's arrays, so object 203 is body 3. At
    // altitude 90 the planet stands at the map's centre.
    place_body(s, n - 200, 90);
    s.clear();
    MapCanvas c = s.canvas();
    c.label_style();
    draw_sky_object(c, n);
    const int colour = colours[n - kMercury];
    EXPECT_EQ(s.surface().get_pixel(399, 220), 0) << "a ring, not a disc";
    EXPECT_EQ(s.surface().get_pixel(399 + 3, 220), colour);
    EXPECT_TRUE(
        test::shows_text(s.surface(), test::label_style_of(s.ls), c.dx(404), c.dy(220), sky_object_label(n), colour));

    s.program.model.options.show_planets = false;
    s.clear();
    // The canvas made before the switch was turned off is used again, so the option has to be read
    // at each drawing.
    draw_sky_object(c, n);
    EXPECT_EQ(s.count(-1), 0);
  }
}

TEST(CataloguePass, DaytimeHidesStarsAndObjectsUnlessShownByDay) {
  MapScene s;  // Tartu at 22:00: Capella, the Pleiades and Andromeda are up
  s.program.model.options.show_other_bodies = true;
  // An altitude of 0.4 rounds to 0 in the header, yet it must already count as day.
  for (double sun : {0.4, 30.0}) {
    SCOPED_TRACE(sun);
    place_body(s, 0, sun);
    s.clear();
    MapCanvas c = s.canvas();
    draw_sky_object(c, kSun);
    ASSERT_TRUE(c.state.daytime());
    // The Sun had to be drawn for its daytime flag; clearing its pixels leaves the flag and makes
    // the count below that of the catalogue alone.
    s.clear();
    draw_catalogue_pass(c);
    EXPECT_EQ(s.count(-1), 0);

    s.program.model.options.show_stars_by_day = true;
    draw_catalogue_pass(c);
    EXPECT_GT(s.count(15), 0);
    EXPECT_GT(s.count(3), 0);
    // The scene is shared by both rounds, so the option goes back for the next one to start with
    // the stars hidden.
    s.program.model.options.show_stars_by_day = false;
  }
}

// star_limit 4 draws every star up, 2 only those of 1..24, 0 none; the white in
// the sky is exactly the discs of those stars.
TEST(CataloguePass, StarLimitKeepsTheBrightClassesOnly) {
  for (int limit : {4, 2, 0}) {
    SCOPED_TRACE(limit);
    MapScene s;  // Tartu at 22:00, night
    s.program.model.options.star_limit = limit;
    s.program.model.options.show_other_bodies = false;
    s.program.model.options.show_body_names = false;
    s.clear();
    MapCanvas c = s.canvas();
    // The Sun comes first because the catalogue pass reads day or night from the state this call
    // sets.
    draw_sky_object(c, kSun);
    ASSERT_FALSE(c.state.daytime());
    draw_catalogue_pass(c);
    test::PixelSet discs;
    int expected = 0;
    for (int i = 1; i <= astro::kStarCount; ++i) {
      const astro::SkyPoint e = astro::catalogue_entry(i);
      const MapPoint p = c.project(e.ra, e.dec);
      const int x = c.dx(p.x), y = c.dy(p.y);
      // The limit is exclusive: 4 keeps classes 0 to 3, 2 keeps 0 and 1, and 0 keeps none.
      if (!p.above_horizon() || astro::brightness_class(i) >= limit) continue;
      ++expected;
      EXPECT_EQ(s.surface().get_pixel(x, y), 15) << "star " << i;
      const int r = 4 - astro::brightness_class(i);
      // The square around the disc is a little larger than the disc, so its corners are permitted
      // to be white but not required to be.
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) discs.insert({x + dx, y + dy});
    }
    if (limit == 2) {
      EXPECT_GT(expected, 8);
    }
    for (const test::Pixel& px : s.pixels(15)) EXPECT_TRUE(discs.count(px)) << px.first << "," << px.second;
    if (limit == 0) {
      EXPECT_EQ(s.count(-1), 0);
    }
  }
}

TEST(PlanetPass, DaytimeHidesPlanetsUnlessShownByDay) {
  MapScene s;
  place_body(s, 0, 10);
  place_body(s, 2, 50);  // Venus up
  MapCanvas c = s.canvas();
  draw_sky_object(c, kSun);
  // Only the Sun's pixels are wiped; the daytime flag stays in the canvas state and is what hides
  // the planets in the pass below.
  s.clear();
  draw_planet_pass(c);
  EXPECT_EQ(s.count(-1), 0);
  s.program.model.options.show_planets_by_day = true;
  draw_planet_pass(c);
  EXPECT_GT(s.count(9), 0);
}

}  // namespace
}  // namespace velmo::views
