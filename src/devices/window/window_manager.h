#pragma once
// Whether a window manager looks after the window. Full screen is a request to it:
// with none (an X server alone), SDL takes the request as done and draws for the whole
// screen into a window that keeps its size, so the device moves the window itself.
#include <SDL.h>

namespace velmo::platform::window {

// True unless the window is on an X server where no window manager announces itself
// (EWMH: the root window's _NET_SUPPORTING_WM_CHECK names a window that names itself).
bool window_manager_runs(SDL_Window* window);

}  // namespace velmo::platform::window
