#pragma once
// The terminal device: the program in a text terminal. Every termios call and
// escape sequence lives in this folder.
//
// At start the terminal is asked what it can show (terminal_caps.h). The text
// screen is drawn centred, in the palette's colours as exactly as the terminal
// allows (24-bit, the nearest of 256, 16, or NO_COLOR's monochrome look); a
// terminal smaller than 80x25 is asked to grow, and while it stays smaller a
// message says so and keys wait. A graphics view is sent as real pixels where
// the terminal has sixel or kitty graphics (pixel_picture.h), and otherwise
// drawn in the finest cells with its words as text (cell_picture.h). Only what
// changed is written. The tone is the terminal bell. A dumb terminal is refused.
#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/result.h"

namespace velmo::platform {

// Opens the terminal on standard input and output; fails with a message when they
// are not a terminal.
Result<std::unique_ptr<Device>> open_terminal_device();
// The same on other descriptors of a terminal (a pseudo-terminal in tests).
Result<std::unique_ptr<Device>> open_terminal_device(int in_fd, int out_fd);

}  // namespace velmo::platform
