#pragma once
// What the terminal shows, cell by cell: the text screen, or a message when the
// terminal is too small for it (cell_picture.h makes graphics frames into cells).
#include <cstdint>
#include <vector>

#include "platform/frame.h"
#include "platform/text_screen.h"

namespace velmo::platform::terminal {

struct TermCell {
  char32_t ch = U' ';
  std::uint8_t fg = 7, bg = 0;  // palette colours 0..15
  bool current = false;         // a menu's current item: reverse in the monochrome look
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

// Where the 80x25 screen sits: centred in a larger terminal.
struct ScreenPlacement {
  int left = 1, top = 1;  // its first cell, from 1
};
ScreenPlacement place_screen(int columns, int rows);
bool too_small_for_screen(int columns, int rows);
// The message of a terminal smaller than 80x25, in Estonian and English.
TermGrid compose_too_small(int columns, int rows);

// The text screen centred in a terminal of the given size, the rest blank; a
// terminal smaller than 80x25 gets the message instead.
TermGrid compose_text(const TextScreen& screen, int columns, int rows);

}  // namespace velmo::platform::terminal
