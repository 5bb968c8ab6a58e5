#pragma once
// The curve pass of the sky calendar: the rise and set curves of Sirius and the
// planets, then the Sun's curves over them, row by row, reading the input once a row.
#include "model/model.h"
#include "platform/console.h"
#include "views/calendar/chart_canvas.h"
#include "views/calendar/year_events.h"

namespace velmo::views {

// False when Esc or a right click came during the pass (the rest is not drawn); any
// other key or button is dropped.
bool draw_curve_pass(platform::Console& console, model::Model& model, ChartCanvas& c, CalendarState& state, int year);

}  // namespace velmo::views
