#include "devices/window/window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

namespace velmo::platform::window {
namespace {

// The few Xlib calls needed, from the library SDL has loaded itself: the module
// does not link Xlib.
struct Xlib {
  decltype(&XInternAtom) intern_atom = nullptr;
  decltype(&XGetWindowProperty) get_property = nullptr;
  decltype(&XFree) free = nullptr;
  decltype(&XSync) sync = nullptr;
  decltype(&XSetErrorHandler) set_error_handler = nullptr;

  bool load() {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!x11) return false;
    intern_atom = reinterpret_cast<decltype(intern_atom)>(dlsym(x11, "XInternAtom"));
    get_property = reinterpret_cast<decltype(get_property)>(dlsym(x11, "XGetWindowProperty"));
    free = reinterpret_cast<decltype(free)>(dlsym(x11, "XFree"));
    sync = reinterpret_cast<decltype(sync)>(dlsym(x11, "XSync"));
    set_error_handler = reinterpret_cast<decltype(set_error_handler)>(dlsym(x11, "XSetErrorHandler"));
    return intern_atom && get_property && free && sync && set_error_handler;
  }
};

int ignore_error(Display*, XErrorEvent*) { return 0; }

// The window named by w's _NET_SUPPORTING_WM_CHECK; 0 when none (or w is gone: the
// error is let pass, as a window manager that ended may leave the root's property behind).
::Window check_window(const Xlib& x, Display* display, ::Window w, Atom check) {
  x.sync(display, False);
  const auto previous = x.set_error_handler(ignore_error);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  ::Window found = 0;
  if (x.get_property(display, w, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) == Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data)
    found = static_cast<::Window>(*reinterpret_cast<unsigned long*>(data));
  if (data) x.free(data);
  x.sync(display, False);
  x.set_error_handler(previous);
  return found;
}

}  // namespace

bool window_manager_runs(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Xlib x;
  if (!x.load()) return true;
  Display* display = info.info.x11.display;
  const Atom check = x.intern_atom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const ::Window wm = check_window(x, display, DefaultRootWindow(display), check);
  return wm != 0 && check_window(x, display, wm, check) == wm;
}

}  // namespace velmo::platform::window
