#pragma once
// The window device built as a module of its own (velmoraati-window.so): the name of
// the module and of the function the program looks up in it.
#include <string>

#include "platform/device.h"

namespace velmo::platform {

inline constexpr const char* kWindowModuleName = "velmoraati-window.so";
inline constexpr const char* kWindowModuleEntry = "velmo_open_window_device";
// Removes the temporary files the module is writing (a screenshot): async-signal-safe,
// for the program's signal handler, as the module keeps a list of its own.
inline constexpr const char* kWindowModuleCleanup = "velmo_remove_window_temporary_files";

// The entry's type: a new device the caller owns, or nullptr with a message in *error.
using OpenWindowDevice = Device* (*)(std::string* error);

}  // namespace velmo::platform
