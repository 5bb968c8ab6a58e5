#pragma once
// The texts of a graphics frame written as characters over its cells.
#include "devices/terminal/cell_grid.h"
#include "devices/terminal/cell_picture.h"
#include "platform/frame.h"

namespace velmo::platform::terminal {

// Each text at the cells of its place in the picture, in its colour on the
// cell's background. A single text (a label, a header or legend line, a key
// row) whose place is free goes there; then the runs (texts on one line in one
// colour: a paragraph's words, a scale's numbers), each word at its place or
// after the one before, or left out where no free cells are; then the other
// single texts, each at the nearest free place (rows before columns) or,
// finding none, over what is there. Words are kept a cell apart.
void write_cell_texts(const Frame& frame, const CellArea& area, TermGrid& grid);

}  // namespace velmo::platform::terminal
