#pragma once
// Loading the window device from its module, so that runs on the terminal or headless
// never map SDL2 and the libraries it pulls in, and holding it behind the kit's Device
// through the module's C interface (devices/window/window_module.h).
#include <memory>
#include <string>
#include <vector>

#include "devices/window/window_module.h"
#include "platform/device.h"
#include "platform/result.h"

namespace velmo::app {

// Where the module is looked for, in turn: beside the program (the build tree), then
// ../lib/velmoraati/devices from the program's folder (an installed program).
std::vector<std::string> window_module_paths(const std::string& program_dir);

// The window device from the first module found; fails with a message when no module
// loads or the window cannot open. The module stays loaded for the whole run.
platform::Result<std::unique_ptr<platform::Device>> load_window_device(const std::string& program_dir);
// Why no module loaded: the paths tried, and for the packaged program the package to add.
std::string missing_module_message(const std::string& program_dir, const std::string& tried);

// An open window as a Device, which closes it at the end. A call the module reports
// failed ends the program with status 1, its message on standard error.
std::unique_ptr<platform::Device> device_from_module(const velmo_window& window);

}  // namespace velmo::app
