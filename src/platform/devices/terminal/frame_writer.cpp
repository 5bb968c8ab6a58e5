#include "platform/devices/terminal/frame_writer.h"

#include "platform/cp437.h"

namespace velmo::platform::terminal {
namespace {

// Palette order (blue before red) to ANSI order (red before blue).
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// A space shows only its background.
bool same_look(const TermCell& a, const TermCell& b) {
  return a.ch == b.ch && a.bg == b.bg && (a.fg == b.fg || a.ch == U' ');
}

// Gaps of up to this many unchanged cells are written again rather than jumped
// over, when that costs no colour change: it is never longer than ESC [ n C.
constexpr int kMaxRewrite = 3;

}  // namespace

// Bit 3 selects the bright range and the low three bits go through kAnsi: colour 9 gives 90 + 4 =
// 94, colour 4 gives 30 + 1 = 31.
int sgr_foreground(int colour) { return (colour & 8 ? 90 : 30) + kAnsi[colour & 7]; }
int sgr_background(int colour) { return (colour & 8 ? 100 : 40) + kAnsi[colour & 7]; }

std::string FrameWriter::update(const TermGrid& next) {
  std::string out;
  if (!valid_ || next.columns != shown_.columns || next.rows != shown_.rows) repaint_all(next, out);
  for (int r = 1; r <= next.rows; ++r) {
    for (int c = 1; c <= next.columns; ++c) {
      const TermCell& want = next.at(c, r);
      TermCell& have = shown_.at(c, r);
      if (same_look(have, want)) continue;
      // Cells to the left on this row already look as in next, so move_to may rewrite them from
      // it.
      move_to(c, r, next, out);
      write_cell(want, out);
      have = want;
    }
  }
  // The cursor is placed last because writing cells moves it.
  const bool cursor_inside = next.cursor_column >= 1 && next.cursor_column <= next.columns &&
                             next.cursor_row >= 1 && next.cursor_row <= next.rows;
  if (next.cursor_shown && cursor_inside) {
    move_to(next.cursor_column, next.cursor_row, next, out);
    if (cursor_visible_ != 1) out += "\x1b[?25h";
    cursor_visible_ = 1;
  } else {
    if (cursor_visible_ != 0) out += "\x1b[?25l";
    cursor_visible_ = 0;
  }
  shown_.cursor_shown = next.cursor_shown;
  shown_.cursor_column = next.cursor_column;
  shown_.cursor_row = next.cursor_row;
  return out;
}

void FrameWriter::repaint_all(const TermGrid& next, std::string& out) {
  // Clear in white on black (erasing takes the current background), then
  // write whatever differs from that.
  out += "\x1b[0;37;40m\x1b[2J";
  fg_ = 7;
  bg_ = 0;
  column_ = row_ = 0;
  shown_ = TermGrid(next.columns, next.rows);
  valid_ = true;
}

void FrameWriter::move_to(int column, int row, const TermGrid& next, std::string& out) {
  if (row_ == row && column_ == column) return;
  // Column 0 is also what write_cell leaves after the last column, which forces an absolute move.
  if (row_ == row && column_ > 0 && column_ < column) {
    const int gap = column - column_;
    bool cheap = gap <= kMaxRewrite;
    for (int c = column_; cheap && c < column; ++c) {
      const TermCell& cell = next.at(c, row);
      // A character below 0x80 is a single byte, so a gap of 3 costs 3 bytes against 4 for ESC [ 3
      // C.
      cheap = cell.ch < 0x80 && cell.bg == bg_ && (cell.fg == fg_ || cell.ch == U' ');
    }
    if (cheap) {
      for (int c = column_; c < column; ++c) out += static_cast<char>(next.at(c, row).ch);
    } else {
      out += "\x1b[";
      if (gap > 1) out += std::to_string(gap);
      out += 'C';
    }
  } else {
    out += "\x1b[";
    // Omitted parameters mean 1, so the top left corner is just ESC [ H.
    if (row > 1 || column > 1) out += std::to_string(row);
    if (column > 1) {
      out += ';';
      out += std::to_string(column);
    }
    out += 'H';
  }
  column_ = column;
  row_ = row;
}

void FrameWriter::write_cell(const TermCell& cell, std::string& out) {
  set_colours(cell.ch == U' ' && fg_ >= 0 ? fg_ : cell.fg, cell.bg, out);
  append_utf8(out, cell.ch);
  // Autowrap is off: at the last column the cursor stays put.
  column_ = column_ < shown_.columns ? column_ + 1 : 0;
}

void FrameWriter::set_colours(int fg, int bg, std::string& out) {
  if (fg == fg_ && bg == bg_) return;
  out += "\x1b[";
  if (fg != fg_) out += std::to_string(sgr_foreground(fg));
  if (bg != bg_) {
    if (fg != fg_) out += ';';
    out += std::to_string(sgr_background(bg));
  }
  out += 'm';
  fg_ = fg;
  bg_ = bg;
}

}  // namespace velmo::platform::terminal
