#pragma once
// Time zones of the system's database (tzdata) by name, such as "Europe/Tallinn". Offsets
// are minutes east of Greenwich, summer time included; nullopt for a name the database
// does not hold.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dates.h"

namespace velmo::platform {

// Where the database is read from: $TZDIR, else /usr/share/zoneinfo.
std::string time_zone_folder();

// Whether the database holds a zone of this name. Only plain names are looked up: no
// absolute path, no "..", letters, digits and "/_+-." only.
bool is_time_zone_name(std::string_view name);

// A zone of the database made the C library's local zone while it lives, for many look-ups
// in a row; the TZ found before is put back after.
class ZoneScope {
 public:
  // Nothing when the database has no zone of that name.
  static std::unique_ptr<ZoneScope> open(std::string_view name);
  ~ZoneScope();
  ZoneScope(const ZoneScope&) = delete;
  ZoneScope& operator=(const ZoneScope&) = delete;

  // The offset at an instant given as Greenwich date and time.
  int offset_at(const LocalDateTime& greenwich) const;
  // The offset when the zone's clocks read this time (see zone_offset_for_clock_time).
  int offset_for_clock_time(const LocalDateTime& clock) const;

 private:
  explicit ZoneScope(const std::string& path);
  std::optional<std::string> saved_;
};

// The zone's offset at an instant given as Greenwich date and time.
std::optional<int> zone_offset_at(std::string_view name, const LocalDateTime& greenwich);

// The zone's offset when its clocks read this time; for a time that a change of the clocks
// skips or repeats, the offset the C library settles on.
std::optional<int> zone_offset_for_clock_time(std::string_view name, const LocalDateTime& clock);

// The zone's offset without summer time in a year: the smaller of its offsets in January
// and in July.
std::optional<int> standard_zone_offset(std::string_view name, int year);

}  // namespace velmo::platform
