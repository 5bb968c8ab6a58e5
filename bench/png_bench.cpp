// Writing a snapshot PNG of the pictures the program shows: the sky map and the year
// chart (VGA), the sky map on Hercules (monochrome) and the main text screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/png_writer.h"
#include "platform/text_raster.h"
#include "shell/main_screen.h"

namespace {

using namespace velmo;

platform::Frame picture(int which) {
  platform::Frame f;
  const char* golden[] = {"skymap_tartu_night.png", "calendar_tartu_1993.png", "skymap_tartu_night_herc.png"};
  if (which < 3) {
    auto read = platform::read_png(std::string(VELMO_GOLDEN_DIR) + "/" + golden[which]);
    return read ? std::move(read).value() : f;
  }
  platform::TextScreen screen;
  shell::draw_main_screen(screen);
  return platform::rasterise_text(screen);
}

const char* kNames[] = {"sky_map", "year_chart", "sky_map_herc", "main_screen"};

void BM_PngWrite(benchmark::State& state) {
  const platform::Frame frame = picture(static_cast<int>(state.range(0)));
  if (frame.pixels.empty()) {
    state.SkipWithError("golden picture not found");
    return;
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / ("velmo-bench-" + std::to_string(::getpid()) + ".png")).string();
  for (auto _ : state) {
    if (const auto w = platform::write_png(frame, path); !w) state.SkipWithError(w.error().c_str());
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.SetLabel(kNames[state.range(0)]);
  std::filesystem::remove(path);
}
BENCHMARK(BM_PngWrite)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The choice of kSnapshotEncoding: every zlib level with each filter, in memory.
// Arguments: picture, zlib level, filter (none, sub, up, average, paeth, adaptive).
void BM_PngEncode(benchmark::State& state) {
  const platform::Frame frame = picture(static_cast<int>(state.range(0)));
  if (frame.pixels.empty()) {
    state.SkipWithError("golden picture not found");
    return;
  }
  const platform::PngEncoding encoding{static_cast<int>(state.range(1)),
                                       static_cast<platform::PngFilter>(state.range(2))};
  std::size_t size = 0;
  for (auto _ : state) {
    const auto bytes = platform::encode_png(frame, platform::kPalette, encoding);
    if (!bytes) {
      state.SkipWithError(bytes.error().c_str());
      break;
    }
    benchmark::DoNotOptimize(bytes->data());
    size = bytes->size();
  }
  state.counters["bytes"] = static_cast<double>(size);
  state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_PngEncode)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 2, 3, 6, 9}, {0, 1, 2, 4, 5}})
    ->ArgNames({"picture", "level", "filter"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
