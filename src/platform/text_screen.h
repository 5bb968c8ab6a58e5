#pragma once
// The 80x25 colour text screen: a plain grid of {CP437 byte, attribute} cells
// with a cursor and the current colours. Devices only read it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmo::platform {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;  // background * 16 + foreground
  // The current item of a menu: a device without colours shows it in reverse.
  bool current = false;
  bool operator==(const Cell&) const = default;
};

// The cells of the item a menu has current, for a screen reader to name; row 0: none.
struct Focus {
  int row = 0, first_column = 0, last_column = 0;
  bool operator==(const Focus&) const = default;
};

class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  TextScreen() { text_mode(); }

  // 80x25 colour: colours 7 on 0, screen cleared, cursor home and shown.
  void text_mode();
  void set_text_colour(int colour) { attr_ = static_cast<std::uint8_t>((attr_ & 0xF0) | (colour & 0x0F)); }
  void set_background(int colour) { attr_ = static_cast<std::uint8_t>((attr_ & 0x0F) | ((colour & 0x07) << 4)); }
  std::uint8_t attribute() const { return attr_; }
  void set_attribute(std::uint8_t attr) { attr_ = attr; }

  // Fills the screen with spaces in the current colours; cursor to (1, 1).
  void clear();
  // Columns and rows from 1; out-of-range values are clamped onto the screen.
  void cursor_to(int column, int row);
  int cursor_column() const { return col_; }
  int cursor_row() const { return row_; }

  // Writes at the cursor in the current colours; the cursor advances and wraps,
  // and a wrap or line break on row 25 scrolls up with a blank row in the current colours.
  void write(std::string_view cp437);
  void write_char(std::uint8_t ch);
  void line_break();

  void hide_cursor() { set_cursor_shown(false); }
  void normal_cursor() { set_cursor_shown(true); }
  bool cursor_shown() const { return cursor_shown_; }

  // The current item of the menu being chosen from (the menu kit sets it); clear() drops it.
  void set_focus(const Focus& focus);
  const Focus& focus() const { return focus_; }

  const Cell& cell(int column, int row) const { return cells_[index(column, row)]; }
  // Direct cell access for the menu kit; counts as drawing.
  void put(int column, int row, Cell c);
  // Increments on every change of what the screen shows.
  std::uint64_t generation() const { return generation_; }
  // Writes aimed outside the 80x25 cells: a cursor placed off the screen (and
  // clamped), a cell put off the screen (and dropped).
  std::uint64_t outside_writes() const { return outside_writes_; }

  // Row r (1..25) as CP437 bytes, and the whole screen as UTF-8 / hex attribute lines.
  std::string row_text(int row) const;
  std::string to_utf8() const;
  std::string attributes_hex() const;

 private:
  static std::size_t index(int column, int row) {
    return static_cast<std::size_t>((row - 1) * kColumns + (column - 1));
  }
  void scroll_up();
  void set_cursor_shown(bool shown);
  void touch() { ++generation_; }

  std::array<Cell, kColumns * kRows> cells_{};
  std::uint8_t attr_ = 0x07;
  int col_ = 1, row_ = 1;
  bool cursor_shown_ = true;
  Focus focus_;
  std::uint64_t generation_ = 0;
  std::uint64_t outside_writes_ = 0;
};

}  // namespace velmo::platform
