#pragma once
// The explanations: ten pages of the help file, shown one at a time.
#include "shell/state.h"

namespace velmo::help {

inline constexpr int kInvalidFile = 11;
inline constexpr int kLeaveHelp = 12;

// Shows page 1..10, waits for the reader and returns the next page (1..10),
// kInvalidFile or kLeaveHelp.
int show_help_page(shell::Program& program, int page);

// The main menu's explanations item: pages from 1 until the reader leaves.
void show_help(shell::Program& program);

}  // namespace velmo::help
