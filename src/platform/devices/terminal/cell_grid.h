#pragma once
// What the terminal shows, cell by cell: the text screen, a message when the
// terminal is too small for it, or the graphics framebuffer in half blocks.
#include <cstdint>
#include <vector>

#include "platform/frame.h"
#include "platform/text_screen.h"

namespace velmo::platform::terminal {

struct TermCell {
  char32_t ch = U' ';
  std::uint8_t fg = 7, bg = 0;  // palette colours 0..15
  bool operator==(const TermCell&) const = default;
};

struct TermGrid {
  int columns = 0, rows = 0;
  std::vector<TermCell> cells;  // row by row
  bool cursor_shown = false;
  int cursor_column = 1, cursor_row = 1;

  TermGrid() = default;
  TermGrid(int c, int r) : columns(c), rows(r), cells(static_cast<std::size_t>(c) * r) {}
  // Columns and rows from 1.
  const TermCell& at(int column, int row) const { return cells[index(column, row)]; }
  TermCell& at(int column, int row) { return cells[index(column, row)]; }

 private:
  std::size_t index(int column, int row) const {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column - 1);
  }
};

// The text screen at the top left of a terminal of the given size, the rest
// blank; a terminal smaller than 80x25 gets a message saying so instead.
TermGrid compose_text(const TextScreen& screen, int columns, int rows);

// Where a graphics frame sits in the terminal: each cell shows two pixels of the
// scaled picture, one above the other, as an upper half block in two colours.
struct GraphicsPlacement {
  int left = 1, top = 1;        // first cell, from 1
  int width = 0, height = 0;    // in cells
  // The frame pixel under the middle of a cell (clamped onto the frame).
  void pixel_at(int column, int row, int frame_width, int frame_height, int& x, int& y) const;
};

// The largest 4:3 picture (the monitor every adapter fills; a half cell counted
// as square) that fits the terminal, centred.
GraphicsPlacement place_graphics(int columns, int rows);

// The frame scaled into the terminal. Each half cell takes the colour of its
// block of pixels with the most pixels there, each counted with a weight that
// grows as the colour is rarer in the whole frame: a star or a thin line on a
// large background stays visible, and more so the coarser the picture.
TermGrid compose_graphics(const Frame& frame, int columns, int rows);

}  // namespace velmo::platform::terminal
