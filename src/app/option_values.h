#pragma once
// Values typed on the command line, checked with the rules and messages of the dialogs
// that take the same values. A value is turned into the text its dialog field would
// hold and that text is checked by the dialog's own code.
#include <string>
#include <string_view>

#include "dialogs/entries.h"
#include "model/moment.h"

namespace velmo::app {

using dialogs::AngleEntry;
using dialogs::Checked;

// YYYY-MM-DDTHH:MM; leading zeros may be left out (1993-3-21T9:05).
Checked<model::Moment> check_moment(std::string_view text);
// YYYY
Checked<int> check_year(std::string_view text);
// [+|-]DD:MM or [+|-]DD, north positive.
Checked<AngleEntry> check_latitude(std::string_view text);
// [+|-]DDD:MM or [+|-]DDD, east positive.
Checked<AngleEntry> check_longitude(std::string_view text);
// [+|-]HH, hours east of Greenwich.
Checked<int> check_zone(std::string_view text);

}  // namespace velmo::app
