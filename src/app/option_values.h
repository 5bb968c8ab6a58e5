#pragma once
// Values typed on the command line in the forms people write them, checked with the rules
// and messages of the dialogs that take the same values: a value is turned into the text
// its dialog field would hold and that text is checked by the dialog's own code.
#include <optional>
#include <string>
#include <string_view>

#include "dialogs/entries.h"
#include "model/moment.h"
#include "platform/result.h"

namespace velmo::app {

using dialogs::AngleEntry;

// Why a value was refused: what was expected and its range in English, and the message
// the dialog gives for it (CP437), which follows in brackets.
struct Refusal {
  std::string expected;
  std::string_view dialog_message;
};

// A value checked, or why it was refused.
template <class T>
using OptionValue = platform::Result<T, Refusal>;

// "--lat 91:00: latitude must lie between -90:00 and +90:00 (Olematu geograafiline laius!)",
// UTF-8, the typed text made safe to show.
std::string refused(std::string_view option, std::string_view typed, const Refusal& refusal);

// YYYY-MM-DDTHH:MM, a space for the T, seconds (dropped), a date alone (00:00), leading
// zeros optional; with Z or +HH:MM / -HH:MM (or HHMM) it is an instant, read as Greenwich
// time, else a clock time of the place.
OptionValue<platform::ClockReading> check_moment(std::string_view text);
// YYYY
OptionValue<int> check_year(std::string_view text);
// Degrees and minutes ([+|-]DD:MM, DD°MM', DD), decimal degrees (58.38, -33.87), or either
// with a hemisphere letter (58.38N, 33:52S); rounded to whole minutes. North positive.
OptionValue<AngleEntry> check_latitude(std::string_view text);
// The same with E and W; east positive.
OptionValue<AngleEntry> check_longitude(std::string_view text);

// A zone as typed: whole hours east of Greenwich, or a name of the time-zone database.
struct ZoneChoice {
  std::optional<int> hours;
  std::string name;
  bool operator==(const ZoneChoice&) const = default;
};
// [+|-]HH, [+|-]HH:00, or a zone name such as Europe/Tallinn.
OptionValue<ZoneChoice> check_zone(std::string_view text);
// An offset of a zone name, in minutes: whole hours in the dialog's range, or the refusal.
OptionValue<int> zone_hours_of_offset(int offset_minutes);

}  // namespace velmo::app
