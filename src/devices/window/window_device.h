#pragma once
// The window device: the program in an SDL2 window. Every SDL call lives in
// this folder; nothing here hands an SDL type out. The module's C entries
// (window_module.cpp) are its only callers.
#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/input.h"
#include "platform/result.h"

namespace velmo::platform::window {

class WindowDevice {
 public:
  virtual ~WindowDevice() = default;
  // At every poll: input received since into input (never blocks).
  virtual void pump(Input& input) = 0;
  // The program presented a new picture: true when it is to be shown now (show).
  virtual bool presented() = 0;
  // A presented picture waits to be shown, when the program settles.
  virtual bool pending() const = 0;
  virtual void show(const Picture& picture) = 0;
  // The program is idle, its picture shown: waits for input, up to the cursor's next
  // blink or 1000 ms, and hands it to input.
  virtual void idle(Input& input) = 0;
  virtual void delay_ms(int ms) = 0;
  virtual void tone(int hz) = 0;
  virtual void tone_off() = 0;
  // The user closed the window.
  virtual bool closed() const = 0;
  // The window's title from now on, ASCII.
  virtual void set_title(const char* title) = 0;
};

// Opens the window; fails with a message when no window can be opened.
//
// Read from the environment, for tests: VELMO_KEY_LOG=FILE appends every key
// code and mouse word handed to the program, one per line.
Result<std::unique_ptr<WindowDevice>> open_window_device();

}  // namespace velmo::platform::window
