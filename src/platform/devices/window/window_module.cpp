// The window device's entry point as a loadable module: the one symbol the program
// looks up, so that SDL2 is mapped only when the window is chosen or tried.
#include "platform/devices/window/window_device.h"
#include "platform/devices/window/window_module.h"

extern "C" __attribute__((visibility("default"))) velmo::platform::Device* velmo_open_window_device(std::string* error) {
  return velmo::platform::open_window_device(*error).release();
}
