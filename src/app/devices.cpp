/*
 * Starts the window or the terminal device, either as named or by trying the window first and then
 * the terminal. The window goes through the loadable module when the build has one and is
 * otherwise a plain failure. In automatic mode a window failure isn't final: its message is kept
 * and joined to whatever stops the terminal.
 */
#include "app/devices.h"

#include <unistd.h>
#include <cstdlib>
#include <string>
#include <utility>

#include "devices/terminal/terminal_device.h"

#include "app/window_module.h"

namespace velmo::app {

using LiveDevice = platform::Result<std::unique_ptr<platform::Device>>;

namespace {

LiveDevice make_window(const std::string& program_dir) {
#ifdef VELMO_HAVE_WINDOW_MODULE
  return load_window_device(program_dir);
#else
  (void)program_dir;
  return platform::fail("this build has no window device (SDL2 was not found)");
#endif
}

bool display_available() {
  // A variable that is set but empty counts as no display.
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace

LiveDevice make_live_device(DeviceKind kind, const std::string& program_dir) {
  switch (kind) {
    case DeviceKind::window:
      return make_window(program_dir);
    case DeviceKind::terminal:
      return platform::open_terminal_device();
    case DeviceKind::automatic: {
      // The window when there is a display, else the terminal; when neither can start,
      // why not: a terminal that refuses says what it lacks (TERM=dumb, no cursor addressing).
      std::string window_error;
      if (display_available()) {
        LiveDevice window = make_window(program_dir);
        if (window) return window;
        window_error = window.error();
      }
      // Both ends must be a terminal, so piping either input or output rules this device out.
      if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        std::string error = "no display and no terminal to run on (try --device headless with --keys)";
        if (!window_error.empty()) error += "; " + window_error;
        return platform::fail(std::move(error));
      }
      LiveDevice terminal = platform::open_terminal_device();
      // Without a window error the terminal's own result passes through unchanged, success or
      // failure.
      if (terminal || window_error.empty()) return terminal;
      return platform::fail(window_error + "; and " + terminal.error());
    }
    case DeviceKind::headless:
      break;
  }
  return platform::fail("not a live device");
}

}  // namespace velmo::app
