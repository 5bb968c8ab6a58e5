#pragma once
#include "shell/state.h"

namespace velmo::views {

// TABELID: positions and rise/set times for the observer's date, stepped by days.
void show_tables_view(shell::Program& program);

}  // namespace velmo::views
