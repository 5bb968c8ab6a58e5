/*
 * Gives the program its first state: zone and moment from the clock, the built-in place, default
 * options, then the model's first computation and the menus. The menus come last because their
 * texts are made from title_line and the options.
 */
#include "shell/startup.h"

#include "help/help_menus.h"
#include "model/moment.h"
#include "shell/city_list.h"
#include "shell/main_menu.h"

namespace velmo::shell {

int start_up_zone(int year, int month, int day) {
  int zone = (month >= 4 && month <= 10) ? 3 : 2;
  const int w = platform::day_of_week(year, month, day);
  // With w counted from Sunday as 0, day - w is the latest Sunday: the 31st with w = 2 gives 29,
  // the month's last; the 29th with w = 5 gives 24, so another is still to come.
  if (month == 3 && day > 24 && day - w > 24) zone = 3;
  if (month == 10 && day > 24 && day - w > 24) zone = 2;
  return zone;
}

int start_up_zone_for(const platform::ClockReading& reading) {
  constexpr int kStandardZone = 2;
  // A fixed zone breaks the circle: the date decides the zone, but an instant has no date without
  // one.
  const model::Moment date = model::clock_time_in_zone(reading, kStandardZone);
  return start_up_zone(date.year, date.month, date.day);
}

void store_start_up_place(astro::Observer& o) {
  o.lat_deg = 58;
  o.lat_min = 23;
  o.lon_deg = 26;
  o.lon_min = 45;
  o.place_name = "TARTU";
}

void start_up(Program& p) {
  astro::Observer& o = p.model.observer;
  const platform::ClockReading now = p.console.now();
  o.zone = start_up_zone_for(now);
  model::set_moment(o, model::clock_time_in_zone(now, o.zone));
  store_start_up_place(o);

  p.title_line = std::string(25, ' ') + "VELMORAATI ja MURSELOKANTIV" + std::string(28, ' ');
  p.model.options = model::DisplayOptions{};
  p.model.body_colour = model::BodyColours{};

  platform::TextScreen& s = p.screen();
  s.text_mode();
  s.set_text_colour(7);
  s.set_background(0);
  s.clear();

  p.model.recompute(true);
  p.last_choice = 0;
  build_main_menu(p);
  build_city_menu(p);
  help::build_first_help_menu(p.first_help_menu);
  help::build_second_help_menu(p.second_help_menu);
  p.first_help_menu.select(help::help_id::user_guide);
  p.second_help_menu.select(help::help_id::first_topic);
}

}  // namespace velmo::shell
