#pragma once
// The frame pass of the sky calendar: margins, the grey chart with the nights of the
// year, the Sun's rise and set curves, and the month and hour scales.
#include "shell/state.h"
#include "views/calendar/chart_canvas.h"
#include "views/calendar/year_events.h"

namespace velmo::views {

// Clears the device and draws the chart of program.calendar_year, walking the
// observer's date through the year (recomputing the Sun only).
void draw_calendar_frame(shell::Program& program, ChartCanvas& c, CalendarState& state);

}  // namespace velmo::views
