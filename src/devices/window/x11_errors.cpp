#include "devices/window/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

namespace velmo::platform::window {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

ErrorHandler xlib_handler = nullptr;

int on_x_error(Display* display, XErrorEvent* e) {
  if (e->error_code == BadWindow && e->request_code == X_SendEvent) return 0;
  return xlib_handler ? xlib_handler(display, e) : 0;
}

}  // namespace

void let_late_wakeups_pass() {
  static bool done = false;
  if (done) return;
  done = true;
  // The library SDL loads itself: the handler is a setting of that one library.
  void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
  if (!x11) return;
  const auto set = reinterpret_cast<SetErrorHandler>(dlsym(x11, "XSetErrorHandler"));
  if (set) xlib_handler = set(on_x_error);
}

}  // namespace velmo::platform::window
