#pragma once
#include "views/skymap/map_canvas.h"

namespace velmo::views {

// "TÄHISTUSED:" and a row for each kind of symbol the display options can put
// on the map; row R stands at logical y 15R + 150.
void draw_map_legend(MapCanvas& c);

}  // namespace velmo::views
