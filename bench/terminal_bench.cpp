// Terminal output per keystroke: the settled screens of a session of menu
// keys are recorded on the headless device, then each screen is written as
// the terminal device writes it, against the one before. Counters: bytes per
// keystroke (the diff) and, for comparison, bytes of a full repaint.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "devices/headless/headless_device.h"
#include "devices/terminal/cell_grid.h"
#include "devices/terminal/cell_picture.h"
#include "devices/terminal/frame_writer.h"
#include "platform/console.h"
#include "shell/program.h"

namespace {

using namespace velmo::platform;

// The headless device, keeping a copy of the screen at every idle poll where it changed.
class RecordingDevice : public HeadlessDevice {
 public:
  using HeadlessDevice::HeadlessDevice;
  void idle(Console& console) override {
    if (!console.graphics() && console.screen().generation() != last_) {
      last_ = console.screen().generation();
      screens.push_back(console.screen());
    }
    HeadlessDevice::idle(console);
  }
  std::vector<TextScreen> screens;

 private:
  std::uint64_t last_ = ~0ull;
};

// Menu moves, the options window, a dialog with typing, the tables view with day steps.
const std::vector<TextScreen>& session_screens() {
  static const std::vector<TextScreen> screens = [] {
    RecordingDevice device(parse_script("Down Down Down Up Up Up U Down Down Down Up Up Up Enter \"0104\" "
                                        "Esc Esc Up Up Enter Space Space Space Backspace Esc Up Up Up Enter")
                               .value());
    Console console(device);
    console.set_fixed_now({1996, 3, 31, 12, 0});
    try {
      velmo::shell::run_program(console);
    } catch (const ProgramExit&) {
    }
    return device.screens;
  }();
  return screens;
}

void BM_TerminalKeystroke(benchmark::State& state) {
  const std::vector<TextScreen>& screens = session_screens();
  std::vector<terminal::TermGrid> grids;
  grids.reserve(screens.size());
  for (const TextScreen& s : screens) grids.push_back(terminal::compose_text(s, 80, 25));
  terminal::FrameWriter writer;
  writer.update(grids.front());
  std::size_t i = 0, bytes = 0, keystrokes = 0;
  for (auto _ : state) {
    i = i + 1 < grids.size() ? i + 1 : 0;  // back to the start is one more change
    const std::string out = writer.update(grids[i]);
    bytes += out.size();
    ++keystrokes;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["screens"] = static_cast<double>(grids.size());
  state.counters["bytes_per_key"] = static_cast<double>(bytes) / static_cast<double>(keystrokes);
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_TerminalKeystroke);

// One Down in the main menu and back: the highlight moving between two items.
void BM_TerminalMenuMove(benchmark::State& state) {
  const std::vector<TextScreen>& screens = session_screens();
  const terminal::TermGrid a = terminal::compose_text(screens[0], 80, 25);
  const terminal::TermGrid b = terminal::compose_text(screens[1], 80, 25);
  terminal::FrameWriter writer;
  writer.update(a);
  std::size_t bytes = 0, keystrokes = 0;
  bool at_a = true;
  for (auto _ : state) {
    const std::string out = writer.update(at_a ? b : a);
    at_a = !at_a;
    bytes += out.size();
    ++keystrokes;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes_per_key"] = static_cast<double>(bytes) / static_cast<double>(keystrokes);
}
BENCHMARK(BM_TerminalMenuMove);

// The same screens with composing included (the cell grid from the text screen).
void BM_TerminalKeystrokeWithCompose(benchmark::State& state) {
  const std::vector<TextScreen>& screens = session_screens();
  terminal::FrameWriter writer;
  writer.update(terminal::compose_text(screens.front(), 80, 25));
  std::size_t i = 0;
  for (auto _ : state) {
    i = i + 1 < screens.size() ? i + 1 : 0;
    benchmark::DoNotOptimize(writer.update(terminal::compose_text(screens[i], 80, 25)).data());
  }
}
BENCHMARK(BM_TerminalKeystrokeWithCompose);

void BM_TerminalFullRepaint(benchmark::State& state) {
  const std::vector<TextScreen>& screens = session_screens();
  const terminal::TermGrid grid = terminal::compose_text(screens.front(), 80, 25);
  terminal::FrameWriter writer;
  std::size_t bytes = 0, frames = 0;
  for (auto _ : state) {
    writer.invalidate();
    const std::string out = writer.update(grid);
    bytes += out.size();
    ++frames;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes_per_frame"] = static_cast<double>(bytes) / static_cast<double>(frames);
}
BENCHMARK(BM_TerminalFullRepaint);

// A graphics picture into an 80x25 and a 200x60 terminal: the downscale and its output.
void BM_TerminalGraphicsFrame(benchmark::State& state) {
  const int columns = static_cast<int>(state.range(0)), rows = static_cast<int>(state.range(1));
  Frame frame(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) frame.at(x, y) = static_cast<std::uint8_t>(((x * x + y * 3) / 997) % 16);
  terminal::FrameWriter writer;
  for (auto _ : state) {
    writer.invalidate();
    benchmark::DoNotOptimize(
        writer.update(terminal::compose_cell_picture(frame, columns, rows, terminal::CellDetail::sextant)).data());
  }
}
BENCHMARK(BM_TerminalGraphicsFrame)->Args({80, 25})->Args({200, 60})->Unit(benchmark::kMillisecond);

}  // namespace
