/*
 * Finds a zone's offset by making it the process's local zone for a while and asking the C
 * library. A name is checked as text, then by the first bytes of its file; ZoneScope then points
 * TZ at that file, and its destructor restores what was there. TZ belongs to the whole process, so
 * overlapping scopes must end in reverse order, and other code reading local time meanwhile gets
 * the scope's zone.
 */
#include "platform/time_zones.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace velmo::platform {
namespace {

bool plain_name(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.front() == '/' || name.back() == '/') return false;
  for (char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' || c == '_' ||
          c == '+' || c == '-' || c == '.'))
      return false;
  // Each part between slashes must be a real name: "a//b" fails on its empty part, "a/../b" on
  // "..", which would lead out of the folder.
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// The zone's file, when it is one of the database ("TZif" at its start).
std::optional<std::string> zone_file(std::string_view name) {
  if (!plain_name(name)) return std::nullopt;
  const std::string path = time_zone_folder() + "/" + std::string(name);
  std::ifstream in(path, std::ios::binary);
  char magic[4] = {};
  if (!in.read(magic, sizeof magic) || std::string_view(magic, 4) != "TZif") return std::nullopt;
  return path;
}

std::tm tm_of(const LocalDateTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  // Minus one leaves it to mktime to work out whether summer time is in force.
  tm.tm_isdst = -1;
  return tm;
}

int offset_minutes_at(std::time_t instant) {
  std::tm local{};
  localtime_r(&instant, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace

std::string time_zone_folder() {
  const char* dir = std::getenv("TZDIR");
  return dir && *dir ? dir : "/usr/share/zoneinfo";
}

bool is_time_zone_name(std::string_view name) { return zone_file(name).has_value(); }

std::unique_ptr<ZoneScope> ZoneScope::open(std::string_view name) {
  const std::optional<std::string> file = zone_file(name);
  if (!file) return nullptr;
  return std::unique_ptr<ZoneScope>(new ZoneScope(*file));
}

ZoneScope::ZoneScope(const std::string& path) {
  // Copied, as setenv may overwrite what getenv points to; left empty when TZ was not set, so that
  // the destructor unsets it again.
  if (const char* old = std::getenv("TZ")) saved_ = old;
  // The leading colon makes the C library take the rest as a file, not as a rule spelled out in
  // TZ.
  setenv("TZ", (":" + path).c_str(), 1);
  // localtime_r need not read TZ again by itself, so the change takes effect here.
  tzset();
}

ZoneScope::~ZoneScope() {
  if (saved_)
    setenv("TZ", saved_->c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

int ZoneScope::offset_at(const LocalDateTime& greenwich) const {
  std::tm tm = tm_of(greenwich);
  tm.tm_isdst = 0;
  return offset_minutes_at(timegm(&tm));
}

int ZoneScope::offset_for_clock_time(const LocalDateTime& clock) const {
  std::tm tm = tm_of(clock);
  return offset_minutes_at(std::mktime(&tm));
}

std::optional<int> zone_offset_at(std::string_view name, const LocalDateTime& greenwich) {
  const std::unique_ptr<ZoneScope> zone = ZoneScope::open(name);
  if (!zone) return std::nullopt;
  return zone->offset_at(greenwich);
}

std::optional<int> zone_offset_for_clock_time(std::string_view name, const LocalDateTime& clock) {
  const std::unique_ptr<ZoneScope> zone = ZoneScope::open(name);
  if (!zone) return std::nullopt;
  return zone->offset_for_clock_time(clock);
}

std::optional<int> standard_zone_offset(std::string_view name, int year) {
  const std::optional<int> january = zone_offset_at(name, {year, 1, 1, 12, 0});
  const std::optional<int> july = zone_offset_at(name, {year, 7, 1, 12, 0});
  if (!january || !july) return std::nullopt;
  // South of the equator summer time falls in January: 660 then and 600 in July give 600, as 120
  // and 180 in the north give 120.
  return std::min(*january, *july);
}

}  // namespace velmo::platform
