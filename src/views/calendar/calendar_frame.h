#pragma once
// The frame pass of the sky calendar: margins, the grey chart with the nights of the
// year, the Sun's rise and set curves, and the month and hour scales.
#include "model/model.h"
#include "views/calendar/chart_canvas.h"
#include "views/calendar/year_events.h"

namespace velmo::views {

// Clears the device and draws the chart of the year, walking the observer's date
// through it (recomputing the Sun only).
void draw_calendar_frame(model::Model& model, ChartCanvas& c, CalendarState& state, int year);

}  // namespace velmo::views
