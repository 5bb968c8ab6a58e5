#pragma once
#include "platform/console.h"

namespace velmo::shell {

// Start-up, then the main loop; leaves only by throwing platform::ProgramExit.
[[noreturn]] void run_program(platform::Console& console);

}  // namespace velmo::shell
