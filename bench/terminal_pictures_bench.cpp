// The graphics views on a terminal: bytes and time to show the sky map and
// then its next 20-minute step, by sixel, by kitty graphics and in cells. The
// frames come from a headless run (Tartu, 21 March 1993 22:00, then Space).
// Counters: bytes per picture; the time is composing plus encoding.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "devices/headless/headless_device.h"
#include "devices/headless/script.h"
#include "devices/terminal/cell_picture.h"
#include "devices/terminal/frame_writer.h"
#include "devices/terminal/pixel_picture.h"
#include "platform/console.h"
#include "shell/program.h"

namespace {

using namespace velmo::platform;

class FrameRecorder : public HeadlessDevice {
 public:
  using HeadlessDevice::HeadlessDevice;
  void idle(Console& console) override {
    if (console.graphics() && console.graphics()->generation() != last_) {
      last_ = console.graphics()->generation();
      frames.push_back(console.graphics()->frame());
    }
    HeadlessDevice::idle(console);
  }
  std::vector<Frame> frames;

 private:
  std::uint64_t last_ = ~0ull;
};

// The sky map and the map one step later.
const std::vector<Frame>& sky_frames() {
  static const std::vector<Frame> frames = [] {
    FrameRecorder device(parse_script("Enter Space").value());
    Console console(device);
    console.set_fixed_now({1993, 3, 21, 22, 0});
    try {
      velmo::shell::run_program(console);
    } catch (const ProgramExit&) {
    }
    return device.frames;
  }();
  return frames;
}

// xterm's cells of 6x13 in a 120x40 terminal: the picture at scale 1.
const terminal::PixelPlacement kPlace = terminal::place_pixel_picture(640, 480, 120, 40, 6, 13);

void count(benchmark::State& state, std::size_t bytes, std::size_t pictures) {
  state.counters["bytes_per_picture"] = static_cast<double>(bytes) / static_cast<double>(pictures);
}

void BM_SkyMapBySixel(benchmark::State& state) {
  const Frame& map = sky_frames().at(0);
  std::size_t bytes = 0, n = 0;
  for (auto _ : state) {
    terminal::SixelWriter writer;
    const std::string out = writer.update(map, kPlace);
    bytes += out.size();
    ++n;
    benchmark::DoNotOptimize(out.data());
  }
  count(state, bytes, n);
}
BENCHMARK(BM_SkyMapBySixel)->Unit(benchmark::kMillisecond);

// Only the rows of cells that changed are sent.
void BM_SkyMapStepBySixel(benchmark::State& state) {
  const Frame& map = sky_frames().at(0);
  const Frame& step = sky_frames().at(1);
  std::size_t bytes = 0, n = 0;
  terminal::SixelWriter writer;
  writer.update(map, kPlace);
  bool at_map = true;
  for (auto _ : state) {
    const std::string out = writer.update(at_map ? step : map, kPlace);
    at_map = !at_map;
    bytes += out.size();
    ++n;
    benchmark::DoNotOptimize(out.data());
  }
  count(state, bytes, n);
}
BENCHMARK(BM_SkyMapStepBySixel)->Unit(benchmark::kMillisecond);

// Kitty graphics send the whole picture each time, map and step alike.
void BM_SkyMapByKitty(benchmark::State& state) {
  const int which = static_cast<int>(state.range(0));
  const Frame& frame = sky_frames().at(static_cast<std::size_t>(which));
  std::size_t bytes = 0, n = 0;
  for (auto _ : state) {
    const std::string out = terminal::kitty_image(frame, 1);
    bytes += out.size();
    ++n;
    benchmark::DoNotOptimize(out.data());
  }
  count(state, bytes, n);
}
BENCHMARK(BM_SkyMapByKitty)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// In the cells of an 80x25 terminal, with 24-bit colour: the whole map, then the step's changed cells.
void BM_SkyMapInCells(benchmark::State& state) {
  const bool step_only = state.range(0) == 1;
  const Frame& map = sky_frames().at(0);
  const Frame& step = sky_frames().at(1);
  std::size_t bytes = 0, n = 0;
  terminal::FrameWriter writer(terminal::ColourDepth::direct);
  bool at_map = true;
  for (auto _ : state) {
    if (!step_only) writer.invalidate();
    const Frame& f = step_only ? (at_map ? step : map) : map;
    at_map = !at_map;
    const std::string out = writer.update(terminal::compose_cell_picture(f, 80, 25, terminal::CellDetail::sextant));
    bytes += out.size();
    ++n;
    benchmark::DoNotOptimize(out.data());
  }
  count(state, bytes, n);
}
BENCHMARK(BM_SkyMapInCells)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
