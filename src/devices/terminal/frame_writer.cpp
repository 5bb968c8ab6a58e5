/*
 * Compares the next grid with shown_, the copy of what the terminal displays, and returns the
 * bytes for the differences. For each cell that looks different, update moves the cursor, sets the
 * colours, writes the character and records the cell. The members for colours and cursor mirror
 * the terminal's own state, so that sequences it does not need are left out. The bytes must
 * therefore reach the terminal complete and in order, or the mirror no longer matches.
 */
#include "devices/terminal/frame_writer.h"

#include "platform/cp437.h"

namespace velmo::platform::terminal {
namespace {

// Palette order (blue before red) to ANSI order (red before blue).
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Gaps of up to this many unchanged cells are written again rather than jumped
// over, when that costs no colour change: it is never longer than ESC [ n C.
constexpr int kMaxRewrite = 3;

}  // namespace

// Bit 3 picks the bright range and the low three bits the hue: 4 gives 30 + 1 = 31, and 9 gives 90
// + 4 = 94.
int sgr_foreground(int colour) { return (colour & 8 ? 90 : 30) + kAnsi[colour & 7]; }
int sgr_background(int colour) { return (colour & 8 ? 100 : 40) + kAnsi[colour & 7]; }

// Tries the colour cube and the grey ramp by squared distance; entries 0 to 15 are passed over, as
// terminals let users recolour them. A red of 170, 0, 0 lands on 175, 0, 0, entry 16 + 36 * 3 =
// 124. On a tie the earlier entry stays.
int nearest_256(int colour) {
  const Rgb want = kPalette[static_cast<std::size_t>(colour & 15)];
  const auto level = [](int i) { return i == 0 ? 0 : 55 + 40 * i; };  // the 6x6x6 cube's steps
  int best = 16;
  long best_d = -1;
  const auto consider = [&](int index, int r, int g, int b) {
    const long d = static_cast<long>(r - want.r) * (r - want.r) + static_cast<long>(g - want.g) * (g - want.g) +
                   static_cast<long>(b - want.b) * (b - want.b);
    if (best_d < 0 || d < best_d) {
      best = index;
      best_d = d;
    }
  };
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) consider(16 + 36 * r + 6 * g + b, level(r), level(g), level(b));
  for (int i = 0; i < 24; ++i) consider(232 + i, 8 + 10 * i, 8 + 10 * i, 8 + 10 * i);
  return best;
}

// In colour a space shows only its background; in the monochrome look its
// attributes (reverse, underline) show too.
bool FrameWriter::same_look(const TermCell& a, const TermCell& b) const {
  if (depth_ == ColourDepth::monochrome) return a.ch == b.ch && mono_look(a) == mono_look(b);
  return a.ch == b.ch && a.bg == b.bg && (a.fg == b.fg || a.ch == U' ');
}

MonoLook mono_look(const TermCell& cell) {
  MonoLook m = mono_look(cell.fg, cell.bg);
  // An item whose colours already give reverse keeps it; flipping it back would make it look like
  // its neighbours.
  if (cell.current && !m.reverse) {
    m.reverse = true;
    m.underline = false;
  }
  return m;
}

// The more lit side decides: 0 on 7 is reversed, 15 on 1 is bold, and 7 on 1, equally lit, stays
// plain. Bold and faint come from the background when reversed, since that is then the lit colour.
MonoLook mono_look(int fg, int bg) {
  // How lit a colour is: 0 dark, 1 dim (dark grey), 2 normal, 3 bright.
  const auto lit = [](int c) { return c == 0 ? 0 : c == 8 ? 1 : c < 8 ? 2 : 3; };
  MonoLook m;
  m.reverse = lit(bg) > lit(fg);
  const int shown = lit(m.reverse ? bg : fg);
  m.bold = shown == 3;
  m.faint = shown == 1;
  m.underline = !m.reverse && fg == 1;  // blue on a monochrome adapter: underlined
  return m;
}

