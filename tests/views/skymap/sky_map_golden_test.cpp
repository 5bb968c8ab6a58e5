// Whole VELMORAATI pictures, as a user sees them, against the goldens in
// tests/golden (scripts/update-goldens writes them anew).
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "astro/catalogue.h"
#include "platform/png_writer.h"
#include "shell/city_list.h"
#include "sky_map_fixture.h"
#include "support/golden.h"
#include "views/skymap/sky_objects.h"

namespace velmo::views {
namespace {

using platform::GraphicsMode;
using test::MapScreen;

struct Scene {
  const char* name;
  GraphicsMode mode;
  model::Moment now;
  std::function<void(shell::Program&)> setup;
};

void all_options_on(shell::Program& p) {
  model::DisplayOptions& o = p.model.options;
  o.show_planets = o.show_milky_way = o.show_other_bodies = o.show_body_names = true;
  o.show_constellation_names = o.show_sky_lines = o.show_stars_by_day = o.show_planets_by_day = true;
  o.star_limit = 4;
}

void santiago_at_midnight(shell::Program& p) {
  const shell::City* santiago = shell::find_city(149);
  ASSERT_NE(santiago, nullptr);
  shell::store_city(p, *santiago);
  p.model.observer.hour = 0;
  p.model.observer.minute = 0;
  p.model.recompute(true);
}

// Typed in the coordinates dialog, which clears the place name.
void north_pole(shell::Program& p) {
  p.model.observer.lat_deg = 90;
  p.model.observer.lat_min = 0;
  p.model.observer.place_name.clear();
  p.model.recompute(true);
}

const model::Moment kEvening{1993, 3, 21, 22, 0};

const Scene kScenes[] = {
    {"skymap_tartu_night", GraphicsMode::vga, kEvening, nullptr},
    {"skymap_tartu_all_options", GraphicsMode::vga, kEvening, all_options_on},
    {"skymap_tartu_noon", GraphicsMode::vga, {1993, 3, 21, 12, 0}, nullptr},
    {"skymap_santiago_midnight", GraphicsMode::vga, {1993, 3, 21, 12, 0}, santiago_at_midnight},
    // In the polar night, the stars circling the pole.
    {"skymap_north_pole", GraphicsMode::vga, {1993, 12, 21, 22, 0}, north_pole},
    {"skymap_tartu_night_ega", GraphicsMode::ega, kEvening, nullptr},
    {"skymap_tartu_night_herc", GraphicsMode::herc, kEvening, nullptr},
};

TEST(SkyMapGolden, Scenes) {
  for (const Scene& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    MapScreen m(scene.mode, scene.now);
    if (scene.setup) scene.setup(m.program);
    ASSERT_EQ(m.run("Esc"), -1);
    ASSERT_EQ(m.device.frames.size(), 1u);
    EXPECT_TRUE(velmo::testing::matches_golden(m.device.frames[0], scene.name));
  }
}

// Every star of the golden night scene has its centre where project_to_map puts
// it: white, or the colour of a layer drawn over the stars (labels, lines, the
// Milky Way), never the sky's background or the frame drawn before them.
TEST(SkyMapGolden, NightSceneStarsSitWhereTheProjectionPutsThem) {
  const auto read = platform::read_png(std::string(VELMO_GOLDEN_DIR) + "/skymap_tartu_night.png");
  ASSERT_TRUE(read) << read.error();
  const platform::Frame& f = *read;
  test::MapScene geometry;  // the same observer and device for screen_x and screen_y
  MapCanvas c = geometry.canvas();
  int up = 0, white = 0;
  for (int i = 1; i <= astro::kStarCount; ++i) {
    const astro::SkyPoint s = astro::catalogue_entry(i);
    const MapPoint p = c.project(s.ra, s.dec);
    if (!p.above_horizon()) continue;
    ++up;
    const int centre = f.at(c.dx(p.x), c.dy(p.y));
    EXPECT_TRUE(centre != 0 && centre != 7 && centre != 8) << "star " << i << " has colour " << centre;
    white += centre == 15;
  }
  EXPECT_GT(up, 60);
  EXPECT_GT(white * 10, up * 9);
}

// With the layers over the stars off, every star above the horizon is a white
// disc centred on its projected point, and there is no other white in the sky.
TEST(SkyMapPicture, StarsAreDrawnExactlyWhereAndWhenAboveTheHorizon) {
  MapScreen m;
  m.program.model.options.show_body_names = false;
  m.program.model.options.show_sky_lines = false;
  m.program.model.options.show_milky_way = false;
  m.program.model.options.show_planets = false;
  m.program.model.options.show_other_bodies = false;
  ASSERT_EQ(m.run("Esc"), -1);
  ASSERT_EQ(m.device.frames.size(), 1u);
  const platform::Frame& f = m.device.frames[0];

  test::MapScene geometry;  // the same observer and device for screen_x and screen_y
  MapCanvas c = geometry.canvas();
  int up = 0;
  test::PixelSet discs;
  for (int i = 1; i <= astro::kStarCount; ++i) {
    const astro::SkyPoint s = astro::catalogue_entry(i);
    const MapPoint p = c.project(s.ra, s.dec);
    if (!p.above_horizon()) continue;
    ++up;
    const int x = c.dx(p.x), y = c.dy(p.y);
    EXPECT_EQ(f.at(x, y), 15) << "star " << i << " at " << x << "," << y;
    const int r = 4 - astro::brightness_class(i);
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) discs.insert({x + dx, y + dy});
  }
  EXPECT_GT(up, 60);
  // No white inside the horizon but the stars' discs.
  for (int y = 21; y < 420; ++y)
    for (int x = 200; x < 599; ++x) {
      const double u = (x - 399) / 200.0, v = (y - 220) / 200.0;
      if (u * u + v * v < 1 && f.at(x, y) == 15) {
        EXPECT_TRUE(discs.count({x, y})) << x << "," << y;
      }
    }
}

}  // namespace
}  // namespace velmo::views
