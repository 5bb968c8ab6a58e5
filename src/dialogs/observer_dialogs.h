#pragma once
#include "shell/state.h"

namespace velmo::dialogs {

// Date and time, then the zone (main menu code 10).
void date_time_dialog(shell::Program& program);
// Latitude and longitude, then the zone (main menu code 12).
void coordinates_dialog(shell::Program& program);
// The zone step; with propose, a zone computed from a newly typed longitude is offered.
bool zone_dialog(shell::Program& program, bool propose);
// The sky calendar's year; takes saved_moment at every call, sets calendar_year on acceptance.
bool year_dialog(shell::Program& program);
// Dark-grey shade over columns 1..33, rows 18..21.
void clear_dialog_area(platform::TextScreen& screen);

}  // namespace velmo::dialogs
