// One full sky map redraw on the 640 x 480 device (and on EGA and Hercules): every layer from a cleared
// surface, the 177 catalogue entries, 84 Milky Way points, 73 ecliptic points and
// 18 constellation points projected afresh, as every key in the view does.
#include <benchmark/benchmark.h>

#include "devices/headless/headless_device.h"
#include "model/model.h"
#include "model/moment.h"
#include "platform/console.h"
#include "views/skymap/logical_screen.h"
#include "views/skymap/map_canvas.h"
#include "views/skymap/sky_map.h"

namespace {

using namespace velmo;

void redraw(benchmark::State& state, bool every_option, platform::GraphicsMode mode = platform::GraphicsMode::vga) {
  platform::HeadlessDevice device;
  platform::Console console(device, mode);
  model::Model model;  // TARTU, zone +2
  model::set_moment(model.observer, {1993, 3, 21, 22, 0});
  model.recompute(true);
  if (every_option) {
    model.options.show_constellation_names = true;
    model.options.show_stars_by_day = true;
    model.options.show_planets_by_day = true;
  }
  views::LogicalScreen ls;
  if (!views::start_graphics_screen(console, ls, model.body_colour)) {
    state.SkipWithError("no graphics");
    return;
  }
  for (auto _ : state) {
    views::MapCanvas canvas(*console.graphics(), ls, model);
    views::draw_sky_map(canvas);
    benchmark::DoNotOptimize(console.graphics()->frame().pixels.data());
    benchmark::ClobberMemory();
  }
}

void BM_SkyMapRedraw(benchmark::State& state) { redraw(state, false); }
void BM_SkyMapRedrawEveryOption(benchmark::State& state) { redraw(state, true); }
void BM_SkyMapRedrawEga(benchmark::State& state) { redraw(state, false, platform::GraphicsMode::ega); }
void BM_SkyMapRedrawHerc(benchmark::State& state) { redraw(state, false, platform::GraphicsMode::herc); }

}  // namespace

BENCHMARK(BM_SkyMapRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkyMapRedrawEveryOption)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkyMapRedrawEga)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkyMapRedrawHerc)->Unit(benchmark::kMicrosecond);
