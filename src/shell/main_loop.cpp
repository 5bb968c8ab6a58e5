/*
 * Runs the menu: takes a choice, acts on its code, then redraws only as much as that code calls
 * for. The choice goes into last_choice before dispatch, and a handler may reset it to 0 to ask
 * for the smallest redraw. The loop has no exit of its own; the quit item ends it through
 * end_program.
 */
#include "shell/main_loop.h"

#include <optional>

#include "dialogs/observer_dialogs.h"
#include "help/help_viewer.h"
#include "shell/city_list.h"
#include "shell/main_menu.h"
#include "shell/main_screen.h"
#include "views/calendar/sky_calendar.h"
#include "views/skymap/sky_map.h"
#include "views/tables/tables_view.h"

namespace velmo::shell {
namespace {

// With a year, last_choice stays at calendar and the loop draws the whole screen again; without
// one, the 0 sends it straight back to the menu.
void run_calendar(Program& p) {
  const std::optional<int> year = dialogs::year_dialog(p.console, p.model.observer);
  p.main_menu.erase_all(false);
  if (year) {
    views::show_sky_calendar(p.console, p.model, *year);
    return;
  }
  p.last_choice = 0;
  p.model.recompute(true);  // brings the planets up to date after the sky map's steps
}

help::HelpContext help_context(Program& p) { return {p.console, p.first_help_menu, p.second_help_menu, p.help_dirs}; }

}  // namespace

void end_program(Program& p) {
  platform::TextScreen& s = p.screen();
  s.clear();
  s.text_mode();
  s.set_text_colour(7);
  s.set_background(0);
  p.console.exit_program(0);
}

void dispatch(Program& p, std::int32_t c) {
  switch (c) {
    case code::sky_map:
      views::show_sky_map(p.console, p.model);
      break;
    case code::calendar:
      run_calendar(p);
      break;
    case code::tables:
      views::show_tables_view(p.console, p.model);
      break;
    case code::explanations:
      help::show_help(help_context(p));
      break;
    case code::quit:
      // No break is needed, as end_program does not return.
      end_program(p);
    case code::city_list:
      choose_city(p);
      break;
    case code::date_time:
      dialogs::date_time_dialog(p.console, p.model);
      break;
    case code::coordinates:
      p.main_menu.erase_innermost();
      dialogs::coordinates_dialog(p.console, p.model);
      break;
    case code::all_ok:
      p.main_menu.select(code::date_time);
      break;
    case code::stars_none:
    case code::stars_to_1_5:
    case code::stars_to_3_5:
      set_star_limit(p, c);
      break;
    default:
      // A code outside the switches, such as new_data, does nothing.
      if (c >= code::first_switch && c <= code::last_switch) toggle_switch(p, c);
  }
}

void main_loop(Program& p) {
  // 1 draws everything, 2 the status lines and the menu, 3 nothing before the next choice.
  int step = 1;
  for (;;) {
    if (step == 1) draw_main_screen(p.screen());
    if (step <= 2) {
      update_status_lines(p);
      if (p.last_choice == code::all_ok) p.main_menu.select(code::new_data);
      if (p.last_choice == code::city_list) p.main_menu.select(code::place);
      p.main_menu.redraw();
    }
    const platform::MenuChoice choice = p.main_menu.choose();
    p.last_choice = choice.code;
    if (choice.chosen()) dispatch(p, choice.code);
    if (choice.cancelled()) p.last_choice = 0;
    // Read only after dispatch, which may have cleared it. A switch such as 15 lies past
    // last_option (14) and gives step 3, since toggle_switch has already rewritten its item.
    const int last = p.last_choice;
    if (last >= code::first_screen && last <= code::last_screen)
      step = 1;
    else if ((last >= code::first_option && last <= code::last_option) || last == code::all_ok)
      step = 2;
    else
      step = 3;
  }
}

}  // namespace velmo::shell
