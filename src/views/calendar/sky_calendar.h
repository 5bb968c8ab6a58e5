#pragma once
#include "shell/state.h"

namespace velmo::views {

// MURSELOKANTIV: the chart of calendar_year in graphics. Space, Enter or a left click
// draws the next year (up to 2099), Esc or a right click returns, also while the curves
// are drawn. Leaves the observer's date and time at the end of the last pass: the
// caller puts the saved moment back.
void show_sky_calendar(shell::Program& program);

}  // namespace velmo::views
