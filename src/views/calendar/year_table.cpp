/*
 * Computes a year of chart rows without any drawing and writes them as CSV text.
 * compute_year_table drives the same calendar pass as the chart and stores its results in degrees
 * of chart time. year_table_csv later turns those degrees into local date-times through
 * chart_date_time and chart_moment, with a CsvClock saying which zone applies. Values that stand
 * for "no such event" stay in the rows and become empty fields only when the text is written.
 */
#include "views/calendar/year_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "astro/angles.h"
#include "astro/sky.h"

namespace velmo::views {
namespace {

constexpr const char* kHeader =
    "date,sunrise,sunset,night_start,night_end,solar_midnight,sirius_rise,sirius_set,mercury_rise,mercury_set,"
    "venus_rise,venus_set,mars_rise,mars_set,jupiter_rise,jupiter_set,saturn_rise,saturn_set\n";
// The columns only the modern ephemeris fills.
constexpr const char* kExtrasHeader = ",moonrise,moonset,civil_dusk,civil_dawn,nautical_dusk,nautical_dawn";

// A time of the Sun is left out where the chart pins it: a morning time to the right edge
// (360), an evening time to the left (0), or both of a pair to the middle (180) when the
// Sun does not cross that altitude that day.
bool crosses(double morning, double evening) { return !(morning == 180.0 && evening == 180.0); }

// A body that neither rises nor sets has both at one culmination, equal up to rounding
// (t + 180 and t - 180, each brought into 0..360).
bool same_chart_time(double a, double b) {
  const double d = std::fabs(a - b);
  // The distance is taken around the circle: 359.9999999 and 0 differ by almost 360, but 360 minus
  // that is below the tolerance, so they count as equal.
  return std::min(d, 360.0 - d) < 1e-6;
}

}  // namespace

std::vector<YearTableRow> compute_year_table(const model::Ephemeris& ephemeris, const astro::Observer& observer,
                                             int calendar_year) {
  // The pass changes the date on every row, so it runs on a copy and the caller's observer stays
  // where it was.
  astro::Observer running = observer;
  astro::Sky sky;
  CalendarState state;
  std::vector<YearTableRow> rows;
  start_calendar_pass(state, running, calendar_year);
  // The row count is fixed, so in a leap year the table ends on 30 December.
  for (int i = 1; i <= kCalendarRows; ++i) {
    next_calendar_row(state, running);
    // The date must be stepped before this and the events computed after it, since they read the
    // sky of the running date.
    ephemeris.recompute(running, sky, true, true);
    compute_sun_day(state.sun, ephemeris, running, sky);
    YearTableRow row{running.year,
                     running.month,
                     running.day,
                     std::fabs(running.lat_decimal) >= 90.0,
                     state.sun,
                     {},
                     ephemeris.almanac_extras(running, sky)};
    for (int b = 0; b < kCalendarBodyCount; ++b) {
      compute_body_day(state, b, ephemeris, running, sky);
      // state.body holds one body at a time and the next call overwrites it, so it is copied at
      // once.
      row.bodies[static_cast<std::size_t>(b)] = state.body;
    }
    rows.push_back(row);
    end_calendar_row(state, running);
  }
  return rows;
}

CsvClock chart_clock(const astro::Observer& observer) {
  // The meridian's zone is the nearest whole hour of longitude: 26.75 / 15 is 1.78, which gives 2.
  // The empty function keeps the zone's offset all year.
  return {observer.zone, astro::round_to_int(observer.lon_decimal / 15.0), {}};
}

// With both zones equal, 275.5 degrees give 1102 minutes after noon; adding 720 makes 1822 minutes
// from the row's 0:00, which is 06:22 on the next day. A zone one hour ahead of the meridian's
// adds 60 minutes more.
model::Moment chart_moment(int year, int month, int day, double chart_time_deg, const CsvClock& clock) {
  // 15 degrees an hour from the row's noon, 4 minutes a degree, on the meridian's clock.
  const long long minutes = std::lround(chart_time_deg * 4.0) + (12 + clock.zone_h - clock.meridian_zone_h) * 60;
  return model::shifted_by_minutes({year, month, day, 0, 0}, minutes);
}

std::string chart_date_time(const YearTableRow& row, double chart_time_deg, const CsvClock& clock) {
  const model::Moment in_zone = chart_moment(row.year, row.month, row.day, chart_time_deg, clock);
  int offset = clock.zone_h * 60;
  model::Moment shown = in_zone;
  if (clock.offset_at) {
    // The offset depends on the instant, so the time goes back to Greenwich first: 12:00 in zone 2
    // is 10:00 there, and an offset of 180 minutes then shows 13:00. The date may change with
    // either shift.
    const model::Moment greenwich = model::shifted_by_minutes(in_zone, -clock.zone_h * 60LL);
    offset = clock.offset_at(greenwich);
    shown = model::shifted_by_minutes(greenwich, offset);
  }
  // The sign is printed on its own, because dividing a negative offset would put a minus into the
  // minutes too; -210 becomes -03:30.
  const int magnitude = offset < 0 ? -offset : offset;
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d%c%02d:%02d", shown.year, shown.month, shown.day,
                shown.hour, shown.minute, offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
  return text;
}

std::string year_table_csv(const std::vector<YearTableRow>& rows, const CsvClock& clock) {
  // The first row decides for the whole table whether the extra columns exist; an empty table gets
  // the plain header alone.
  const bool extras = !rows.empty() && rows.front().extras.has_value();
  std::string out = kHeader;
  // The header ends in a newline, so the extra names go in just before that last character.
  if (extras) out.insert(out.size() - 1, kExtrasHeader);
  for (const YearTableRow& r : rows) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", r.year, r.month, r.day);
    std::string line = date;
    const SunDay& sun = r.sun;
    const bool horizon = crosses(sun.sunrise, sun.sunset), dark = crosses(sun.dark_end, sun.dark_start);
    // A night over the whole row, 360 / 0, passes crosses(), and it is the edge test that empties
    // both of its fields. The comparison is exact because pinned times hold the edge value itself.
    auto sun_time = [&](double t, double edge, bool crossed) {
      return crossed && t != edge ? chart_date_time(r, t, clock) : std::string();
    };
    line += ',' + sun_time(sun.sunrise, 360.0, horizon) + ',' + sun_time(sun.sunset, 0.0, horizon);
    line += ',' + sun_time(sun.dark_start, 0.0, dark) + ',' + sun_time(sun.dark_end, 360.0, dark);
    line += ',' + (r.at_pole ? std::string() : chart_date_time(r, sun.solar_midnight, clock));
    for (const BodyDay& b : r.bodies) {
      // A body at its culmination all day would otherwise show a false rise and set; the in_row
      // flags then drop either time separately, and the comma is still written so that later
      // columns stay in place.
      const bool rises_and_sets = b.ordinary && !same_chart_time(b.rise, b.set);
      line += ',' + (rises_and_sets && b.rise_in_row ? chart_date_time(r, b.rise, clock) : std::string());
      line += ',' + (rises_and_sets && b.set_in_row ? chart_date_time(r, b.set, clock) : std::string());
    }
    if (extras && r.extras) {
      const model::AlmanacExtras& x = *r.extras;
      const bool civil = crosses(x.civil_dawn, x.civil_dusk), nautical = crosses(x.nautical_dawn, x.nautical_dusk);
      for (const std::optional<double>& moon : {x.moonrise, x.moonset})
        line += ',' + (moon ? chart_date_time(r, *moon, clock) : std::string());
      line += ',' + sun_time(x.civil_dusk, 0.0, civil) + ',' + sun_time(x.civil_dawn, 360.0, civil);
      line += ',' + sun_time(x.nautical_dusk, 0.0, nautical) + ',' + sun_time(x.nautical_dawn, 360.0, nautical);
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace velmo::views
