#pragma once
// The texts and objects of a graphics frame written as characters over its cells.
#include "devices/terminal/cell_grid.h"
#include "devices/terminal/cell_picture.h"
#include "platform/frame.h"

namespace velmo::platform::terminal {

// The objects (Frame::marks) as glyphs at their cells, then each text at the
// cells of its place, in its colour on the cell's background: a legend's lines
// one below the other in the order drawn, each with its sample; the single
// texts (a header line, a key row) whose place is free; the runs (texts on one
// line in one colour: a scale's numbers), each word at its place or after the
// one before; each label beside its own object; each paragraph wrapped again
// into the free cells of its rows; the other single texts at the nearest free
// place or, finding none, over what is there. Words are kept a cell apart.
void write_cell_texts(const Frame& frame, const CellArea& area, TermGrid& grid);

}  // namespace velmo::platform::terminal
