#pragma once
// The two topic menus of the help pages: built once at start-up, drawn by the viewer.
#include <string_view>

#include "shell/state.h"

namespace velmo::help {

// Row 25 of every page that is left with Esc, and the help line of the menu items.
inline constexpr std::string_view kReturnBar =
    "\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0"
    "\xb0\xb0\xb0\xb0\xb0\xb0 ESC: tagasi \xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0"
    "\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0\xb0";

namespace help_id {
inline constexpr int user_guide = 51, sky_motions = 52;
inline constexpr int first_topic = 61, last_topic = 65;
}  // namespace help_id

// Fill program.first_help_menu (page 1) and program.second_help_menu (page 4).
void build_first_help_menu(shell::Program& program);
void build_second_help_menu(shell::Program& program);

}  // namespace velmo::help
