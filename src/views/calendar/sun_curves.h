#pragma once
// The Sun on the sky calendar: the night of a row and the white curves of sunrise,
// sunset and the Sun's midnight between a row and the one before it.
#include "views/calendar/chart_canvas.h"
#include "views/calendar/year_events.h"

namespace velmo::views {

// Rows above 1 where the Sun rises or sets on this day or the day before. Black from
// sunset to sunrise on even rows, only the astronomical night on odd ones, so twilight
// shows hatched; then the Sun curves.
void draw_night_row(ChartCanvas& c, const SunDay& sun, int day_index);
// White sunrise and sunset segments up to the row before; none on row 1 or when the
// Sun neither rose nor set on either day.
void draw_sun_curves(ChartCanvas& c, const SunDay& sun, int day_index);
// White midnight segment up to the row before, while the Sun is below the horizon at
// its lower culmination; never at a pole.
void draw_midnight_curve(ChartCanvas& c, const SunDay& sun, int day_index, double lat_deg);

}  // namespace velmo::views
