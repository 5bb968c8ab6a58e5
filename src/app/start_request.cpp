/*
 * Settles the zone, the local moment and, for a chart, the year from what was asked and a clock
 * reading. The zone comes first, since the moment is the clock as read in that zone, and the range
 * of years is tested on that local moment. A chart then takes its year and, for a named zone, that
 * year's standard offset.
 */
#include "app/start_request.h"

#include <cstdio>

#include "platform/cp437.h"
#include "platform/time_zones.h"
#include "shell/startup.h"

namespace velmo::app {
namespace {

constexpr int kStandardStartZone = 2;

std::string shown(const model::Moment& m) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", m.year, m.month, m.day, m.hour, m.minute);
  return text;
}

bool in_years(int year) { return year >= 1900 && year <= 2099; }

// A zone name's offset in whole hours, or the refusal.
platform::Result<int> hours_of(const std::optional<int>& offset, const StartRequest& r) {
  // An empty offset means the lookup itself failed; an offset that was found can still be refused
  // below.
  if (!offset)
    return platform::fail("--zone " + platform::shown_in_message(r.zone_typed) +
                          ": the time-zone database cannot be read");
  const OptionValue<int> hours = zone_hours_of_offset(*offset);
  if (!hours) return platform::fail(refused("--zone", r.zone_typed, hours.error()));
  return *hours;
}

}  // namespace

platform::Result<ResolvedStart> resolve_start(const StartRequest& r, const platform::ClockReading& clock) {
  ResolvedStart s;
  s.place.city = r.city;
  s.place.lat = r.lat;
  s.place.lon = r.lon;

  int zone = 0;
  if (r.zone && r.zone->hours) {
    zone = *r.zone->hours;
  } else if (r.zone) {
    s.zone_name = r.zone->name;
    // A Greenwich reading is an instant and has one offset. A typed clock time is local to the
    // zone, so the offset has to be found from the local time.
    const std::optional<int> offset = clock.greenwich ? platform::zone_offset_at(s.zone_name, clock.time)
                                                      : platform::zone_offset_for_clock_time(s.zone_name, clock.time);
    const platform::Result<int> hours = hours_of(offset, r);
    if (!hours) return platform::fail(hours.error());
    zone = *hours;
  } else {
    const int start_zone = r.standard_start_zone ? kStandardStartZone : shell::start_up_zone_for(clock);
    zone = shell::zone_of_place(s.place, start_zone);
  }

  model::Moment moment = model::clock_time_in_zone(clock, zone);
  // Moving to the zone can cross a year: 23:00 Greenwich on 31 December 2099 is 01:00 on 1 January
  // 2100 at +2, and is refused.
  if (!in_years(moment.year)) {
    if (r.chart && r.chart_year) {
      moment = {*r.chart_year, 1, 1, 0, 0};  // the clock has no say in the chart of a given year
    } else if (r.clock_typed) {
      return platform::fail(refused(
          r.chart ? "--year" : "--at", *r.clock_typed,
          {"that is " + shown(moment) + " at the place, and years run from 1900 to 2099", dialogs::message::bad_year}));
    } else {
      return platform::fail("the system clock reads " + shown(clock.time) +
                            " UTC, outside the years 1900 to 2099: give " + (r.chart ? "--year" : "--at"));
    }
  }

  if (r.chart) {
    s.chart_year = r.chart_year.value_or(moment.year);
    // The offset found above may include summer time, as +3 for Europe/Tallinn in July; the chart
    // uses the year's standard +2 throughout. The moment keeps the value already computed.
    if (!s.zone_name.empty()) {
      const platform::Result<int> hours = hours_of(platform::standard_zone_offset(s.zone_name, s.chart_year), r);
      if (!hours) return platform::fail(hours.error());
      zone = *hours;
    }
  }
  s.place.zone = zone;
  s.place.moment = moment;
  return s;
}

}  // namespace velmo::app
