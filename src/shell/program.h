#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "shell/start_place.h"

namespace velmo::shell {

// Start-up, then the main loop; leaves only by throwing platform::ProgramExit.
// help_dirs are searched in turn for the help file when the current directory has none;
// place, when given, is where the program starts instead of TARTU at the clock's moment.
[[noreturn]] void run_program(platform::Console& console, std::vector<std::string> help_dirs = {},
                              const std::optional<StartPlace>& place = std::nullopt);

}  // namespace velmo::shell
