#pragma once
#include <cstdint>

#include "shell/state.h"

namespace velmo::shell {

// Item codes of the main menu.
namespace code {
inline constexpr std::int32_t sky_map = 1, calendar = 2, tables = 3, explanations = 4, new_data = 5,
                              quit = 6, city_list = 7, place = 9, date_time = 10, star_limit = 11,
                              coordinates = 12, first_switch = 15, last_switch = 22, all_ok = 39,
                              stars_none = 40, stars_to_1_5 = 42, stars_to_3_5 = 44;
}

void build_main_menu(Program& program);

// The "AEG:" and "KOHT:" lines (40 characters each) from the current status texts.
std::string date_status_line(const astro::Sky& sky);
std::string place_status_line(const astro::Sky& sky);
void update_status_lines(Program& program);

// Flips display switch 15..22 and its item text.
void toggle_switch(Program& program, std::int32_t code);
// Sets the star limit from item 40, 42 or 44 and closes the star-limit window.
void set_star_limit(Program& program, std::int32_t code);

bool& switch_for_code(model::DisplayOptions& options, std::int32_t code);

}  // namespace velmo::shell
