#pragma once
#include "shell/state.h"

namespace velmo::views {

// VELMORAATI: the map of the visible sky, stepped by 20 minutes.
void show_sky_map(shell::Program& program);

}  // namespace velmo::views
