#include "app/devices.h"

#include <unistd.h>
#include <cstdlib>

#include "devices/terminal/terminal_device.h"

#include "app/window_module.h"

namespace velmo::app {
namespace {

std::unique_ptr<platform::Device> make_window(const std::string& program_dir, std::string& error) {
#ifdef VELMO_HAVE_WINDOW_MODULE
  auto device = load_window_device(program_dir);
  if (!device) {
    error = device.error();
    return nullptr;
  }
  return std::move(*device);
#else
  error = "this build has no window device (SDL2 was not found)";
  return nullptr;
#endif
}

std::unique_ptr<platform::Device> make_terminal(std::string& error) {
  auto device = platform::open_terminal_device();
  if (!device) {
    error = device.error();
    return nullptr;
  }
  return std::move(*device);
}

bool display_available() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

std::unique_ptr<platform::Device> open_live_device(DeviceKind kind, const std::string& program_dir,
                                                   std::string& error) {
  switch (kind) {
    case DeviceKind::window:
      return make_window(program_dir, error);
    case DeviceKind::terminal:
      return make_terminal(error);
    case DeviceKind::automatic: {
      // The window when there is a display, else the terminal; when neither can start,
      // why not: a terminal that refuses says what it lacks (TERM=dumb, no cursor addressing).
      std::string window_error;
      if (display_available())
        if (auto d = make_window(program_dir, window_error)) return d;
      if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "no display and no terminal to run on (try --device headless with --keys)";
        if (!window_error.empty()) error += "; " + window_error;
        return nullptr;
      }
      std::string terminal_error;
      if (auto d = make_terminal(terminal_error)) return d;
      error = window_error.empty() ? terminal_error : window_error + "; and " + terminal_error;
      return nullptr;
    }
    case DeviceKind::headless:
      break;
  }
  error = "not a live device";
  return nullptr;
}

}  // namespace

platform::Result<std::unique_ptr<platform::Device>> make_live_device(DeviceKind kind, const std::string& program_dir) {
  std::string error;
  if (auto device = open_live_device(kind, program_dir, error)) return device;
  return platform::fail(std::move(error));
}

}  // namespace velmo::app
