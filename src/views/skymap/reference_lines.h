#pragma once
#include "views/skymap/map_canvas.h"

namespace velmo::views {

inline constexpr double kObliquity = 23.45;  // degrees

// The celestial equator, the mark of the visible pole and the dotted ecliptic, in
// line_colour; leaves the line style solid and the colour 15.
void draw_reference_lines(MapCanvas& c);

// The parts, in the current colour. The equator is half an ellipse through east
// and west, on the side away from the pole; none within a degree of a pole.
void draw_celestial_equator(MapCanvas& c);
// An X at the visible pole, none on the equator where the pole is on the horizon.
void draw_pole_mark(MapCanvas& c);
// 73 points 5 degrees of right ascension apart; a segment with an end below the
// horizon is left out. Leaves the line style dotted.
void draw_ecliptic(MapCanvas& c);

}  // namespace velmo::views
