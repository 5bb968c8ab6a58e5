/*
 * Prepares a Program and enters the main loop; the ephemeris is set before start_up, which already
 * recomputes the model, and a given place after it, or start_up would overwrite it.
 */
#include "shell/program.h"

#include <utility>

#include "shell/main_loop.h"
#include "shell/startup.h"

namespace velmo::shell {

void run_program(platform::Console& console, std::vector<std::string> help_dirs, const std::optional<StartPlace>& place,
                 model::EphemerisKind ephemeris) {
  Program program(console);
  program.help_dirs = std::move(help_dirs);
  program.model.ephemeris = model::make_ephemeris(ephemeris);
  start_up(program);
  if (place) apply_start_place(program, *place);
  main_loop(program);
}

}  // namespace velmo::shell
