/*
 * Copies a picture record from the interface into the kit's own types and hands waiting input back
 * as records. The copy lets picture() return pointers into the object, so they are good only while
 * the ReceivedPicture lives.
 */
#include "devices/window/module_entry.h"

#include <algorithm>
#include <cstring>

namespace velmo::platform::window {

ReceivedPicture::ReceivedPicture(const velmo_window_picture& plain) {
  if (plain.graphics) {
    graphics_ = true;
    frame_ = Frame(std::max(plain.width, 0), std::max(plain.height, 0), plain.monochrome != 0);
    // The frame's size sets the byte count, so plain.graphics must hold at least that much.
    std::memcpy(frame_.pixels.data(), plain.graphics, frame_.pixels.size());
    return;
  }
  if (!plain.cells) return;
  const std::uint8_t* c = plain.cells;
  for (int row = 1; row <= TextScreen::kRows; ++row)
    for (int column = 1; column <= TextScreen::kColumns; ++column, c += 2) text_.put(column, row, {c[0], c[1]});
  text_.cursor_to(plain.cursor_column, plain.cursor_row);
  if (!plain.cursor_shown) text_.hide_cursor();
}

Picture ReceivedPicture::picture() const {
  Picture p;
  if (graphics_)
    p.graphics = &frame_;
  else
    p.text = &text_;
  return p;
}

// Mouse events get only the room the keys leave; what doesn't fit stays in from for a later call.
int hand_over(Input& from, velmo_window_input* out, int capacity) {
  int n = 0;
  for (; n < capacity && from.key_waiting(); ++n) {
    out[n] = {};
    out[n].key = from.pop_key();
  }
  for (; n < capacity && from.mouse_waiting(); ++n) {
    const MouseEvent e = from.pop_mouse();
    out[n] = {};
    out[n].is_click = 1;
    out[n].word = e.word;
    out[n].column = e.column;
    out[n].row = e.row;
    out[n].x = e.x;
    out[n].y = e.y;
  }
  return n;
}

}  // namespace velmo::platform::window
