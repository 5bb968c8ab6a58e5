#include "dialogs/observer_dialogs.h"

#include <optional>
#include <string>

#include "astro/text_helpers.h"
#include "dialogs/edit_field.h"
#include "dialogs/message_box.h"

namespace velmo::dialogs {
namespace {

// Every step is the same field over the main screen's lower left.
constexpr int kFieldX = 1;
constexpr int kFieldY = 19;
constexpr int kFieldWidth = 29;

// Offers the template until the text passes its checks (a rejection shows its message and
// offers the same template again) or the user cancels (nullopt).
template <class T, class Check>
std::optional<T> run_step(shell::Program& p, std::string_view prompt, const std::string& field_template,
                          Check check) {
  for (;;) {
    const FieldResult field = edit_field(p.console, prompt, field_template, kFieldX, kFieldY, kFieldWidth);
    if (!field.accepted) return std::nullopt;
    const Checked<T> checked = check(field.result);
    if (checked.value) return checked.value;
    message_box(p.console, checked.message);
  }
}

AngleEntry stored_longitude(const astro::Observer& o) { return {o.lon_deg, o.lon_min}; }

}  // namespace

void date_time_dialog(shell::Program& p) {
  const std::optional<DateEntry> date = run_step<DateEntry>(p, prompt::date, date_template(p.observer), check_date);
  if (!date) return;
  const std::optional<TimeEntry> time = run_step<TimeEntry>(p, prompt::time, time_template(p.observer), check_time);
  if (!time) return;
  if (!zone_dialog(p, false)) return;
  astro::Observer& o = p.observer;
  o.day = date->day;
  o.month = date->month;
  o.year = date->year;
  o.hour = time->hour;
  o.minute = time->minute;
  p.recompute(true);
}

void coordinates_dialog(shell::Program& p) {
  const std::optional<AngleEntry> lat =
      run_step<AngleEntry>(p, prompt::latitude, latitude_template(p.observer), check_latitude);
  if (!lat) return;
  const std::optional<AngleEntry> lon =
      run_step<AngleEntry>(p, prompt::longitude, longitude_template(p.observer), check_longitude);
  if (!lon) return;
  if (!zone_dialog(p, true, *lon)) return;
  astro::Observer& o = p.observer;
  if (*lat != AngleEntry{o.lat_deg, o.lat_min} || *lon != stored_longitude(o)) o.place_name.clear();
  o.lat_deg = lat->deg;
  o.lat_min = lat->min;
  o.lon_deg = lon->deg;
  o.lon_min = lon->min;
  p.recompute(true);
}

bool zone_dialog(shell::Program& p, bool propose, const AngleEntry& typed_longitude) {
  char sign = astro::sign_char(p.observer.zone);
  int offered = p.observer.zone;
  if (propose && typed_longitude != stored_longitude(p.observer)) {
    offered = proposed_zone(typed_longitude);
    sign = astro::sign_char(typed_longitude.deg);
  }
  const std::optional<int> zone = run_step<int>(p, prompt::zone, zone_template(sign, offered), check_zone);
  if (!zone) return false;
  clear_dialog_area(p.screen());
  p.observer.zone = *zone;
  p.recompute(true);
  return true;
}

bool zone_dialog(shell::Program& p, bool propose) { return zone_dialog(p, propose, stored_longitude(p.observer)); }

bool year_dialog(shell::Program& p) {
  const astro::Observer& o = p.observer;
  p.saved_moment = {o.day, o.month, o.year, o.hour, o.minute};
  const std::optional<int> year = run_step<int>(p, prompt::year, year_template(o), check_year);
  if (!year) return false;
  p.calendar_year = *year;
  return true;
}

void clear_dialog_area(platform::TextScreen& s) {
  s.set_text_colour(8);
  s.set_background(0);
  for (int c = 33; c >= 1; --c)
    for (int r = 18; r <= 21; ++r) {
      s.cursor_to(c, r);
      s.write_char(0xB0);
    }
}

}  // namespace velmo::dialogs
