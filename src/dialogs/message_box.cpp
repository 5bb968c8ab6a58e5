/*
 * Draws a bar straight onto the screen, blocks until the user reacts and paints shade over it
 * again, leaving text colour 8 and background 0 set.
 */
#include "dialogs/message_box.h"

#include "text/cp437.h"

namespace velmo::dialogs {
namespace {

constexpr int kBarColumns = 45;
constexpr int kToneHz = 1000;
constexpr int kStepMs = 5;

void put_char(platform::TextScreen& s, int column, int row, std::uint8_t ch) {
  s.cursor_to(column, row);
  s.write_char(ch);
}

}  // namespace

void message_box(platform::Console& console, std::string_view text) {
  platform::TextScreen& s = console.screen();
  s.set_text_colour(15);
  console.tone(kToneHz);
  for (int c = 1; c <= kBarColumns; ++c) {
    s.set_background(4);
    put_char(s, c, 23, ' ');
    s.set_background(0);
    put_char(s, c, 24, ' ');
    console.delay_ms(kStepMs);
  }
  // The black row ends one column past the red one, so the repainting below has to start at column
  // 46.
  put_char(s, kBarColumns + 1, 24, ' ');

  s.set_background(4);
  // A longer text would wrap onto the rows below (and scroll the screen from row 25).
  text = text.substr(0, kBarColumns);
  s.cursor_to((kBarColumns - static_cast<int>(text.size())) / 2 + 3, 23);
  s.write(text);

  console.tone_off();
  s.hide_cursor();
  wait_key_or_click(console);
  s.normal_cursor();

  s.set_text_colour(8);
  s.set_background(0);
  for (int c = kBarColumns + 1; c >= 1; --c) {
    put_char(s, c, 23, text::glyph::shade);
    put_char(s, c, 24, text::glyph::shade);
  }
}

void flush_keys(platform::Console& console) {
  while (console.key_pressed()) console.read_key();
}

void wait_key_or_click(platform::Console& console) {
  // Keys typed before the wait are dropped, so they cannot dismiss it unseen.
  flush_keys(console);
  for (;;) {
    if (console.key_pressed()) break;
    if (console.mouse_event_pending()) {
      console.read_mouse_event();
      break;
    }
  }
  // key_pressed only tests, so the key that ended the loop is still queued; this drains it, with
  // both codes of an extended one.
  flush_keys(console);
}

}  // namespace velmo::dialogs
