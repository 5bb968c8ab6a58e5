/*
 * Turns option text into checked values in two stages. The syntax people type is first taken apart
 * here and rebuilt as the fixed-width text of a dialog field; the dialog's checker then judges the
 * range, so both ways of entry accept the same values. A failure travels as a Refusal, which pairs
 * English wording with the dialog's message, and refused joins the two for display. Zone names and
 * offsets in minutes have no dialog field and are judged here. Nothing is kept between calls.
 */
#include "app/option_values.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/time_zones.h"
#include "text/cp437.h"

namespace velmo::app {
namespace {

namespace message = dialogs::message;
constexpr char kDegree = text::glyph::degree;

constexpr const char* kMomentForm =
    "expected a date and time such as 1993-03-21T22:00 (a space for the T, seconds, a date alone, "
    "or an instant with Z or an offset such as 22:00+02:00)";
constexpr const char* kYearRange = "years run from 1900 to 2099";
constexpr const char* kDateRange = "no such date: months run from 1 to 12, days to the month's end";
constexpr const char* kTimeRange = "the clock runs from 00:00 to 23:59";
constexpr const char* kOffsetRange = "an offset runs from -14:00 to +14:00";
constexpr const char* kLatitudeForm = "expected a latitude such as 58:23, 58°23', 58.38, 58.38N or -33.87";
constexpr const char* kLongitudeForm = "expected a longitude such as 26:45, 26°45', 26.75, 26.75E or 71W";
constexpr const char* kLatitudeRange = "latitude must lie between -90:00 and +90:00";
constexpr const char* kLongitudeRange = "longitude must lie between -180:00 and +180:00";
constexpr const char* kZoneForm =
    "expected whole hours east of Greenwich (+2, -5, +03:00) or a time-zone name such as Europe/Tallinn";
constexpr const char* kZoneRange = "the zone must lie between -12 and +12 hours";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Empty text is not a number, so a missing piece such as the minutes of "22:" is refused.
bool all_digits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), is_digit); }

// A piece of the typed value as its field of `width` characters holds it: digits padded
// with zeros. A number too wide for its field is out of every field's range, so it reads
// as the field's largest number and gets the range message in the dialog's order of
// checks. Anything but digits is passed on for the dialog to refuse.
std::string field(std::string_view piece, std::size_t width) {
  // Examples for width 2: "5" gives "05", "007" gives "07", and "123" gives "99". The result also
  // stays short enough for atoi.
  if (!all_digits(piece)) return std::string(piece);
  while (piece.size() > width && piece.front() == '0') piece.remove_prefix(1);
  if (piece.size() > width) return std::string(width, '9');
  return std::string(width - piece.size(), '0') + std::string(piece);
}

// Empty pieces are kept: "1993--21" gives three pieces, the middle one empty, and empty text gives
// one empty piece. Callers therefore check both the count and the digits. The pieces point into
// text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // The index runs one past the last character so that the final piece is closed too.
  for (std::size_t i = 0; i <= text.size(); ++i)
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  return parts;
}

platform::Failure<Refusal> refuse(std::string expected, std::string_view dialog_message) {
  return platform::fail(Refusal{std::move(expected), dialog_message});
}

// The English text for a message of the date and time dialogs.
const char* moment_range(std::string_view dialog_message) {
  // These comparisons are by content, not by address. A message that is none of the three falls
  // through to the general description of the form.
  if (dialog_message == message::bad_year) return kYearRange;
  if (dialog_message == message::bad_date) return kDateRange;
  if (dialog_message == message::bad_time) return kTimeRange;
  return kMomentForm;
}

// "+HH:MM", "-HHMM", "+HH" or "Z" after a clock time: minutes east of Greenwich.
OptionValue<int> offset_minutes(std::string_view z) {
  if (z == "Z" || z == "z") return 0;
  // The length test comes first because front() needs a character.
  if (z.size() < 2 || (z.front() != '+' && z.front() != '-')) return refuse(kMomentForm, message::not_understood);
  const int sign = z.front() == '-' ? -1 : 1;
  z.remove_prefix(1);
  std::string_view hours = z, minutes = "00";
  if (z.size() == 5 && z[2] == ':') {
    hours = z.substr(0, 2);
    minutes = z.substr(3);
  } else if (z.size() == 4) {
    hours = z.substr(0, 2);
    minutes = z.substr(2);
  } else if (z.size() != 2) {
    return refuse(kMomentForm, message::not_understood);
  }
  if (!all_digits(hours) || !all_digits(minutes)) return refuse(kMomentForm, message::not_understood);
  // Each part is exactly two digits by now, so atoi cannot overflow.
  const int h = std::atoi(std::string(hours).c_str()), m = std::atoi(std::string(minutes).c_str());
  // Minutes need their own test, since +13:60 would otherwise total 840 and pass as +14:00. The
  // limit is on the total: +14:00 is accepted, +14:01 is not.
  if (m > 59 || h * 60 + m > 14 * 60) return refuse(kOffsetRange, message::bad_zone);
  // The sign covers hours and minutes together: -05:30 gives -330.
  return sign * (h * 60 + m);
}

