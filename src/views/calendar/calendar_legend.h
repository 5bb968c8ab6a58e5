#pragma once
// The sky calendar's texts: the explanation below the chart, the title, year and place
// at the left, and the legend of the curves, whose counters it restarts.
#include <string>
#include <vector>

#include "model/model.h"
#include "views/calendar/chart_canvas.h"
#include "views/calendar/year_events.h"

namespace velmo::views {

void draw_calendar_legend(const model::Model& model, ChartCanvas& c, CalendarState& state, int year);

// The legend in words, UTF-8 lines: the explanation below the chart, then each curve the
// legend names with its colour ("Veenus: kollane joon").
std::vector<std::string> describe_calendar_legend(const model::Model& model);

// "SPACE: aasta edasi" and "ESC: menüüsse" under the explanation.
void draw_calendar_key_hints(ChartCanvas& c);

}  // namespace velmo::views
