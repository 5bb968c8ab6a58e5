#pragma once
#include "views/skymap/map_canvas.h"

namespace velmo::views {

// The two outlines of the Milky Way in the Milky Way's body colour. Where an outline
// crosses the horizon it ends in a stroke straight out to the horizon circle at
// the azimuth of its last point above it.
void draw_milky_way(MapCanvas& c);

}  // namespace velmo::views
