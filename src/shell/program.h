#pragma once
#include <string>
#include <vector>

#include "platform/console.h"

namespace velmo::shell {

// Start-up, then the main loop; leaves only by throwing platform::ProgramExit.
// help_dirs are searched in turn for the help file when the current directory has none.
[[noreturn]] void run_program(platform::Console& console, std::vector<std::string> help_dirs = {});

}  // namespace velmo::shell
