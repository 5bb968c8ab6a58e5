#pragma once
// The sky calendar's scales: month separators and names beside the rows, and the hour
// grid with its labels above and below the chart.
#include <string>

#include "astro/observer.h"
#include "views/calendar/chart_canvas.h"

namespace velmo::views {

// The label of grid line h (0..24, noon at the left edge) in the observer's zone, whose
// clock differs from the chart's (the nearest zone meridian) by whole hours: n mod 24 with
// 0 shown as "24", except that n = 0 itself reads "0".
std::string hour_label(int h, int zone, double lon_deg);

// On row day_index of the running date: the dotted line under the last day of every
// month but December, and the month's short name on its 10th day at both sides.
void draw_month_marks(ChartCanvas& c, const astro::Observer& running, int month_length, int day_index);

// The dotted hour lines 1..23 and the 25 hour labels, centred on their lines.
void draw_hour_scale(ChartCanvas& c, int zone, double lon_deg);

}  // namespace velmo::views
