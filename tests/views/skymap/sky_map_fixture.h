#pragma once
// A sky map picture on a graphics surface of a headless console, with the
// program records it is drawn from, and helpers to look at what was drawn.
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "devices/headless/headless_device.h"
#include "shell/state.h"
#include "support/harness.h"
#include "views/skymap/logical_screen.h"
#include "views/skymap/map_canvas.h"

namespace velmo::views::test {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

struct MapScene {
  explicit MapScene(platform::GraphicsMode mode = platform::GraphicsMode::vga);

  // Tartu, start-up options, the given moment; positions recomputed with the planets.
  void at(int year, int month, int day, int hour, int minute);
  // Observer latitude and local sidereal time set directly, for exact geometry.
  void sky_at(double lat_deg, double local_sidereal_deg);

  platform::GraphicsSurface& surface() { return *harness.console.graphics(); }
  MapCanvas canvas() { return MapCanvas(surface(), ls, program.model); }
  void clear();
  // Pixels of that colour (any lit pixel for -1) inside the device box [x0, x1) x [y0, y1).
  PixelSet pixels(int colour, int x0 = 0, int y0 = 0, int x1 = 1 << 15, int y1 = 1 << 15);
  int count(int colour, int x0 = 0, int y0 = 0, int x1 = 1 << 15, int y1 = 1 << 15) {
    return static_cast<int>(pixels(colour, x0, y0, x1, y1).size());
  }
  // Pixels of that colour inside the horizon circle.
  int count_in_disc(int colour);

  testing::Harness harness;
  shell::Program program;
  LogicalScreen ls;
};

// Keeps the picture of every idle poll in graphics, and hands out bursts of
// input (several events in one poll) before the script tokens.
class MapDevice : public testing::BurstDevice {
 public:
  void idle(platform::Console& console) override;
  std::vector<platform::Frame> frames;
};

// A started program (start-up options, Tartu) whose sky map screen runs over a script.
struct MapScreen {
  explicit MapScreen(platform::GraphicsMode mode = platform::GraphicsMode::vga,
                     model::Moment now = {1993, 3, 21, 22, 0});
  void set_moment(int year, int month, int day, int hour, int minute);
  std::string moment() const;  // "YYYY-MM-DD HH:MM"
  // Runs the screen over the script: -1 when it returned, 3 when the script ran out.
  int run(const std::string& tokens);

  MapDevice device;
  platform::Console console;
  shell::Program program;
};

// The pixels the text lights when written alone at device (x, y) in the style
// and justification given, on a surface of the mode.
PixelSet text_pixels(platform::GraphicsMode mode, const platform::TextStyle& style, int x, int y, std::string_view text,
                     platform::HorizontalJustify h = platform::HorizontalJustify::left,
                     platform::VerticalJustify v = platform::VerticalJustify::top);

// Every pixel of the text as text_pixels draws it is `colour` on the surface.
::testing::AssertionResult shows_text(const platform::GraphicsSurface& g, const platform::TextStyle& style, int x,
                                      int y, std::string_view text, int colour,
                                      platform::HorizontalJustify h = platform::HorizontalJustify::left,
                                      platform::VerticalJustify v = platform::VerticalJustify::top);

// The header style of a mode (the 8x8 font, or the stroked font at size 2 under 300 rows).
platform::TextStyle header_style_of(const LogicalScreen& ls);
platform::TextStyle label_style_of(const LogicalScreen& ls);

}  // namespace velmo::views::test