// The sign and the magnitude of an angle as typed, without a hemisphere letter.
struct TypedAngle {
  char sign = '+';
  std::string_view number;
};

// Takes a leading sign or a trailing hemisphere letter (positive, negative: "NS" or "EW");
// not both.
std::optional<TypedAngle> signed_angle(std::string_view text, const char* hemispheres) {
  // "33:52S" gives '-' and "33:52", and "58.38N" gives '+' and "58.38". The number is a view into
  // the caller's text and isn't checked here; angle_fields does that.
  TypedAngle a;
  const bool signed_text = !text.empty() && (text.front() == '+' || text.front() == '-');
  if (signed_text) {
    a.sign = text.front();
    text.remove_prefix(1);
  }
  if (!text.empty()) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // the bytes of a typed degree sign can be.
    const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
    if (last == hemispheres[0] || last == hemispheres[1]) {
      // A letter with no number is refused here, which also guarantees that text still has a
      // character when back() is read below.
      if (signed_text || text.size() < 2) return std::nullopt;
      if (last == hemispheres[1]) a.sign = '-';
      text.remove_suffix(1);
      // One space before the letter is allowed, as in "58.38 N".
      if (text.back() == ' ') text.remove_suffix(1);
    }
  }
  a.number = text;
  return a;
}

// The degrees and minutes fields of a typed magnitude, or nothing when it is no number:
// "58:23", "58°23'", "58°", "58", or decimal degrees "58.38" rounded to the minute.
std::optional<std::pair<std::string, std::string>> angle_fields(std::string_view n, std::size_t deg_digits) {
  constexpr std::string_view kUtf8Degree = "°";  // as typed, UTF-8
  if (const std::size_t dot = n.find('.'); dot != std::string_view::npos) {
    const std::string_view whole = n.substr(0, dot), fraction = n.substr(dot + 1);
    if (!all_digits(whole) || !all_digits(fraction)) return std::nullopt;
    // A whole part of more than three digits becomes all nines, so that it gets the range message,
    // and the conversion below only meets small numbers.
    if (whole.size() > 3) return std::pair{std::string(deg_digits, '9'), std::string("00")};
    // Rounding happens on the total minutes, before the split, so a carry reaches the degrees:
    // 58.38 is 3502.8, rounded to 3503, or 58 and 23, while 58.995 is 3539.7, rounded to 3540, or
    // 59 and 00. Rounding the minutes alone could leave 60.
    const long total = std::lround(std::strtod(std::string(n).c_str(), nullptr) * 60.0);
    char deg[32], min[32];
    std::snprintf(deg, sizeof deg, "%0*ld", static_cast<int>(deg_digits), total / 60);
    std::snprintf(min, sizeof min, "%02ld", total % 60);
    return std::pair{std::string(deg), std::string(min)};
  }
  std::string_view degrees = n, minutes = "0";
  // The separator is looked for as a colon, then as the UTF-8 degree sign, then as the single-byte
  // one. The UTF-8 sign is two bytes long, so mark_length says how much to skip before the
  // minutes.
  std::size_t mark = n.find(':');
  std::size_t mark_length = 1;
  if (mark == std::string_view::npos) {
    mark = n.find(kUtf8Degree);
    mark_length = kUtf8Degree.size();
    if (mark == std::string_view::npos) {
      mark = n.find(kDegree);
      mark_length = 1;
    }
  }
  if (mark != std::string_view::npos) {
    degrees = n.substr(0, mark);
    minutes = n.substr(mark + mark_length);
    // The closing quote and the missing minutes are allowed only after a degree sign: "58°" means
    // 58 and 0, but "58:" keeps its empty minutes and is refused below.
    if (n[mark] != ':' && !minutes.empty() && minutes.back() == '\'') minutes.remove_suffix(1);
    if (n[mark] != ':' && minutes.empty()) minutes = "0";
  }
  if (!all_digits(degrees) || !all_digits(minutes)) return std::nullopt;
  return std::pair{field(degrees, deg_digits), field(minutes, 2)};
}

