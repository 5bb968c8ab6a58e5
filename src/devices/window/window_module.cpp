// The window device's entries as a loadable module: the symbols the program looks
// up, so that SDL2 is mapped only when the window is chosen or tried. The program
// holds a velmo_window of plain function pointers (window_module.h); each of them
// runs the device inside guarded(), so nothing the module throws reaches the
// program, which carries a C++ runtime of its own.
#include "devices/window/window_module.h"

#include <cstdio>
#include <memory>
#include <string>

#include "devices/window/module_entry.h"
#include "devices/window/window_device.h"
#include "platform/temp_files.h"

namespace velmo::platform::window {
namespace {

struct Module {
  std::unique_ptr<WindowDevice> device;
  Input received;  // input not handed over yet
  EntryError error{};
};

Module& of(void* self) { return *static_cast<Module*>(self); }

// The pending picture is shown before the program waits.
void settle(Module& m, const velmo_window_picture* picture) {
  if (m.device->pending()) m.device->show(ReceivedPicture(*picture).picture());
}

int pump(void* self, velmo_window_input* inputs, int capacity, int* count) {
  Module& m = of(self);
  return guarded(m.error, [&] {
    m.device->pump(m.received);
    *count = hand_over(m.received, inputs, capacity);
  });
}

int present(void* self, const velmo_window_picture* picture) {
  Module& m = of(self);
  return guarded(m.error, [&] {
    if (m.device->presented()) m.device->show(ReceivedPicture(*picture).picture());
  });
}

int idle(void* self, const velmo_window_picture* picture) {
  Module& m = of(self);
  return guarded(m.error, [&] {
    settle(m, picture);
    m.device->idle(m.received);
  });
}

int delay_ms(void* self, int ms, const velmo_window_picture* picture) {
  Module& m = of(self);
  return guarded(m.error, [&] {
    settle(m, picture);
    m.device->delay_ms(ms);
  });
}

int tone(void* self, int hz) {
  Module& m = of(self);
  return guarded(m.error, [&] { m.device->tone(hz); });
}

int tone_off(void* self) {
  Module& m = of(self);
  return guarded(m.error, [&] { m.device->tone_off(); });
}

int closed(void* self, int* is_closed) {
  Module& m = of(self);
  return guarded(m.error, [&] { *is_closed = m.device->closed() ? 1 : 0; });
}

int set_title(void* self, const char* title) {
  Module& m = of(self);
  return guarded(m.error, [&] { m.device->set_title(title); });
}

const char* error(void* self) { return of(self).error.data(); }

void close(void* self) {
  EntryError ignored{};
  guarded(ignored, [&] { delete &of(self); });
}

}  // namespace
}  // namespace velmo::platform::window

extern "C" __attribute__((visibility("default"))) int velmo_window_open(int version, velmo_window* window, char* error,
                                                                        size_t error_size) {
  namespace w = velmo::platform::window;
  if (version != VELMO_WINDOW_INTERFACE_VERSION) {
    std::snprintf(error, error_size, "the window module has interface %d, the program %d",
                  VELMO_WINDOW_INTERFACE_VERSION, version);
    return VELMO_WINDOW_FAILED;
  }
  w::EntryError failure{};
  auto module = std::unique_ptr<w::Module>();
  const int status = w::guarded(failure, [&] {
    module = std::make_unique<w::Module>();
    auto opened = w::open_window_device();
    if (opened) {
      module->device = std::move(*opened);
    } else {
      std::snprintf(failure.data(), failure.size(), "%s", opened.error().c_str());
      module.reset();
    }
  });
  if (status != VELMO_WINDOW_OK || !module) {
    std::snprintf(error, error_size, "%s", failure.data());
    return VELMO_WINDOW_FAILED;
  }
  *window = {module.release(), w::pump,   w::present,   w::idle,  w::delay_ms, w::tone,
             w::tone_off,      w::closed, w::set_title, w::error, w::close};
  return VELMO_WINDOW_OK;
}

extern "C" __attribute__((visibility("default"))) void velmo_window_remove_temporary_files() {
  velmo::platform::remove_temporary_files_now();
}
