#pragma once
// The window device: the program in an SDL2 window. Every SDL call lives in
// this folder; nothing here hands an SDL type out.
#include <memory>
#include <string>

#include "platform/device.h"

namespace velmo::platform {

// Opens the window; nullptr with a message in error when no window can be opened.
//
// Read from the environment, for tests: VELMO_KEY_LOG=FILE appends every key
// code and mouse word handed to the program, one per line.
std::unique_ptr<Device> open_window_device(std::string& error);

}  // namespace velmo::platform
