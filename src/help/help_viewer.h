#pragma once
// The explanations: ten pages of the help file, shown one at a time.
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/menu.h"

namespace velmo::help {

inline constexpr int kInvalidFile = 11;
inline constexpr int kLeaveHelp = 12;

// What the pages are shown with: the console, the topic menus of pages 1 and 4, and the
// folders searched in turn for the help file after the current directory.
struct HelpContext {
  platform::Console& console;
  platform::Menu& first_menu;
  platform::Menu& second_menu;
  std::vector<std::string> help_dirs;
};

// Shows page 1..10, waits for the reader and returns the next page (1..10),
// kInvalidFile or kLeaveHelp.
int show_help_page(const HelpContext& help, int page);

// The main menu's explanations item: pages from 1 until the reader leaves.
void show_help(const HelpContext& help);

}  // namespace velmo::help
