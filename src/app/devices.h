#pragma once
// Creating the device the command line asks for.
#include <memory>
#include <string>

#include "app/cli.h"
#include "platform/device.h"

namespace velmo::app {

// A live device (window or terminal); nullptr with a message in error when it cannot start.
// program_dir: the running program's folder, where the window device's module is looked for.
std::unique_ptr<platform::Device> make_live_device(DeviceKind kind, const std::string& program_dir, std::string& error);

}  // namespace velmo::app
