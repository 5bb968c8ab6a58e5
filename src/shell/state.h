#pragma once
// What only the shell owns: the menus, the title line, the last choice; and the model
// that every screen shares, passed on to the screens.
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "platform/console.h"
#include "platform/menu.h"
#include "text/cp437.h"

namespace velmo::shell {

// A display switch in the options window: "      näidata" (on) or "mitte näidata" (off).
inline constexpr std::string_view kShown = "      näidata"_cp437;
inline constexpr std::string_view kHidden = "mitte näidata"_cp437;

struct Program {
  explicit Program(platform::Console& c)
      : console(c), main_menu(c), city_menu(c), first_help_menu(c), second_help_menu(c) {}

  platform::Console& console;
  model::Model model;
  std::string title_line;  // help line of every main and city menu item
  platform::Menu main_menu;
  platform::Menu city_menu;
  platform::Menu first_help_menu;
  platform::Menu second_help_menu;
  int last_choice = 0;                 // code of the last choice, 0 after a cancel
  std::vector<std::string> help_dirs;  // searched in turn for the help file after the current directory

  platform::TextScreen& screen() { return console.screen(); }
};

}  // namespace velmo::shell
