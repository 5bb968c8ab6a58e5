#pragma once
// A graphics frame in character cells, for terminals without a pixel protocol:
// block characters (half blocks, quadrants or sextants) for areas, braille for
// thin lines, dots and dotted areas, and the frame's texts as real characters
// at their cells, so every word can be read.
#include "devices/terminal/cell_grid.h"
#include "devices/terminal/terminal_caps.h"
#include "platform/frame.h"

namespace velmo::platform::terminal {

// The cells the picture fills: where the 80x25 screen is, or in a larger
// terminal the largest area of the same shape (80:25 cells), centred.
struct CellArea {
  int left = 1, top = 1;      // first cell, from 1
  int width = 0, height = 0;  // in cells
  // The frame pixel under the middle of a cell (clamped onto the frame).
  void pixel_at(int column, int row, int frame_width, int frame_height, int& x, int& y) const;
};
CellArea place_cell_picture(int columns, int rows);

TermGrid compose_cell_picture(const Frame& frame, int columns, int rows, CellDetail detail);

// The character of a block of 2 columns and 3 rows of dots (bit 0 top left,
// bit 1 top right, then row by row); U' ' for none.
char32_t sextant_char(unsigned bits);
// The same for 2x2 (bit 0 top left, 1 top right, 2 bottom left, 3 bottom right).
char32_t quadrant_char(unsigned bits);
// Braille of 2x4 dots, bit (2 * row + column) for the dot at (column, row).
char32_t braille_char(unsigned bits);

}  // namespace velmo::platform::terminal
