#pragma once
// A started program on a headless device that keeps the pictures the sky calendar
// showed, for running show_sky_calendar directly with a script.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devices/headless/headless_device.h"
#include "devices/headless/script.h"
#include "platform/console.h"
#include "shell/startup.h"
#include "shell/state.h"
#include "support/bursts.h"
#include "views/calendar/sky_calendar.h"

namespace velmo::testing {

// Keeps the graphics picture at every idle poll (before that poll's token is applied)
// and the last one presented; on_present may queue input while the program draws.
class CalendarDevice : public testing::BurstDevice {
 public:
  void idle(platform::Console& console) override {
    if (console.graphics()) idle_frames.push_back(console.graphics()->frame());
    BurstDevice::idle(console);
  }
  void present(const platform::Picture& picture) override {
    ++presents;
    if (picture.graphics) last_graphics = *picture.graphics;
    if (on_present) on_present(presents);
  }

  std::vector<platform::Frame> idle_frames;
  std::optional<platform::Frame> last_graphics;
  int presents = 0;
  std::function<void(int)> on_present;
};

struct Place {
  const char* name;
  int lat_deg, lat_min, lon_deg, lon_min, zone;
};
inline constexpr Place tartu{"TARTU", 58, 23, 26, 45, 2};

struct CalendarFixture {
  explicit CalendarFixture(platform::GraphicsMode mode = platform::GraphicsMode::vga)
      : console(device, mode), program(console) {
    console.set_fixed_now({1993, 3, 21, 22, 0});
    shell::start_up(program);
  }
  void set_place(const Place& p) {
    astro::Observer& o = program.model.observer;
    o.place_name = p.name;
    o.lat_deg = p.lat_deg, o.lat_min = p.lat_min, o.lon_deg = p.lon_deg, o.lon_min = p.lon_min, o.zone = p.zone;
    program.model.recompute(true);
  }
  // Runs the screen over the script; -1 when it returned, 3 when the script ran out.
  int run(int year, const std::string& tokens) {
    const auto parsed = platform::parse_script(tokens);
    EXPECT_TRUE(parsed) << parsed.error();
    device.add_tokens(*parsed);
    try {
      last_year = views::show_sky_calendar(console, program.model, year);
    } catch (const platform::ProgramExit& e) {
      return e.status;
    }
    return -1;
  }
  // The finished chart of the first year: the picture at the first wait.
  const platform::Frame& chart() const { return device.idle_frames.at(0); }

  CalendarDevice device;
  platform::Console console;
  shell::Program program;
  int last_year = 0;  // the year the screen was at when it returned
};

}  // namespace velmo::testing
