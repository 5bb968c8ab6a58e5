#include "shell/program.h"

#include "shell/main_loop.h"
#include "shell/startup.h"

namespace velmo::shell {

void run_program(platform::Console& console) {
  Program program(console);
  start_up(program);
  main_loop(program);
}

}  // namespace velmo::shell
