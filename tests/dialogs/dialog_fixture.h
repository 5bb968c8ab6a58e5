#pragma once
// A started program over the main screen, at a fixed moment and the start place.
#include <functional>
#include <string>
#include <tuple>

#include "astro/observer.h"
#include "shell/main_screen.h"
#include "shell/program_fixture.h"
#include "support/harness.h"

namespace velmo::testing {

// 1 May 1997, 14:30, zone +3 (summer time), TARTU 58°23' 26°45'.
struct DialogFixture {
  DialogFixture() {
    shell::draw_main_screen(f.harness.console.screen());
    start = f.program.model.observer;
  }

  // Runs body over the script; 3 when the script ran out at an idle poll, -1 when body returned.
  int run(const std::string& tokens, const std::function<void()>& body) {
    f.harness.script(tokens);
    return f.harness.run(body);
  }

  const platform::TextScreen& screen() const { return f.harness.console.screen(); }
  // The message of a message box that is showing: the red bar of row 23, trimmed.
  std::string message() const {
    std::string bar = cells(screen(), 23, 1, 45);
    const auto first = bar.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return bar.substr(first, bar.find_last_not_of(' ') - first + 1);
  }
  bool message_showing() const { return screen().cell(1, 23).attr == 0x4F; }

  ProgramFixture f{{1997, 5, 1, 14, 30}};
  astro::Observer start;
};

// Every field of the observer that a dialog may write.
inline auto observer_fields(const astro::Observer& o) {
  return std::tie(o.year, o.month, o.day, o.hour, o.minute, o.zone, o.lat_deg, o.lat_min, o.lon_deg, o.lon_min,
                  o.place_name, o.lat_decimal, o.lon_decimal);
}

}  // namespace velmo::testing