OptionValue<AngleEntry> check_angle(std::string_view text, bool latitude) {
  const char* form = latitude ? kLatitudeForm : kLongitudeForm;
  const std::optional<TypedAngle> a = signed_angle(text, latitude ? "NS" : "EW");
  // Latitude fields hold two digits of degrees and longitude fields three, so 26:45 becomes 26 or
  // 026.
  const auto fields = a ? angle_fields(a->number, latitude ? 2 : 3) : std::nullopt;
  if (!fields) return refuse(form, message::not_understood);
  // The dialog's text uses the single-byte degree sign however the value was typed: "58.38N"
  // becomes +58°23' and "71W" becomes -071°00'.
  const std::string typed = std::string(1, a->sign) + fields->first + kDegree + fields->second + "'";
  const dialogs::Checked<AngleEntry> c = latitude ? dialogs::check_latitude(typed) : dialogs::check_longitude(typed);
  if (c) return *c;
  // The dialog can still find the text unreadable; that gets the description of the form, and any
  // other message the range.
  if (c.error() == message::not_understood) return refuse(form, c.error());
  return refuse(latitude ? kLatitudeRange : kLongitudeRange, c.error());
}

}  // namespace

std::string refused(std::string_view option, std::string_view typed, const Refusal& refusal) {
  std::string s = std::string(option) + " " + platform::shown_in_message(typed) + ": " + refusal.expected;
  // Only the dialog's message is converted, as the English text is already UTF-8.
  if (!refusal.dialog_message.empty()) s += " (" + platform::cp437_to_utf8(refusal.dialog_message) + ")";
  return s;
}

OptionValue<platform::ClockReading> check_moment(std::string_view text) {
  using Reading = platform::ClockReading;
  // For a date alone t is npos: substr then takes the whole text as the date, and the time
  // defaults to midnight.
  std::size_t t = text.find_first_of("Tt ");
  const std::string_view date_text = text.substr(0, t);
  std::string_view time_text = t == std::string_view::npos ? std::string_view("0:00") : text.substr(t + 1);

  std::optional<int> offset;
  // The search covers only the time part, so the hyphens of the date are never taken for an
  // offset's sign.
  if (const std::size_t z = time_text.find_first_of("Zz+-"); z != std::string_view::npos) {
    const OptionValue<int> minutes = offset_minutes(time_text.substr(z));
    if (!minutes) return platform::fail(minutes.error());
    offset = *minutes;
    // The offset is cut off before the split, as its own colon would add a piece to the time.
    time_text = time_text.substr(0, z);
  }
  const std::vector<std::string_view> date = split(date_text, '-');
  std::vector<std::string_view> time = split(time_text, ':');
  if (date.size() != 3 || (time.size() != 2 && time.size() != 3)) return refuse(kMomentForm, message::not_understood);
  for (std::string_view piece : {date[0], date[1], date[2]})
    if (!all_digits(piece)) return refuse(kMomentForm, message::not_understood);
  for (std::string_view piece : time)
    if (!all_digits(piece)) return refuse(kMomentForm, message::not_understood);
  // The dialog's time has no seconds, so they are checked here and then dropped without rounding:
  // 22:00:59 is read as 22:00.
  if (time.size() == 3 && std::atoi(field(time[2], 2).c_str()) > 59) return refuse(kTimeRange, message::bad_time);

  // The order is reversed for the dialog's day.month.year: "1993-3-5" is checked as "05.03.1993".
  const dialogs::Checked<dialogs::DateEntry> d =
      dialogs::check_date(field(date[2], 2) + "." + field(date[1], 2) + "." + field(date[0], 4));
  if (!d) return refuse(moment_range(d.error()), d.error());
  const dialogs::Checked<dialogs::TimeEntry> h = dialogs::check_time(field(time[0], 2) + "." + field(time[1], 2));
  if (!h) return refuse(moment_range(h.error()), h.error());
  // The ranges were checked on the date and time as typed, before any shift to Greenwich.
  const model::Moment typed{d->year, d->month, d->day, h->hour, h->minute};
  if (!offset) return Reading{typed, false};
  // Local time is ahead of Greenwich by the offset, so the offset is subtracted: 22:00+02:00
  // becomes 20:00. The shift can also change the date, as 01:00+02:00 falls on the evening before.
  // The flag marks the reading as Greenwich time.
  return Reading{model::shifted_by_minutes(typed, -*offset), true};
}

