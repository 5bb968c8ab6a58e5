#pragma once
// Text cells and frame pixels: the 8x16 cell a pixel falls in, the pixel a cell
// stands for, and the pixels of the underline cursor. A pointer on any device
// reaches the program through these, so a click means the same cell everywhere.
#include "devices/present/rect.h"
#include "platform/input.h"

namespace velmo::platform::present {

// The underline cursor covers the bottom rows of its cell, from this row.
inline constexpr int kCursorTopRow = 14;

// A pointer at frame pixel (x, y), with the cell under it.
MouseEvent pointer_at_pixel(int x, int y);

// A pointer at text cell (column, row), from 1, on the pixel in its middle.
MouseEvent pointer_at_cell(int column, int row);

// The frame pixels of the underline cursor in cell (column, row), from 1.
Rect cursor_area(int column, int row);

}  // namespace velmo::platform::present
