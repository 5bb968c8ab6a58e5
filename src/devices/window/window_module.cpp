// The window device's entry point as a loadable module: the one symbol the program
// looks up, so that SDL2 is mapped only when the window is chosen or tried. The
// module has its own C++ runtime (the program carries a static one): no exception
// crosses between them, so the window ends the program through Device::closed.
#include "devices/window/window_module.h"
#include "devices/window/window_device.h"
#include "platform/temp_files.h"

#include <exception>
#include <string>

extern "C" __attribute__((visibility("default"))) velmo::platform::Device* velmo_open_window_device(
    std::string* error) {
  try {
    return velmo::platform::open_window_device(*error).release();
  } catch (const std::exception& e) {
    *error = std::string("the window device cannot start: ") + e.what();
    return nullptr;
  }
}

extern "C" __attribute__((visibility("default"))) void velmo_remove_window_temporary_files() {
  velmo::platform::remove_temporary_files_now();
}
