/*
 * Keeps the cell grid, cursor and focus of the text screen. write sends bytes to write_char, which
 * stores a cell and moves the cursor, with line_break to wrap and scroll. Changes to what is shown
 * end in touch(), so a device can compare generation() with the last value it drew.
 */
#include "platform/text_screen.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"

namespace velmo::platform {

void TextScreen::text_mode() {
  // Set before clear(), which fills the cells with attr_.
  attr_ = 0x07;
  cursor_shown_ = true;
  clear();
}

void TextScreen::clear() {
  cells_.fill(Cell{' ', attr_});
  col_ = 1;
  row_ = 1;
  focus_ = {};
  touch();
}

void TextScreen::set_focus(const Focus& focus) {
  // Setting the same focus again is no change, so the generation stays.
  if (focus == focus_) return;
  focus_ = focus;
  touch();
}

void TextScreen::cursor_to(int column, int row) {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) ++outside_writes_;
  col_ = std::clamp(column, 1, kColumns);
  row_ = std::clamp(row, 1, kRows);
  touch();
}

void TextScreen::scroll_up() {
  // Copying forward is right for this overlap, as each row moves to a lower place.
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{' ', attr_});
}

void TextScreen::line_break() {
  col_ = 1;
  if (row_ == kRows)
    scroll_up();
  else
    ++row_;
  touch();
}

void TextScreen::write_char(std::uint8_t ch) {
  if (ch == '\n') {
    line_break();
    return;
  }
  if (ch == '\r') {
    col_ = 1;
    touch();
    return;
  }
  cells_[index(col_, row_)] = Cell{ch, attr_};
  // The wrap comes at once: a character written at (80, 25) scrolls the screen and ends up on row
  // 24.
  if (col_ == kColumns)
    line_break();
  else
    ++col_;
  touch();
}

void TextScreen::write(std::string_view cp437) {
  for (char c : cp437) write_char(static_cast<std::uint8_t>(c));
}

void TextScreen::put(int column, int row, Cell c) {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) {
    ++outside_writes_;
    return;
  }
  cells_[index(column, row)] = c;
  touch();
}

void TextScreen::set_cursor_shown(bool shown) {
  cursor_shown_ = shown;
  touch();
}

std::string TextScreen::row_text(int row) const {
  std::string s;
  for (int c = 1; c <= kColumns; ++c) s += static_cast<char>(cell(c, row).ch);
  return s;
}

std::string TextScreen::to_utf8() const {
  std::string out;
  for (int r = 1; r <= kRows; ++r) out += cp437_to_utf8(row_text(r)) + "\n";
  return out;
}

std::string TextScreen::attributes_hex() const {
  std::string out;
  // Two hex digits and the closing NUL fit: 0x07 gives "07".
  char hex[4];
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      std::snprintf(hex, sizeof hex, "%02X", cell(c, r).attr);
      out += hex;
    }
    out += "\n";
  }
  return out;
}

}  // namespace velmo::platform
