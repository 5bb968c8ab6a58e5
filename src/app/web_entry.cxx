// The program as a web page: the web device, and no command line.
#include "devices/web/web_device.h"
#include "platform/console.h"
#include "shell/program.h"

int main() {
  const auto device = velmo::platform::open_web_device();
  int status = 0;
  {
    velmo::platform::Console console(*device, velmo::platform::requested_graphics_mode());
    try {
      // The help file is bundled at the root of the page's file system.
      velmo::shell::run_program(console, {"/"});
    } catch (const velmo::platform::ProgramExit& e) {
      status = e.status;
    }
  }
  velmo::platform::show_program_ended(status);
  return status;
}
