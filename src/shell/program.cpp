#include "shell/program.h"

#include "shell/main_loop.h"
#include "shell/startup.h"

namespace velmo::shell {

void run_program(platform::Console& console, const std::string& help_dir) {
  Program program(console);
  program.help_fallback_dir = help_dir;
  start_up(program);
  main_loop(program);
}

}  // namespace velmo::shell
