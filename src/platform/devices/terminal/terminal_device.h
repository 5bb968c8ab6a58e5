#pragma once
// The terminal device: the program in a text terminal. Every termios call and
// escape sequence lives in this folder.
//
// The text screen is drawn at the top left in 16 ANSI colours (a terminal
// smaller than 80x25 shows a message instead). A graphics view has no
// framebuffer on a terminal: its frame is scaled down into upper half blocks
// (two pixels a cell, each in one of the 16 colours) filling the terminal at 4:3.
// Only cells that changed are written. The tone is the terminal bell.
#include <memory>
#include <string>

#include "platform/device.h"

namespace velmo::platform {

// Opens the terminal on standard input and output; nullptr with a message in
// error when they are not a terminal.
std::unique_ptr<Device> open_terminal_device(std::string& error);
// The same on other descriptors of a terminal (a pseudo-terminal in tests).
std::unique_ptr<Device> open_terminal_device(int in_fd, int out_fd, std::string& error);

}  // namespace velmo::platform
