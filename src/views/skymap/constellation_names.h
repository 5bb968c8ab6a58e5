#pragma once
#include "views/skymap/map_canvas.h"

namespace velmo::views {

// Constellation k (1..18) centred in green on its point, when that is above the horizon.
void draw_constellation_name(MapCanvas& c, int k);

}  // namespace velmo::views
