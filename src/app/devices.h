#pragma once
// Creating the device the command line asks for.
#include <memory>
#include <string>

#include "app/cli.h"
#include "platform/device.h"

namespace velmo::app {

// A live device (window or terminal); nullptr with a message in error when it cannot start.
std::unique_ptr<platform::Device> make_live_device(DeviceKind kind, std::string& error);

}  // namespace velmo::app
