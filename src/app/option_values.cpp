#include "app/option_values.h"

#include <algorithm>
#include <vector>

#include "text/cp437.h"

namespace velmo::app {
namespace {

constexpr char kDegree = text::glyph::degree;

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A piece of the typed value as its field of `width` characters holds it: digits padded
// with zeros. A number too wide for its field is out of every field's range, so it reads
// as the field's largest number and gets the range message in the dialog's order of
// checks. Anything but digits is passed on for the dialog to refuse.
std::string field(std::string_view piece, std::size_t width) {
  if (!all_digits(piece)) return std::string(piece);
  while (piece.size() > width && piece.front() == '0') piece.remove_prefix(1);
  if (piece.size() > width) return std::string(width, '9');
  return std::string(width - piece.size(), '0') + std::string(piece);
}

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || separators.find(text[i]) != std::string_view::npos) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

template <class T>
Checked<T> not_understood() {
  return {std::nullopt, dialogs::message::not_understood};
}

// [+|-]DEG[:MIN] to the dialog's "+DD°MM'" (or three degree digits).
std::string angle_field(std::string_view text, std::size_t deg_digits, bool& ok) {
  char sign = '+';
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    sign = text.front();
    text.remove_prefix(1);
  }
  const std::vector<std::string_view> parts = split(text, ":");
  ok = (parts.size() == 1 || parts.size() == 2) && all_digits(parts[0]) && (parts.size() == 1 || all_digits(parts[1]));
  const std::string_view minutes = parts.size() == 2 ? parts[1] : "0";
  return std::string(1, sign) + field(parts[0], deg_digits) + kDegree + field(minutes, 2) + "'";
}

}  // namespace

Checked<model::Moment> check_moment(std::string_view text) {
  const std::size_t t = text.find('T');
  if (t == std::string_view::npos) return not_understood<model::Moment>();
  const std::vector<std::string_view> date = split(text.substr(0, t), "-");
  const std::vector<std::string_view> time = split(text.substr(t + 1), ":");
  if (date.size() != 3 || time.size() != 2) return not_understood<model::Moment>();
  for (std::string_view piece : {date[0], date[1], date[2], time[0], time[1]})
    if (!all_digits(piece)) return not_understood<model::Moment>();

  const Checked<dialogs::DateEntry> d =
      dialogs::check_date(field(date[2], 2) + "." + field(date[1], 2) + "." + field(date[0], 4));
  if (!d.value) return {std::nullopt, d.message};
  const Checked<dialogs::TimeEntry> h = dialogs::check_time(field(time[0], 2) + "." + field(time[1], 2));
  if (!h.value) return {std::nullopt, h.message};
  return {model::Moment{d.value->year, d.value->month, d.value->day, h.value->hour, h.value->minute}, {}};
}

Checked<int> check_year(std::string_view text) {
  if (!all_digits(text)) return not_understood<int>();
  return dialogs::check_year(field(text, 4));
}

Checked<AngleEntry> check_latitude(std::string_view text) {
  bool ok = false;
  const std::string typed = angle_field(text, 2, ok);
  if (!ok) return not_understood<AngleEntry>();
  return dialogs::check_latitude(typed);
}

Checked<AngleEntry> check_longitude(std::string_view text) {
  bool ok = false;
  const std::string typed = angle_field(text, 3, ok);
  if (!ok) return not_understood<AngleEntry>();
  return dialogs::check_longitude(typed);
}

Checked<int> check_zone(std::string_view text) {
  char sign = '+';
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    sign = text.front();
    text.remove_prefix(1);
  }
  if (!all_digits(text)) return not_understood<int>();
  return dialogs::check_zone(std::string(1, sign) + field(text, 2));
}

}  // namespace velmo::app
