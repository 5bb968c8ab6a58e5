#pragma once
#include "model/model.h"
#include "platform/console.h"
#include "views/calendar/chart_canvas.h"
#include "views/calendar/year_events.h"

namespace velmo::views {

// MURSELOKANTIV: the chart of the year in graphics. Space, Enter or a left click
// draws the next year (up to 2099), Esc or a right click returns, also while the curves
// are drawn. The passes walk the observer's date through the year; on leaving, the
// moment it had on entry is put back and everything recomputed. Returns the last year
// the screen was at.
int show_sky_calendar(platform::Console& console, model::Model& model, int year);

// Opens graphics for the chart and clears the device; false when graphics cannot be
// opened (the caller closes graphics).
bool start_calendar_screen(platform::Console& console, model::Model& model, LogicalScreen& ls);
// The picture of the year as the screen draws it: frame, legend, curves and the key
// hints. False when Esc or a right click came while the curves were drawn.
bool draw_calendar_year(platform::Console& console, model::Model& model, ChartCanvas& c, CalendarState& state,
                        int year);

}  // namespace velmo::views
