#pragma once
#include <string>

#include "platform/console.h"

namespace velmo::shell {

// Start-up, then the main loop; leaves only by throwing platform::ProgramExit.
// help_dir is searched for the help file when the current directory has none.
[[noreturn]] void run_program(platform::Console& console, const std::string& help_dir = {});

}  // namespace velmo::shell
