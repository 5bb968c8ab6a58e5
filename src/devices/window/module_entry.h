#pragma once
// What the module's C entries share (window_module.cpp): the guard that keeps every
// exception on the module's side of the interface, the program's picture made into
// the kit's types, and received input handed over as plain records.
#include <array>
#include <cstdio>
#include <exception>

#include "devices/window/window_module.h"
#include "platform/device.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/text_screen.h"

namespace velmo::platform::window {

// A message kept without allocating, so that keeping it cannot throw.
using EntryError = std::array<char, 512>;

// Runs f; what it throws becomes VELMO_WINDOW_FAILED with its message in error.
template <class F>
int guarded(EntryError& error, F&& f) noexcept {
  try {
    f();
    return VELMO_WINDOW_OK;
  } catch (const std::exception& e) {
    std::snprintf(error.data(), error.size(), "the window device failed: %s", e.what());
  } catch (...) {
    std::snprintf(error.data(), error.size(), "the window device failed");
  }
  return VELMO_WINDOW_FAILED;
}

// The program's picture, copied from the plain record into a text screen or a frame.
class ReceivedPicture {
 public:
  explicit ReceivedPicture(const velmo_window_picture& plain);
  Picture picture() const;

 private:
  bool graphics_ = false;
  TextScreen text_;
  Frame frame_;
};

// Moves up to capacity of the inputs waiting in from into out, keys first; how many.
int hand_over(Input& from, velmo_window_input* out, int capacity);

}  // namespace velmo::platform::window
