// The graphics surface's heavy operations: a flood fill of the whole 640 x 480
// screen (solid, and in the close-dot pattern of the horizon disc and the
// calendar's margins), 1000 labels in the stroked font at size 4 (a sky map
// with every name on writes a few dozen), and one text screen turned into
// pixels, as every presented frame of a text view is.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/cp437.h"
#include "platform/graphics/surface.h"
#include "platform/text_raster.h"
#include "platform/text_screen.h"

namespace {

using namespace velmo::platform;

void flood_fill_full_screen(benchmark::State& state, FillPattern pattern) {
  GraphicsSurface g(GraphicsMode::vga);
  for (auto _ : state) {
    g.clear();
    g.set_fill_style(pattern, 8);
    g.flood_fill(320, 240, 7);
    benchmark::DoNotOptimize(g.frame().pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK_CAPTURE(flood_fill_full_screen, solid, FillPattern::solid)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(flood_fill_full_screen, close_dot, FillPattern::close_dot)->Unit(benchmark::kMillisecond);

void labels_size_4(benchmark::State& state) {
  GraphicsSurface g(GraphicsMode::vga);
  g.set_colour(10);
  g.set_text_style(Font::stroked, TextDirection::horizontal, 4);
  const std::string names[] = {utf8_to_cp437("Põhjanael"), "Betelgeuse", "Andromeeda udukogu",
                               utf8_to_cp437("Magalhâesi pilved"), "alfa Centauri"};
  for (auto _ : state) {
    g.clear();
    for (int i = 0; i < 1000; ++i) g.out_text_xy((i * 37) % 560, (i * 53) % 470, names[i % 5]);
    benchmark::DoNotOptimize(g.frame().pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(labels_size_4)->Unit(benchmark::kMillisecond);

void text_screen_rasterise(benchmark::State& state) {
  TextScreen screen;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    screen.set_attribute(static_cast<std::uint8_t>(row * 16 + row % 16));
    screen.cursor_to(1, row);
    screen.write(utf8_to_cp437("VELMORAATI  MURSELOKANTIV  Põhjanael ░█ ÄÖÜ äöü 0123456789 .,:;-+()'= ?!  abcdef"));
  }
  Frame frame = rasterise_text(screen);
  for (auto _ : state) {
    rasterise_text_into(screen, frame);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
}
BENCHMARK(text_screen_rasterise)->Unit(benchmark::kMicrosecond);

}  // namespace
