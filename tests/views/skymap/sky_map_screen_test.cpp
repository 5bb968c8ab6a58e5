// The VELMORAATI screen: drawing order and daytime rules, keys and mouse, the
// limits of the time range and the planets' recomputation on every 20th step.
#include "views/skymap/sky_map.h"

#include <string>

#include <gtest/gtest.h>

#include "astro/catalogue.h"
#include "astro/time_base.h"
#include "sky_map_fixture.h"
#include "views/skymap/sky_objects.h"

namespace velmo::views {
namespace {

using platform::GraphicsMode;

using test::MapScreen;

// Each token is followed by a space, so a caller can append "Esc" directly: repeat("Space", 2) +
// "Esc" gives "Space Space Esc", and n = 0 leaves "Esc" alone.
std::string repeat(const std::string& token, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += token + " ";
  return s;
}

// Three frames belong to three keys: the picture on opening and one after each Space. Esc leaves
// without drawing again. Two steps of 20 minutes take 22:00 to 22:40.
TEST(SkyMapScreen, EscLeavesWithGraphicsClosedAndTheMomentKept) {
  MapScreen m;
  EXPECT_EQ(m.run("Space Space Esc"), -1);
  EXPECT_EQ(m.moment(), "1993-03-21 22:40");
  EXPECT_EQ(m.console.graphics(), nullptr);
  EXPECT_EQ(m.device.frames.size(), 3u) << "one picture per accepted key";
  EXPECT_TRUE(m.device.script_done());
}

TEST(SkyMapScreen, KeysThatStepAndKeysThatDoNothing) {
  // The end moment tells a step from a key without effect: one step forward ends at 22:20, one
  // back at 21:40. RightClick stands without an Esc because it leaves the screen itself, while
  // BothClick neither steps nor leaves. Three steps on and one back make a net 40 minutes, hence
  // 22:40.
  struct Case {
    const char* script;
    const char* moment;
  } cases[] = {
      {"Space Esc", "1993-03-21 22:20"},
      {"Enter Esc", "1993-03-21 22:20"},
      {"Backspace Esc", "1993-03-21 21:40"},
      {"LeftClick Esc", "1993-03-21 22:20"},
      {"RightClick", "1993-03-21 22:00"},
      {"BothClick Up F1 Home a Tab Esc", "1993-03-21 22:00"},
      {"Space Space Space Backspace Esc", "1993-03-21 22:40"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.script);
    MapScreen m;
    EXPECT_EQ(m.run(k.script), -1);
    EXPECT_EQ(m.moment(), k.moment);
  }
}

TEST(SkyMapScreen, KeyPressedWithAClickWins) {
  MapScreen m;
  // Each burst puts a click and a character into the input together. Here the right button would
  // leave at 22:00 if it won, so reaching 22:20 needs the Space to be taken and the click to be
  // dropped.
  m.device.bursts.push_back([](platform::Input& in) {
    in.push_mouse({platform::kMouseRight});
    in.push_char(32);
  });
  // Were the left click to win here, the map would step on to 22:40 and stay open, with the script
  // empty and no other key to close it.
  m.device.bursts.push_back([](platform::Input& in) {
    in.push_mouse({platform::kMouseLeft});
    in.push_char(27);
  });
  EXPECT_EQ(m.run(""), -1);
  EXPECT_EQ(m.moment(), "1993-03-21 22:20") << "Space over the right button, then Esc over the left";
}

// An extended key is dropped with its scan code, even one that reads as a step key or
// Esc, and it drops a click found in the same poll.
TEST(SkyMapScreen, ExtendedKeysAreDroppedWithTheirScanCodeAndAClickBesideThem) {
  using testing::click, testing::keys, testing::together;
  struct Case {
    const char* what;
    testing::Burst burst;
  } cases[] = {
      {"scan code 32", keys({0, 32})},
      {"scan code 13", keys({0, 13})},
      {"scan code 27", keys({0, 27})},
      {"left click and an extended key", together(click(platform::kMouseLeft), keys({0, 72}))},
      {"right click and an extended key", together(click(platform::kMouseRight), keys({0, 72}))},
  };
  for (const Case& c : cases) {
    MapScreen m;
    m.device.bursts.push_back(c.burst);
    EXPECT_EQ(m.run("Esc"), -1) << c.what;
    // The moment alone cannot show this: a second byte 27 or a right click that left the screen
    // would keep 22:00 as well. Only a script read to its end proves that the screen was still
    // open for the Esc.
    EXPECT_TRUE(m.device.script_done()) << c.what << ": left before the Esc";
    EXPECT_EQ(m.moment(), "1993-03-21 22:00") << c.what;
  }
}

TEST(SkyMapScreen, KeysTypedBeforeThePictureAreDiscarded) {
  MapScreen m;
  // Both characters are step keys, so if opening the screen kept them the moment would be 22:40 at
  // the Esc.
  m.console.input().push_char(32);
  m.console.input().push_char(13);
  EXPECT_EQ(m.run("Esc"), -1);
  EXPECT_EQ(m.moment(), "1993-03-21 22:00");
}

TEST(SkyMapScreen, StepsRefusedAtBothEndsOfTheRange) {
  // A step that would pass an end is refused whole, not cut short: from 00:10 on the first day
  // Backspace stays at 00:10 and does not go to 00:00. At the other end 23:40 is the last moment
  // reached, as 20 minutes more would be the year 2100. Crossing midnight inside the range is
  // allowed, so 30 December 23:40 goes on to 00:00 and 00:20 of the 31st. A refused step does not
  // block the way back.
  struct Case {
    int year, month, day, hour, minute;
    const char* script;
    const char* moment;
  } cases[] = {
      {2099, 12, 31, 23, 20, "Space Esc", "2099-12-31 23:40"},
      {2099, 12, 31, 23, 20, "Space Space Enter LeftClick Esc", "2099-12-31 23:40"},
      {2099, 12, 31, 23, 20, "Space Backspace Esc", "2099-12-31 23:20"},
      {2099, 12, 30, 23, 40, "Space Space Esc", "2099-12-31 00:20"},
      {1900, 1, 1, 0, 20, "Backspace Esc", "1900-01-01 00:00"},
      {1900, 1, 1, 0, 20, "Backspace Backspace Esc", "1900-01-01 00:00"},
      {1900, 1, 1, 0, 10, "Backspace Esc", "1900-01-01 00:10"},
      {1900, 1, 1, 0, 19, "Backspace Esc", "1900-01-01 00:19"},
      {1900, 1, 1, 1, 0, "Backspace Backspace Backspace Backspace Esc", "1900-01-01 00:00"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.script);
    MapScreen m;
    m.set_moment(k.year, k.month, k.day, k.hour, k.minute);
    EXPECT_EQ(m.run(k.script), -1);
    EXPECT_EQ(m.moment(), k.moment);
  }
}

// The Sun and the sidereal time follow every step; the planets only every 20th.
TEST(SkyMapScreen, PlanetsJumpOnlyOnEveryTwentiethStep) {
  // With the planets hidden, even the 20th and 40th steps leave their positions alone.
  struct Case {
    int steps;
    bool planets_shown;
    bool recomputed;
  } cases[] = {{19, true, false}, {20, true, true}, {39, true, true}, {20, false, false}, {40, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.steps << " steps, planets " << k.planets_shown);
    MapScreen m;
    m.program.model.options.show_planets = k.planets_shown;
    const astro::Sky before = m.program.model.sky;
    EXPECT_EQ(m.run(repeat("Space", k.steps) + "Esc"), -1);

    astro::Observer o = m.program.model.observer;
    // The reference sky starts from the sky before the run and is computed in full for the final
    // moment, so it shows what every body's place would be without the 20-step rule.
    astro::Sky now_fresh = before;
    astro::recompute_positions(o, now_fresh, true);
    EXPECT_EQ(m.program.model.sky.ra_deg[0], now_fresh.ra_deg[0]) << "the Sun is always current";
    EXPECT_EQ(m.program.model.sky.local_sidereal_time_deg, now_fresh.local_sidereal_time_deg);
    // At 39 steps the planets are those of step 20, not of the final moment, so this comparison
    // holds for 20 steps only. The 39-step case is settled by the two runs after the loop.
    if (k.recomputed && k.steps == 20) {
      EXPECT_EQ(m.program.model.sky.ra_deg, now_fresh.ra_deg);
    }
    // Index 0 is the Sun, which must be fresh, while the planets at 1 to 5 must equal the values
    // from before the run.
    if (!k.recomputed) {
      EXPECT_EQ(m.program.model.sky.ra_deg,
                (std::array<double, 6>{now_fresh.ra_deg[0], before.ra_deg[1], before.ra_deg[2], before.ra_deg[3],
                                       before.ra_deg[4], before.ra_deg[5]}));
      // Without a real difference between the old and the fresh value, the comparison above would
      // pass even if the planets had been recomputed.
      EXPECT_NE(m.program.model.sky.ra_deg[1], now_fresh.ra_deg[1]);
    }
  }
  // 20 steps: the planets as computed for 20 steps on; 39: still those of step 20.
  MapScreen a;
  a.run(repeat("Space", 39) + "Esc");
  MapScreen b;
  b.run(repeat("Space", 20) + "Esc");
  EXPECT_EQ(a.program.model.sky.ra_deg[1], b.program.model.sky.ra_deg[1]);
  EXPECT_EQ(a.program.model.sky.dec_deg[4], b.program.model.sky.dec_deg[4]);
  // The 19 further steps of the first run still move the Sun, so the equal planets do not come
  // from two runs ending at the same moment.
  EXPECT_NE(a.program.model.sky.ra_deg[0], b.program.model.sky.ra_deg[0]);
}

// Refused steps count: the steps to the end of the range and the refused ones
// after them make the 20th, which recomputes the planets for the last moment.
TEST(SkyMapScreen, RefusedStepsStillCount) {
  // From 23:00 two steps reach 23:40 and 18 refused ones complete the 20; from 01:00 three steps
  // reach 00:00 and 17 refused ones follow.
  struct Case {
    int year, month, day, hour, minute;
    const char* key;
    const char* end;
  } cases[] = {{2099, 12, 31, 23, 0, "Space", "2099-12-31 23:40"}, {1900, 1, 1, 1, 0, "Backspace", "1900-01-01 00:00"}};
  for (const Case& k : cases) {
    for (int steps : {19, 20}) {
      SCOPED_TRACE(::testing::Message() << k.key << " " << steps);
      MapScreen m;
      m.set_moment(k.year, k.month, k.day, k.hour, k.minute);
      const astro::Sky before = m.program.model.sky;
      EXPECT_EQ(m.run(repeat(k.key, steps) + "Esc"), -1);
      EXPECT_EQ(m.moment(), k.end);
      astro::Observer o = m.program.model.observer;
      astro::Sky fresh = before;
      astro::recompute_positions(o, fresh, true);
      // The planet has to move measurably between the start and the end of the range, or the check
      // below could not tell 19 steps from 20.
      ASSERT_NE(fresh.ra_deg[1], before.ra_deg[1]);
      EXPECT_EQ(m.program.model.sky.ra_deg[1], steps == 20 ? fresh.ra_deg[1] : before.ra_deg[1]);
    }
  }
}

// Twice 10 steps on the same program would make 20 and move the planets if the count outlived the
// screen.
TEST(SkyMapScreen, TheCounterStartsAgainOnEveryOpening) {
  MapScreen m;
  const astro::Sky before = m.program.model.sky;
  EXPECT_EQ(m.run(repeat("Space", 10) + "Esc"), -1);
  EXPECT_EQ(m.run(repeat("Space", 10) + "Esc"), -1);
  EXPECT_EQ(m.program.model.sky.ra_deg[1], before.ra_deg[1]);
}

TEST(SkyMapScreen, OpeningRecomputesNothing) {
  MapScreen m;
  const astro::Sky before = m.program.model.sky;
  m.program.model.observer.hour = 3;  // set without a recomputation
  // The sky still belongs to 22:00 while the observer says 03:00, so a recomputation on opening
  // would show as a changed value.
  EXPECT_EQ(m.run("Esc"), -1);
  EXPECT_EQ(m.program.model.sky.day_count, before.day_count);
  EXPECT_EQ(m.program.model.sky.ra_deg, before.ra_deg);
}

TEST(SkyMapScreen, WithoutGraphicsBackAtOnce) {
  MapScreen m(GraphicsMode::none);
  // The script is empty because the screen has to return without waiting for a key.
  EXPECT_EQ(m.run(""), -1);
  EXPECT_EQ(m.console.graphics(), nullptr);
  EXPECT_EQ(m.moment(), "1993-03-21 22:00");
  EXPECT_EQ(velmo::testing::row_utf8(m.console.screen(), 1), std::string(80, ' ')) << "the text screen was cleared";
}

// Night at Tartu, the same moment turned to day: the layers the daytime rule hides.
TEST(SkyMapPicture, DaytimeHidesStarsNamesAndMilkyWayButNotTheLines) {
  test::MapScene s;
  s.program.model.options.show_constellation_names = true;
  // Only the disc is counted, since the header and legend use some of the same colours: the Sun's
  // altitude in the corner, for one, is written in 15.
  const auto inside_disc = [&](int colour) { return s.count_in_disc(colour); };
  {
    MapCanvas c = s.canvas();
    draw_sky_map(c);
    ASSERT_FALSE(c.state.daytime());
    EXPECT_GT(inside_disc(15), 0);
    EXPECT_GT(inside_disc(2), 0);
    EXPECT_GT(inside_disc(3), 0);
    EXPECT_GT(inside_disc(10), 0);
  }
  s.at(1993, 3, 21, 12, 0);
  for (bool by_day : {false, true}) {
    SCOPED_TRACE(by_day);
    s.program.model.options.show_stars_by_day = by_day;
    // A canvas made for each round starts with a new state, so the daytime flag comes from this
    // round's Sun and not from the last one.
    MapCanvas c = s.canvas();
    draw_sky_map(c);
    ASSERT_TRUE(c.state.daytime());
    EXPECT_EQ(inside_disc(15) > 0, by_day) << "stars";
    EXPECT_EQ(inside_disc(2) > 0, by_day) << "constellation names";
    EXPECT_EQ(inside_disc(3) > 0, by_day) << "Milky Way and galaxies";
    EXPECT_EQ(inside_disc(10) > 0, by_day) << "star names";
    EXPECT_GT(inside_disc(4), 0) << "the reference lines by day too";
    EXPECT_GT(inside_disc(14), 0) << "the Sun";
  }
}

// A monochrome device lights every colour alike, so the reduced colours are
// looked at on a colour surface with the monochrome state of the set-up.
TEST(SkyMapPicture, MonochromeSchemeShiftsLabelAndSunColoursAndLeavesTheDiscOpen) {
  test::MapScene s;
  s.ls.monochrome = true;
  // The shift is taken off the colour numbers: labels go from 10 to 10 - 7 = 3 and the Sun's
  // outline from 14 to 7.
  s.ls.mono_shift = 7;
  s.ls.line_colour = 3;
  s.program.model.options.show_milky_way = false;
  // The Sun placed below makes it daytime, when stars and their names are hidden by default.
  // Arcturus and its label are needed further down.
  s.program.model.options.show_stars_by_day = true;
  s.program.model.sky.ra_deg[0] = s.program.model.sky.local_sidereal_time_deg;  // the Sun 40 degrees up on the meridian
  s.program.model.sky.dec_deg[0] = s.program.model.observer.lat_decimal - 50;
  MapCanvas c = s.canvas();
  draw_sky_map(c);
  const platform::GraphicsSurface& g = s.surface();
  EXPECT_EQ(s.count(8), 0) << "no dotted disc";
  EXPECT_EQ(g.get_pixel(c.dx(400), c.dy(20)), 7) << "the horizon's rim";
  EXPECT_EQ(s.count(10), 0) << "no label in light green";
  EXPECT_EQ(s.count(4), 0) << "no line in red";
  EXPECT_EQ(g.get_pixel(c.dx(25), c.dy(215)), 3) << "the legend's equator sample in the line colour";
  const astro::SkyPoint arcturus = astro::catalogue_entry(5);
  const MapPoint a = c.project(arcturus.ra, arcturus.dec);
  ASSERT_TRUE(a.above_horizon());
  // The label begins 4 units to the right of the star's centre, so the offset is added in map
  // units before dx converts it to pixels.
  EXPECT_TRUE(test::shows_text(g, test::label_style_of(s.ls), c.dx(a.x + 4), c.dy(a.y), "Arcturus", 3));
  // The Sun alone, as the stars and lines drawn later may cover it.
  s.clear();
  draw_sky_object(c, kSun);
  const MapPoint sun = c.project(s.program.model.sky.ra_deg[0], s.program.model.sky.dec_deg[0]);
  EXPECT_EQ(g.get_pixel(c.dx(sun.x), c.dy(sun.y)), 14) << "filled in yellow";
  // The radius of 4 units is converted on its own and then subtracted in pixels, which can round
  // differently from converting sun.x - 4.
  EXPECT_EQ(g.get_pixel(c.dx(sun.x) - c.dx(4), c.dy(sun.y)), 7) << "outlined in 14 - 7";
  EXPECT_EQ(g.get_pixel(c.dx(sun.x + 7), c.dy(sun.y)), 7) << "a ray";
}

TEST(SkyMapPicture, SunAltitudeInTheCorner) {
  // The altitude is rounded to whole degrees, so -12.6 reads -13 and 30.5 reads 31. A value such
  // as -0.4, which rounds to zero from below, must be written without a minus sign.
  struct Case {
    double altitude;
    const char* text;
  } cases[] = {{0.4, "0\xF8"}, {-12.6, "-13\xF8"}, {30.5, "31\xF8"}, {-0.4, "0\xF8"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.altitude);
    test::MapScene s;
    s.program.model.sky.ra_deg[0] = s.program.model.sky.local_sidereal_time_deg;
    // On the meridian the altitude is 90 - latitude + declination, solved here for the
    // declination: at a latitude of 58.4 an altitude of 30.5 needs about -1.1.
    s.program.model.sky.dec_deg[0] = s.program.model.observer.lat_decimal - 90 + k.altitude;
    MapCanvas c = s.canvas();
    draw_sky_map(c);
    EXPECT_NEAR(c.state.sun_altitude, k.altitude, 1e-9);
    const platform::TextStyle header = test::header_style_of(s.ls);
    EXPECT_TRUE(test::shows_text(s.surface(), header, c.dx(510), c.dy(10), "P\x8EIKESE K\x93RGUS: ", 7));
    EXPECT_TRUE(test::shows_text(s.surface(), header, c.dx(560), c.dy(25), k.text, 15));
    // Counting the white pixels from the start of the text to the right edge shows that nothing
    // follows it, such as a further digit.
    EXPECT_EQ(s.count(15, c.dx(560), c.dy(25), 640, c.dy(25) + 8),
              static_cast<int>(test::text_pixels(GraphicsMode::vga, header, c.dx(560), c.dy(25), k.text).size()));
  }
}

}  // namespace
}  // namespace velmo::views
