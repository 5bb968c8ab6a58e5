/*
 * Converts between frame pixels counted from 0 and text cells counted from 1, using integer
 * arithmetic alone.
 */
#include "devices/present/cell_map.h"

#include "platform/text_raster.h"

namespace velmo::platform::present {

MouseEvent pointer_at_pixel(int x, int y) {
  MouseEvent e;
  e.x = x;
  e.y = y;
  e.column = x / kCellWidth + 1;
  e.row = y / kCellHeight + 1;
  return e;
}

MouseEvent pointer_at_cell(int column, int row) {
  MouseEvent e;
  e.column = column;
  e.row = row;
  // Column 3 gives x = 2 * 8 + 4 = 20, which pointer_at_pixel maps back to column 3.
  e.x = (column - 1) * kCellWidth + kCellWidth / 2;
  e.y = (row - 1) * kCellHeight + kCellHeight / 2;
  return e;
}

Rect cursor_area(int column, int row) {
  return {(column - 1) * kCellWidth, (row - 1) * kCellHeight + kCursorTopRow, kCellWidth, kCellHeight - kCursorTopRow};
}

}  // namespace velmo::platform::present
