#include "shell/main_screen.h"

#include <string>

#include "text/cp437.h"

namespace velmo::shell {

void draw_main_screen(platform::TextScreen& s) {
  s.clear();
  s.set_background(7);
  s.set_text_colour(0);
  s.cursor_to(1, 25);
  s.line_break();  // scrolls the blank screen up and brings in a light-grey row 25
  s.write(kCreditLine);
  s.set_text_colour(8);
  s.set_background(0);
  s.cursor_to(1, 1);
  s.write(std::string(24 * 80, text::glyph::shade));
}

}  // namespace velmo::shell
