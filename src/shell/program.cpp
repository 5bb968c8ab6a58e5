#include "shell/program.h"

#include "shell/main_screen.h"

namespace velmo::shell {

void run_program(platform::Console& console) {
  console.screen().text_mode();
  draw_main_screen(console.screen());
  for (;;) {
    if (console.key_pressed()) console.read_key();
  }
}

}  // namespace velmo::shell
