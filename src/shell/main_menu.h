#pragma once
#include <cstddef>
#include <cstdint>

#include "shell/state.h"

namespace velmo::shell {

// Item codes of the main menu.
namespace code {
inline constexpr std::int32_t sky_map = 1, calendar = 2, tables = 3, explanations = 4, new_data = 5, quit = 6,
                              city_list = 7, place = 9, date_time = 10, star_limit = 11, coordinates = 12, all_ok = 39;
// The display switches of the options window.
inline constexpr std::int32_t planets = 15, milky_way = 16, other_bodies = 17, body_names = 18,
                              constellation_names = 19, sky_lines = 20, stars_by_day = 21, planets_by_day = 22,
                              first_switch = planets, last_switch = planets_by_day;
// The star limits: the code less stars_none is the star_limit it sets (0, 2 or 4).
inline constexpr std::int32_t stars_none = 40, stars_to_1_5 = 42, stars_to_3_5 = 44;
// What the main loop draws again after a choice: the whole screen after codes
// first_screen..last_screen, the status lines and the menu after an options item
// (first_option..last_option, or all_ok).
inline constexpr std::int32_t first_screen = sky_map, last_screen = city_list, first_option = date_time,
                              last_option = 14;
}  // namespace code

// Widths of the options window's texts.
inline constexpr int kStatusLineWidth = 40;  // "AEG:" and "KOHT:" lines
inline constexpr std::size_t kSwitchTextWidth = kShown.size();
inline constexpr std::size_t kStarLimitTextWidth = 14;
static_assert(kHidden.size() == kSwitchTextWidth);

void build_main_menu(Program& program);

// The "AEG:" and "KOHT:" lines (kStatusLineWidth characters each) from the current status texts.
std::string date_status_line(const astro::Sky& sky);
std::string place_status_line(const astro::Sky& sky);
void update_status_lines(Program& program);

// Flips display switch 15..22 and its item text.
void toggle_switch(Program& program, std::int32_t code);
// Sets the star limit from item 40, 42 or 44 and closes the star-limit window.
void set_star_limit(Program& program, std::int32_t code);

bool& switch_for_code(model::DisplayOptions& options, std::int32_t code);

}  // namespace velmo::shell
