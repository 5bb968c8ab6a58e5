#pragma once
// The objects and curves a graphics frame noted, drawn over its cell picture:
// each object as a glyph of its kind and colour at its cell (stars by their
// class, so that every class shows and the bright ones stand out), the curves
// as unbroken braille lines in their colours.
#include <vector>

#include "devices/terminal/cell_layer.h"
#include "platform/frame.h"

namespace velmo::platform::terminal {

// The glyph of an object; for a line sample, the glyph it is drawn with.
char32_t mark_glyph(const FrameMark& mark);
bool is_line_sample(const FrameMark& mark);

// The curves (Frame::strokes) over the cells of the area, on each cell's background.
void draw_cell_strokes(const Frame& frame, const CellArea& area, TermGrid& grid);

// Every mark but those left out (a legend's samples, which go with their
// lines) at its cell; where several fall on one cell, the one that stands out most.
void draw_cell_marks(const Frame& frame, CellLayer& layer, const std::vector<bool>& left_out);

}  // namespace velmo::platform::terminal
