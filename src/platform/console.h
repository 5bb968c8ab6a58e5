#pragma once
// The kit the behaviour stands on: text screen, keyboard and mouse, delays and
// tones, the clock, and the graphics screen, all over one device.
//
// Input is polled. A poll that finds nothing is empty; after kIdlePolls empty
// polls in a row with nothing drawn in between the program is idle, and the
// device is asked to wait for input (live) or to hand out a script token (headless).
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/dates.h"
#include "platform/device.h"
#include "platform/graphics/mode.h"
#include "platform/graphics/surface.h"
#include "platform/input.h"
#include "platform/text_screen.h"

namespace velmo::platform {

// Thrown to end the program with an exit status (after "VÄLJA", a closed window,
// an exhausted script); caught by the application's entry point.
struct ProgramExit {
  int status = 0;
};

class Console {
 public:
  static constexpr int kIdlePolls = 1000;

  explicit Console(Device& device, GraphicsMode adapter = GraphicsMode::vga);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  TextScreen& screen() { return screen_; }
  const TextScreen& screen() const { return screen_; }
  Input& input() { return input_; }

  // Polls; an extended key reads as 0 and then its scan code. read_key waits.
  bool key_pressed();
  std::uint8_t read_key();
  bool mouse_event_pending();
  std::uint16_t read_mouse_event();
  // Where the pointer was at the last mouse event read.
  const MouseEvent& last_mouse_event() const { return last_mouse_; }

  void delay_ms(int ms);
  void tone(int hz);
  void tone_off();

  // The clock: the system's instant (Greenwich time), unless it was fixed, to an instant
  // or to a clock time of the place (a test, --now, render --at).
  ClockReading now() const { return fixed_now_ ? *fixed_now_ : ClockReading{system_greenwich_time(), true}; }
  void set_fixed_now(const LocalDateTime& place_time) { fixed_now_ = ClockReading{place_time, false}; }
  void set_fixed_clock(const ClockReading& reading) { fixed_now_ = reading; }

  // Graphics: open fails (returns nullptr) when the adapter is none.
  GraphicsSurface* open_graphics();
  void close_graphics();
  // Closes graphics and hands over the last picture (empty when none was open).
  Frame close_graphics_keeping_frame();
  GraphicsSurface* graphics() { return graphics_.get(); }
  const GraphicsSurface* graphics() const { return graphics_.get(); }
  GraphicsMode adapter() const { return adapter_; }
  // Graphics operations aimed outside the mode, on every graphics screen opened so far.
  std::uint64_t outside_graphics_aims() const {
    return closed_outside_aims_ + (graphics_ ? graphics_->outside_aims() : 0);
  }

  // What the screen shows now.
  Picture picture() const;
  // Whether views should describe their graphics pictures (Device::wants_descriptions).
  bool describing() const { return device_.wants_descriptions(); }

  [[noreturn]] void exit_program(int status) { throw ProgramExit{status}; }

 private:
  bool poll(bool found);
  void pump_device();
  std::uint64_t drawn_generation() const;

  Device& device_;
  GraphicsMode adapter_;
  TextScreen screen_;
  Input input_;
  MouseEvent last_mouse_;
  std::unique_ptr<GraphicsSurface> graphics_;
  std::optional<ClockReading> fixed_now_;
  int empty_polls_ = 0;
  std::uint64_t presented_generation_ = ~0ull;
  std::uint64_t graphics_epoch_ = 0;  // bumps when graphics opens or closes
  std::uint64_t closed_outside_aims_ = 0;
};

}  // namespace velmo::platform
