#pragma once
// The records the whole program shares: one Program object, passed in.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "astro/time_base.h"
#include "platform/console.h"
#include "platform/menu.h"

namespace velmo::shell {

// The display options of the options window. A switch is shown as "      näidata"
// (on) or "mitte näidata" (off).
struct DisplayOptions {
  bool show_planets = true;
  bool show_milky_way = true;
  bool show_other_bodies = true;
  bool show_body_names = true;
  bool show_constellation_names = false;
  bool show_sky_lines = true;
  bool show_stars_by_day = false;
  bool show_planets_by_day = false;
  int star_limit = 4;                              // brightness classes shown: 4, 2 or 0
  std::string star_limit_text = "heleduseni 3.5";  // 14 characters, as the menu shows it
};

struct Moment {
  int day = 1, month = 1, year = 1993, hour = 0, minute = 0;
};

inline constexpr std::string_view kShown = "      n\x84idata";
inline constexpr std::string_view kHidden = "mitte n\x84idata";

struct Program {
  explicit Program(platform::Console& c)
      : console(c), main_menu(c), city_menu(c), first_help_menu(c), second_help_menu(c) {}

  platform::Console& console;
  astro::Observer observer;
  astro::Sky sky;
  DisplayOptions options;
  std::string title_line;   // help line of every main and city menu item
  int calendar_year = 0;    // set by the year dialog
  Moment saved_moment;      // taken by the year dialog, put back after the calendar
  std::array<std::uint8_t, 7> body_colour{7, 13, 9, 12, 11, 3, 3};  // indexes 200..206
  platform::Menu main_menu;
  platform::Menu city_menu;
  platform::Menu first_help_menu;
  platform::Menu second_help_menu;
  int last_choice = 0;      // code of the last choice, 0 after a cancel
  std::string help_fallback_dir;  // searched for the help file after the current directory

  platform::TextScreen& screen() { return console.screen(); }
  void recompute(bool with_planets = true) { astro::recompute_positions(observer, sky, with_planets); }
};

}  // namespace velmo::shell
