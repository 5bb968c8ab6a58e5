// The command line's values (--at, --lat, --lon, --zone, --year) on arbitrary text, then
// the start they resolve to: whatever is accepted lies in its dialog's range.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/option_values.h"
#include "app/start_request.h"
#include "astro/calendar.h"

namespace {

void require(bool held) {
  if (!held) std::abort();
}

void require_angle(const velmo::app::AngleEntry& a, int limit_deg) {
  require(std::abs(a.min) <= 59 && std::abs(a.deg) * 60 + std::abs(a.min) <= limit_deg * 60);
  require((a.deg <= 0 && a.min <= 0) || (a.deg >= 0 && a.min >= 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using namespace velmo::app;
  const auto moment = check_moment(text);
  if (moment) {
    const velmo::platform::LocalDateTime& t = moment->time;
    // An instant may lie a day beyond the years, by its offset.
    require(t.year >= 1899 && t.year <= 2100 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
            t.day <= velmo::astro::days_in_month(t.month, t.year) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
            t.minute <= 59);
  } else {
    require(!moment.error().expected.empty());
  }
  const auto lat = check_latitude(text), lon = check_longitude(text);
  if (lat) require_angle(*lat, 90);
  if (lon) require_angle(*lon, 180);
  if (const auto year = check_year(text); year) require(*year >= 1900 && *year <= 2099);
  // A zone name is looked up in the file system: names are the unit tests' business.
  std::optional<ZoneChoice> zone;
  if (size == 0 || !std::isalpha(data[0])) {
    const auto z = check_zone(text);
    if (z) {
      require(z->hours && *z->hours >= -12 && *z->hours <= 12);
      zone = *z;
    }
  }

  // The start those values make, at an instant or a clock time: a moment in the years.
  StartRequest request;
  if (lat && lon) {
    request.lat = *lat;
    request.lon = *lon;
  }
  request.zone = zone;
  request.clock_typed = std::string(text);
  const velmo::platform::ClockReading clock = moment ? *moment : velmo::platform::ClockReading{};
  const auto start = resolve_start(request, clock);
  if (start) {
    const velmo::model::Moment& m = *start->place.moment;
    require(m.year >= 1900 && m.year <= 2099 && *start->place.zone >= -12 && *start->place.zone <= 12);
  } else {
    require(!start.error().empty());
  }
  return 0;
}
