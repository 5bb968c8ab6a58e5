/*
 * Sets up sky map pictures for the tests and reads them back pixel by pixel. MapScene opens a
 * graphics screen and lets a test draw single parts of the map, while MapScreen starts the whole
 * program and runs the map screen over scripted input. Both change the observer in the program's
 * model and recompute before drawing. Texts are checked by writing them alone on a scratch surface
 * and looking for the same pixels in the picture.
 */
#include "sky_map_fixture.h"

#include <algorithm>
#include <cstdio>

#include "devices/headless/script.h"
#include "shell/startup.h"
#include "views/skymap/sky_map.h"

namespace velmo::views::test {

// The program is built on the harness's console, so harness has to stay declared before it.
// Starting the graphics screen sets up ls and the surface, which canvas and surface rely on.
MapScene::MapScene(platform::GraphicsMode mode) : harness(mode), program(harness.console) {
  at(1993, 3, 21, 22, 0);
  EXPECT_TRUE(start_graphics_screen(harness.console, ls, program.model.body_colour));
}

void MapScene::at(int year, int month, int day, int hour, int minute) {
  astro::Observer& o = program.model.observer;
  o.year = year, o.month = month, o.day = day, o.hour = hour, o.minute = minute;
  program.model.recompute(true);
}

// Nothing is recomputed here, so the planets keep the positions of the last call to at. Call this
// after at.
void MapScene::sky_at(double lat_deg, double local_sidereal_deg) {
  program.model.observer.lat_decimal = lat_deg;
  program.model.sky.local_sidereal_time_deg = local_sidereal_deg;
}

void MapScene::clear() {
  // The pixel helpers take 0 as unlit, so the background has to be 0 before clearing.
  surface().set_background_colour(0);
  surface().clear();
}

PixelSet MapScene::pixels(int colour, int x0, int y0, int x1, int y1) {
  PixelSet found;
  const platform::GraphicsSurface& g = surface();
  // The box is clipped to the surface, which lets the default bound of 1 << 15 stand for the whole
  // picture in each mode.
  for (int y = std::max(0, y0); y < std::min(y1, g.max_y() + 1); ++y)
    for (int x = std::max(0, x0); x < std::min(x1, g.max_x() + 1); ++x) {
      const int p = g.get_pixel(x, y);
      if (colour < 0 ? p != 0 : p == colour) found.insert({x, y});
    }
  return found;
}

int MapScene::count_in_disc(int colour) {
  const double cx = ls.screen_x(400), cy = ls.screen_y(220), rx = ls.screen_x(200), ry = ls.screen_y(200);
  int n = 0;
  for (const auto& [x, y] : pixels(colour)) {
    // Scaling by each radius turns the ellipse of a mode with unequal axes into a unit circle;
    // pixels on the rim count.
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    n += u * u + v * v <= 1.0;
  }
  return n;
}

void MapDevice::idle(platform::Console& console) {
  // Taken before the base class hands out input, so a frame shows the screen as it was before the
  // next event. In text mode there is no surface and no frame.
  if (console.graphics()) frames.push_back(console.graphics()->frame());
  BurstDevice::idle(console);
}

MapScreen::MapScreen(platform::GraphicsMode mode, model::Moment now) : console(device, mode), program(console) {
  // The clock is fixed before start-up so that the program starts at the given moment.
  console.set_fixed_now(now);
  shell::start_up(program);
}

void MapScreen::set_moment(int year, int month, int day, int hour, int minute) {
  astro::Observer& o = program.model.observer;
  o.year = year, o.month = month, o.day = day, o.hour = hour, o.minute = minute;
  program.model.recompute(true);
}

std::string MapScreen::moment() const {
  const astro::Observer& o = program.model.observer;
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", o.year, o.month, o.day, o.hour, o.minute);
  return text;
}

int MapScreen::run(const std::string& tokens) {
  const auto parsed = platform::parse_script(tokens);
  EXPECT_TRUE(parsed) << parsed.error();
  device.add_tokens(*parsed);
  try {
    show_sky_map(console, program.model);
  } catch (const platform::ProgramExit& e) {
    // A script that runs out leaves the screen by this exception, and its status tells that apart
    // from a normal return.
    return e.status;
  }
  return -1;
}

PixelSet text_pixels(platform::GraphicsMode mode, const platform::TextStyle& style, int x, int y, std::string_view text,
                     platform::HorizontalJustify h, platform::VerticalJustify v) {
  // Uses the mode of the picture, so that scaling and clipping match it.
  platform::GraphicsSurface scratch(mode);
  scratch.set_text_style(style);
  scratch.set_text_justify(h, v);
  scratch.set_colour(15);
  scratch.out_text_xy(x, y, text);
  PixelSet lit;
  for (int py = 0; py <= scratch.max_y(); ++py)
    for (int px = 0; px <= scratch.max_x(); ++px)
      if (scratch.get_pixel(px, py) != 0) lit.insert({px, py});
  return lit;
}

::testing::AssertionResult shows_text(const platform::GraphicsSurface& g, const platform::TextStyle& style, int x,
                                      int y, std::string_view text, int colour, platform::HorizontalJustify h,
                                      platform::VerticalJustify v) {
  const PixelSet lit = text_pixels(g.mode(), style, x, y, text, h, v);
  // Empty text, or text wholly off the surface, would otherwise match any picture.
  if (lit.empty()) return ::testing::AssertionFailure() << "the text lights no pixel";
  // Only the text's own pixels are compared, so extra lit pixels around it go unnoticed.
  for (const auto& [px, py] : lit)
    if (g.get_pixel(px, py) != colour)
      return ::testing::AssertionFailure()
             << "pixel (" << px << ", " << py << ") of the text is " << g.get_pixel(px, py) << ", not " << colour;
  return ::testing::AssertionSuccess();
}

platform::TextStyle header_style_of(const LogicalScreen& ls) {
  platform::GraphicsSurface scratch(platform::GraphicsMode::vga);
  // Reads the style back from a throwaway surface, so tests follow set_header_style instead of
  // repeating its values.
  set_header_style(scratch, ls);
  return scratch.text_style();
}

platform::TextStyle label_style_of(const LogicalScreen& ls) {
  platform::GraphicsSurface scratch(platform::GraphicsMode::vga);
  set_label_style(scratch, ls);
  return scratch.text_style();
}

}  // namespace velmo::views::test
