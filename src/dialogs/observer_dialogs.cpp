/*
 * Runs the dialogs that change the observer's date, time, zone and coordinates, or ask for a year.
 * Each step goes through run_step, which pairs a template with its check. The dialogs that change
 * the observer gather the typed values in locals and write them only once the zone, their last
 * step, is accepted, so cancelling at any step leaves the observer as it was. The model is
 * recomputed after the writing.
 */
#include "dialogs/observer_dialogs.h"

#include <optional>
#include <string>

#include "astro/text_helpers.h"
#include "dialogs/coordinates_rule.h"
#include "dialogs/edit_field.h"
#include "dialogs/message_box.h"
#include "model/moment.h"
#include "text/cp437.h"

namespace velmo::dialogs {
namespace {

// Every step is the same field over the main screen's lower left.
constexpr int kFieldX = 1;
// The row of the text: the box covers rows 18 to 20, its shadow row 21 and column 30, all inside
// what clear_dialog_area repaints.
constexpr int kFieldY = 19;
constexpr int kFieldWidth = 29;

// Offers the template until the text passes its checks (a rejection shows its message and
// offers the same template again) or the user cancels (nullopt).
template <class T, class Check>
std::optional<T> run_step(platform::Console& console, std::string_view prompt, const std::string& field_template,
                          Check check) {
  for (;;) {
    const FieldResult field = edit_field(console, prompt, field_template, kFieldX, kFieldY, kFieldWidth);
    if (!field.accepted) return std::nullopt;
    const Checked<T> checked = check(field.result);
    if (checked) return *checked;
    message_box(console, checked.error());
  }
}

// The zone step, offering a zone; clears the dialog area when the zone is accepted.
std::optional<int> ask_zone(platform::Console& console, const ZoneOffer& offer) {
  const std::optional<int> zone =
      run_step<int>(console, prompt::zone, zone_template(offer.sign, offer.zone), check_zone);
  // After Enter edit_field leaves its box standing, so it is cleared here; on Esc the field has
  // already erased itself.
  if (zone) clear_dialog_area(console.screen());
  return zone;
}

}  // namespace

void date_time_dialog(platform::Console& console, model::Model& m) {
  const std::optional<DateEntry> date =
      run_step<DateEntry>(console, prompt::date, date_template(m.observer), check_date);
  if (!date) return;
  const std::optional<TimeEntry> time =
      run_step<TimeEntry>(console, prompt::time, time_template(m.observer), check_time);
  if (!time) return;
  // Stores the zone and recomputes while the old date and time are still set, so the recompute
  // below is needed for the new moment.
  if (!zone_dialog(console, m)) return;
  model::set_moment(m.observer, {date->year, date->month, date->day, time->hour, time->minute});
  m.recompute(true);
}

void coordinates_dialog(platform::Console& console, model::Model& m) {
  const std::optional<AngleEntry> lat =
      run_step<AngleEntry>(console, prompt::latitude, latitude_template(m.observer), check_latitude);
  if (!lat) return;
  const std::optional<AngleEntry> lon =
      run_step<AngleEntry>(console, prompt::longitude, longitude_template(m.observer), check_longitude);
  if (!lon) return;
  // The observer must still hold the old longitude here, as zone_offer compares the typed one with
  // it.
  const std::optional<int> zone = ask_zone(console, zone_offer(m.observer, *lon));
  if (!zone) return;
  store_coordinates(m.observer, *lat, *lon, *zone);
  m.recompute(true);
}

bool zone_dialog(platform::Console& console, model::Model& m) {
  const std::optional<int> zone = ask_zone(console, {astro::sign_char(m.observer.zone), m.observer.zone});
  if (!zone) return false;
  m.observer.zone = *zone;
  m.recompute(true);
  return true;
}

// Hands the year back without storing it; after Enter the box stays on the screen, as nothing
// clears it here.
std::optional<int> year_dialog(platform::Console& console, const astro::Observer& o) {
  return run_step<int>(console, prompt::year, year_template(o), check_year);
}

void clear_dialog_area(platform::TextScreen& s) {
  s.set_text_colour(8);
  s.set_background(0);
  for (int c = 33; c >= 1; --c)
    for (int r = 18; r <= 21; ++r) {
      s.cursor_to(c, r);
      s.write_char(text::glyph::shade);
    }
}

}  // namespace velmo::dialogs
