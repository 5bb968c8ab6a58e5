#pragma once
// The web device: the program in a page's <canvas>, built with emscripten.
// The page's side (events, canvas, audio, the idle wait) is web_page.js; the
// calls into it are the only JavaScript this folder's C++ makes.
#include <memory>

#include "platform/device.h"
#include "platform/graphics/mode.h"

namespace velmo::platform {

std::unique_ptr<Device> open_web_device();

// The adapter the page's address asks for (?graphics=vga|ega|herc|none); vga without one.
GraphicsMode requested_graphics_mode();

// Tells the page that the program has ended with status (it offers a new start).
void show_program_ended(int status);

}  // namespace velmo::platform
