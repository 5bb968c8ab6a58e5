#pragma once
// The one-line template editor: a solid box with a prompt and a fixed template whose
// characters the user overwrites in place.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "text/cp437.h"

namespace velmo::dialogs {

struct FieldLook {
  int text_colour = 15;                         // prompt and template
  int box_colour = 3;                           // the solid box, and the background of the text
  bool erase_always = false;                    // erase the box after Enter too
  bool shadow = true;                           // black row below and column to the right
  std::uint8_t fill_char = text::glyph::shade;  // what the erased box turns into
  int fill_colour = 8;                          // in this colour on black
};

struct FieldResult {
  std::string result;  // the edited cells on Enter or a left click, else the template
  bool accepted = false;
};

// x is the left column of the box, y the row of its text line, width its columns.
// Enter or a left click accepts, Esc or a right click cancels (and erases the box).
// The field holds 50 cells: a longer template is cut to them.
// Leaves the text colour at the fill colour on black.
FieldResult edit_field(platform::Console& console, std::string_view prompt, std::string_view field_template, int x,
                       int y, int width, const FieldLook& look = {});

}  // namespace velmo::dialogs
