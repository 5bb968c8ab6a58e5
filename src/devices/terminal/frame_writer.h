#pragma once
// Cell grids to escape sequences, writing only the cells that changed since
// the last picture. Pure: the bytes are returned, not written.
#include <string>

#include "devices/terminal/cell_grid.h"
#include "devices/terminal/terminal_caps.h"

namespace velmo::platform::terminal {

// The SGR parameter of a palette colour: 30-37 and aixterm's 90-97 for the
// foreground, 40-47 and 100-107 for the background (a bright background needs no
// blink bit and no 256-colour support).
int sgr_foreground(int colour);
int sgr_background(int colour);
// The entry of the 256-colour table nearest to a palette colour.
int nearest_256(int colour);
// A pair of palette colours as a monochrome adapter shows them, as SGR
// attributes: 1 bold, 2 faint, 4 underline, 7 reverse (0: plain).
struct MonoLook {
  bool bold = false, faint = false, underline = false, reverse = false;
  bool operator==(const MonoLook&) const = default;
};
MonoLook mono_look(int fg, int bg);
// A cell's monochrome look: a menu's current item is in reverse, whatever its colours.
MonoLook mono_look(const TermCell& cell);

class FrameWriter {
 public:
  explicit FrameWriter(ColourDepth depth = ColourDepth::ansi16) : depth_(depth) {}
  void set_depth(ColourDepth depth) {
    depth_ = depth;
    invalidate();
  }
  // The bytes that bring the terminal from what it shows to next.
  std::string update(const TermGrid& next);
  // The next update repaints everything (at start, after a resize or when the
  // terminal may have been changed behind the program's back).
  void invalidate() { valid_ = false; }
  // Something else (a picture) moved the cursor.
  void forget_cursor() { column_ = row_ = 0; }

 private:
  void repaint_all(const TermGrid& next, std::string& out);
  void move_to(int column, int row, const TermGrid& next, std::string& out);
  void write_cell(const TermCell& cell, std::string& out);
  bool same_look(const TermCell& a, const TermCell& b) const;
  void set_colours(int fg, int bg, bool current, std::string& out);
  void append_colour(bool foreground, int colour, std::string& out) const;

  ColourDepth depth_;

  TermGrid shown_;
  bool valid_ = false;
  int fg_ = -1, bg_ = -1;     // the terminal's current colours; -1 unknown
  bool current_ = false;      // and whether they are a current item's
  int column_ = 0, row_ = 0;  // the terminal's cursor; 0 unknown
  int cursor_visible_ = -1;   // -1 unknown
};

}  // namespace velmo::platform::terminal
