#pragma once
// The window device built as a module of its own (velmoraati-window.so): the name of
// the module and of the function the program looks up in it.
#include <string>

#include "platform/device.h"

namespace velmo::platform {

inline constexpr const char* kWindowModuleName = "velmoraati-window.so";
inline constexpr const char* kWindowModuleEntry = "velmo_open_window_device";

// The entry's type: a new device the caller owns, or nullptr with a message in *error.
using OpenWindowDevice = Device* (*)(std::string* error);

}  // namespace velmo::platform
