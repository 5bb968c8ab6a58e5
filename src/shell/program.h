#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/ephemeris.h"
#include "platform/console.h"
#include "shell/start_place.h"

namespace velmo::shell {

// Start-up, then the main loop; leaves only by throwing platform::ProgramExit.
// help_dirs are searched in turn for the help file when the current directory has none;
// place, when given, is where the program starts instead of TARTU at the clock's moment.
// The ephemeris must be in this build (model::ephemeris_built).
[[noreturn]] void run_program(platform::Console& console, std::vector<std::string> help_dirs = {},
                              const std::optional<StartPlace>& place = std::nullopt,
                              model::EphemerisKind ephemeris = model::EphemerisKind::classic);

}  // namespace velmo::shell
