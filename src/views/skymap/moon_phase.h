#pragma once
#include "views/skymap/map_canvas.h"

namespace velmo::views {

// The "KUU FAAS:" panel: the disc, the terminator and the lit part filled white, for the
// moon age the ephemeris gives (days since full moon on the mean lunation's scale).
void draw_moon_phase(MapCanvas& c);
void draw_moon_phase_at_age(MapCanvas& c, double age);

}  // namespace velmo::views
