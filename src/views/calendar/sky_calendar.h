#pragma once
#include "model/model.h"
#include "platform/console.h"

namespace velmo::views {

// MURSELOKANTIV: the chart of the year in graphics. Space, Enter or a left click
// draws the next year (up to 2099), Esc or a right click returns, also while the curves
// are drawn. The passes walk the observer's date through the year; on leaving, the
// moment it had on entry is put back and everything recomputed. Returns the last year
// the screen was at.
int show_sky_calendar(platform::Console& console, model::Model& model, int year);

}  // namespace velmo::views