OptionValue<int> check_year(std::string_view text) {
  if (!all_digits(text)) return refuse("expected a year such as 1996, from 1900 to 2099", message::not_understood);
  // A short year is padded, not completed: "96" is checked as 0096, not as 1996.
  const dialogs::Checked<int> c = dialogs::check_year(field(text, 4));
  if (!c) return refuse(kYearRange, c.error());
  return *c;
}

OptionValue<AngleEntry> check_latitude(std::string_view text) { return check_angle(text, true); }

OptionValue<AngleEntry> check_longitude(std::string_view text) { return check_angle(text, false); }

OptionValue<ZoneChoice> check_zone(std::string_view text) {
  // A leading letter decides between a name and a number of hours.
  if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) {
    // The database's GMT+N zones lie N hours west, the reverse of the program's GMT+N.
    const std::string_view bare = text.substr(text.rfind('/') == std::string_view::npos ? 0 : text.rfind('/') + 1);
    // The test comes before the database lookup, where such a name could be found and then be read
    // with the opposite sign. Only the part after the last slash counts, so Etc/GMT+2 is caught as
    // well as GMT+2, while plain GMT passes on.
    if (bare.size() > 3 && bare.substr(0, 3) == "GMT" && (bare[3] == '+' || bare[3] == '-'))
      return refuse("the time-zone database's GMT+N lies N hours west of Greenwich; give the hours, such as --zone +2",
                    message::not_understood);
    if (!platform::is_time_zone_name(text))
      return refuse("no time zone of that name in the system's time-zone database (" + platform::time_zone_folder() +
                        "); names read like Europe/Tallinn or America/New_York",
                    message::not_understood);
    // A name leaves hours empty, because its offset has still to be found; a number leaves the
    // name empty instead.
    return ZoneChoice{std::nullopt, std::string(text)};
  }
  char sign = '+';
  std::string_view hours = text;
  if (!hours.empty() && (hours.front() == '+' || hours.front() == '-')) {
    sign = hours.front();
    hours.remove_prefix(1);
  }
  if (const std::size_t colon = hours.find(':'); colon != std::string_view::npos) {
    const std::string_view minutes = hours.substr(colon + 1);
    hours = hours.substr(0, colon);
    // The form is checked before the value, so +5:30 is told about whole hours while +5:3 gets the
    // description of the form.
    if (!all_digits(hours) || minutes.size() != 2 || !all_digits(minutes))
      return refuse(kZoneForm, message::not_understood);
    if (minutes != "00")
      return refuse("the program keeps whole hours of zone, and this offset is not one", message::bad_zone);
  }
  if (!all_digits(hours)) return refuse(kZoneForm, message::not_understood);
  // An unsigned number counts as east: "2" and "+2" both become "+02", and "-5" becomes "-05".
  const dialogs::Checked<int> c = dialogs::check_zone(std::string(1, sign) + field(hours, 2));
  if (!c) return refuse(c.error() == message::not_understood ? kZoneForm : kZoneRange, c.error());
  return ZoneChoice{*c, {}};
}

OptionValue<int> zone_hours_of_offset(int offset_minutes) {
  // The remainder takes the sign of the offset, so comparing with zero works on both sides of
  // Greenwich.
  if (offset_minutes % 60 != 0) {
    const int m = std::abs(offset_minutes);
    char text[96];
    // The sign is printed apart from the magnitude: -210 reads -03:30, and -30 keeps a sign that
    // zero hours would lose.
    std::snprintf(text, sizeof text, "the zone is %c%02d:%02d there, and the program keeps whole hours of zone",
                  offset_minutes < 0 ? '-' : '+', m / 60, m % 60);
    return refuse(text, message::bad_zone);
  }
  // The division is exact here, since offsets with odd minutes have been refused.
  const int hours = offset_minutes / 60;
  if (hours < -12 || hours > 12) return refuse(kZoneRange, message::bad_zone);
  return hours;
}

}  // namespace velmo::app
