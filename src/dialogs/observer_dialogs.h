#pragma once
#include "dialogs/entries.h"
#include "shell/state.h"

namespace velmo::dialogs {

// Date and time, then the zone (main menu code 10).
void date_time_dialog(shell::Program& program);
// Latitude and longitude, then the zone (main menu code 12).
void coordinates_dialog(shell::Program& program);
// The zone step; stores the zone and recomputes when accepted. With propose and a typed
// longitude that differs from the stored one, a zone computed from it is offered.
bool zone_dialog(shell::Program& program, bool propose, const AngleEntry& typed_longitude);
// As above with nothing typed: the current zone is offered.
bool zone_dialog(shell::Program& program, bool propose);
// The sky calendar's year; takes saved_moment at every call, sets calendar_year on acceptance.
bool year_dialog(shell::Program& program);
// Dark-grey shade over columns 1..33, rows 18..21.
void clear_dialog_area(platform::TextScreen& screen);

}  // namespace velmo::dialogs
