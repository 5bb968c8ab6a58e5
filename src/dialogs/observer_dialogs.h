#pragma once
#include <optional>

#include "dialogs/entries.h"
#include "model/model.h"
#include "platform/console.h"

namespace velmo::dialogs {

// Date and time, then the zone (main menu code 10).
void date_time_dialog(platform::Console& console, model::Model& model);
// Latitude and longitude, then the zone (main menu code 12), stored by the
// coordinates rule (coordinates_rule.h).
void coordinates_dialog(platform::Console& console, model::Model& model);
// The zone step offering the stored zone; stores the zone and recomputes when accepted.
bool zone_dialog(platform::Console& console, model::Model& model);
// The sky calendar's year, offered from the observer's; nothing when cancelled.
std::optional<int> year_dialog(platform::Console& console, const astro::Observer& observer);
// Dark-grey shade over columns 1..33, rows 18..21.
void clear_dialog_area(platform::TextScreen& screen);

}  // namespace velmo::dialogs
