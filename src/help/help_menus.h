#pragma once
// The two topic menus of the help pages: built once at start-up, drawn by the viewer.
#include <string_view>

#include "platform/menu.h"
#include "text/cp437.h"

namespace velmo::help {

// Row 25 of every page that is left with Esc, and the help line of the menu items.
inline constexpr std::string_view kReturnBar =
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░"
    "░░░░░░ ESC: tagasi ░░░░░░░░░░░░░░░░░░"
    "░░░░░░░░░░░░░░░"_cp437;

namespace help_id {
inline constexpr int user_guide = 51, sky_motions = 52;
inline constexpr int first_topic = 61, last_topic = 65;
}  // namespace help_id

// The menu of page 1 and the menu of page 4.
void build_first_help_menu(platform::Menu& menu);
void build_second_help_menu(platform::Menu& menu);

}  // namespace velmo::help
