#pragma once
#include "views/skymap/map_canvas.h"

namespace velmo::views {

// The altitude circles of 30 and 60 degrees, the cross, the diagonal marks and,
// away from the poles, the compass words. The horizon disc is drawn before it.
void draw_map_frame(MapCanvas& c);

// The title and the observer block: place and coordinates, zone, date and clock.
void draw_map_header(MapCanvas& c);

}  // namespace velmo::views
