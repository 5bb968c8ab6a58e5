#pragma once
// Creating the device the command line asks for.
#include <memory>
#include <string>

#include "app/cli.h"
#include "platform/device.h"
#include "platform/result.h"

namespace velmo::app {

// A live device (window or terminal); fails with a message when it cannot start.
// program_dir: the running program's folder, where the window device's module is looked for.
platform::Result<std::unique_ptr<platform::Device>> make_live_device(DeviceKind kind, const std::string& program_dir);

}  // namespace velmo::app