std::string FrameWriter::update(const TermGrid& next) {
  std::string out;
  if (!valid_ || next.columns != shown_.columns || next.rows != shown_.rows) repaint_all(next, out);
  for (int r = 1; r <= next.rows; ++r) {
    for (int c = 1; c <= next.columns; ++c) {
      const TermCell& want = next.at(c, r);
      TermCell& have = shown_.at(c, r);
      if (same_look(have, want)) continue;
      // Must come before write_cell: it may rewrite skipped cells, in the colours still set. Those
      // cells, to the left, already match next.
      move_to(c, r, next, out);
      write_cell(want, out);
      have = want;
    }
  }
  const bool cursor_inside = next.cursor_column >= 1 && next.cursor_column <= next.columns && next.cursor_row >= 1 &&
                             next.cursor_row <= next.rows;
  // Placed after the cells, because writing them moves the cursor. A position outside the grid
  // hides it.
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
  out += "\x1b[0";
  if (depth_ != ColourDepth::monochrome) {
    out += ';';
    append_colour(true, 7, out);
    out += ';';
    append_colour(false, 0, out);
  }
  out += "m\x1b[2J";
  fg_ = 7;
  bg_ = 0;
  current_ = false;
  // Clearing does not move the cursor and its place is not known here, so the first move has to be
  // absolute.
  column_ = row_ = 0;
  shown_ = TermGrid(next.columns, next.rows);
  valid_ = true;
}

void FrameWriter::move_to(int column, int row, const TermGrid& next, std::string& out) {
  if (row_ == row && column_ == column) return;
  // column_ is 0 after forget_cursor and after a write in the last column; a relative move would
  // then start from an unknown place.
  if (row_ == row && column_ > 0 && column_ < column) {
    const int gap = column - column_;
    bool cheap = gap <= kMaxRewrite;
    // Only ASCII cells that need no colour change qualify, so each costs one byte and the cast
    // below loses nothing.
    for (int c = column_; cheap && c < column; ++c) {
      const TermCell& cell = next.at(c, row);
      cheap = cell.ch < 0x80 && cell.bg == bg_ && cell.current == current_ &&
              (cell.fg == fg_ || (cell.ch == U' ' && depth_ != ColourDepth::monochrome));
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
    // Omitted numbers count as 1: row 5, column 1 becomes ESC [ 5 H, and the top left corner just
    // ESC [ H.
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
  const bool keep_fg = cell.ch == U' ' && fg_ >= 0 && depth_ != ColourDepth::monochrome;
  set_colours(keep_fg ? fg_ : cell.fg, cell.bg, cell.current, out);
  append_utf8(out, cell.ch);
  // Autowrap is off: at the last column the cursor stays put.
  column_ = column_ < shown_.columns ? column_ + 1 : 0;
}

void FrameWriter::set_colours(int fg, int bg, bool current, std::string& out) {
  if (depth_ != ColourDepth::monochrome) current = false;
  if (fg == fg_ && bg == bg_ && current == current_) return;
  if (depth_ == ColourDepth::monochrome) {
    const auto look = [](int f, int b, bool cur) {
      return mono_look(TermCell{U' ', static_cast<std::uint8_t>(f), static_cast<std::uint8_t>(b), cur});
    };
    const MonoLook m = look(fg, bg, current);
    // Different colours can share a look, and then nothing is sent. A change starts from 0, since
    // attributes add up otherwise.
    if (fg_ < 0 || bg_ < 0 || !(look(fg_, bg_, current_) == m)) {
      out += "\x1b[0";
      if (m.bold) out += ";1";
      if (m.faint) out += ";2";
      if (m.underline) out += ";4";
      if (m.reverse) out += ";7";
      out += 'm';
    }
  } else {
    // At least one colour differs here, so the sequence is never an empty ESC [ m, which would
    // reset everything.
    out += "\x1b[";
    if (fg != fg_) append_colour(true, fg, out);
    if (bg != bg_) {
      if (fg != fg_) out += ';';
      append_colour(false, bg, out);
    }
    out += 'm';
  }
  fg_ = fg;
  bg_ = bg;
  current_ = current;
}

void FrameWriter::append_colour(bool foreground, int colour, std::string& out) const {
  switch (depth_) {
    case ColourDepth::direct: {
      const Rgb c = kPalette[static_cast<std::size_t>(colour & 15)];
      out += foreground ? "38;2;" : "48;2;";
      out += std::to_string(c.r) + ';' + std::to_string(c.g) + ';' + std::to_string(c.b);
      break;
    }
    case ColourDepth::ansi256:
      out += foreground ? "38;5;" : "48;5;";
      out += std::to_string(nearest_256(colour));
      break;
    default:
      out += std::to_string(foreground ? sgr_foreground(colour) : sgr_background(colour));
  }
}

}  // namespace velmo::platform::terminal
