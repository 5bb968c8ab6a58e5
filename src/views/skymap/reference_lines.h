#pragma once
#include "views/skymap/map_canvas.h"

namespace velmo::views {

inline constexpr double kObliquity = 23.45;  // degrees

// The celestial equator, the mark of the visible pole and the dotted ecliptic, in
// line_colour; leaves the line style solid and the colour 15.
void draw_reference_lines(MapCanvas& c);

}  // namespace velmo::views
