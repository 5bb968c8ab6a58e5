#pragma once
#include "shell/state.h"

namespace velmo::shell {

// Acts on a chosen item's code.
void dispatch(Program& program, std::int32_t code);

// The main loop: full drawing, status lines, choice; never returns.
[[noreturn]] void main_loop(Program& program);

// Clears the screen, back to 80x25 colour text, and ends with status 0.
[[noreturn]] void end_program(Program& program);

}  // namespace velmo::shell
