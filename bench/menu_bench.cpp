// One keystroke in the main menu's choose: the move and the redraw of the open
// windows and the help line into the cell grid (the headless device presents nothing).
#include <benchmark/benchmark.h>

#include "devices/headless/headless_device.h"
#include "platform/console.h"
#include "shell/main_menu.h"
#include "shell/main_screen.h"
#include "shell/startup.h"

namespace {

using namespace velmo;

// Downs per choose; a multiple of both windows' item counts (6 and 12), so every
// choose starts and ends on the same item and the screen is the same each round.
constexpr int kKeys = 60;

struct StartedProgram {
  platform::HeadlessDevice device;
  platform::Console console{device};
  shell::Program program{console};

  explicit StartedProgram(std::int32_t select) {
    console.set_fixed_now({1993, 3, 21, 22, 0});
    shell::start_up(program);
    shell::draw_main_screen(program.screen());
    shell::update_status_lines(program);
    program.main_menu.select(select);
    program.main_menu.redraw();
  }
};

void run_keystrokes(benchmark::State& state, std::int32_t select) {
  StartedProgram p(select);
  platform::Input& input = p.console.input();
  for (auto _ : state) {
    for (int i = 0; i < kKeys; ++i) input.push_extended(platform::scan::down);
    input.push_char(13);
    benchmark::DoNotOptimize(p.program.main_menu.choose());
  }
  state.counters["per_key"] = benchmark::Counter(
      static_cast<double>(kKeys), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The root alone (six items, shadow).
void BM_MenuKeystrokeRoot(benchmark::State& state) { run_keystrokes(state, shell::code::sky_map); }
BENCHMARK(BM_MenuKeystrokeRoot);

// The root with the options window open over it (twelve items of 40 characters).
void BM_MenuKeystrokeOptions(benchmark::State& state) { run_keystrokes(state, shell::code::date_time); }
BENCHMARK(BM_MenuKeystrokeOptions);

}  // namespace
