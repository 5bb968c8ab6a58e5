#pragma once
// The sky calendar's numbers: every day of a chart's pass with the Sun's times and the
// rising and setting of Sirius and the planets, for a spreadsheet.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "astro/observer.h"
#include "model/ephemeris.h"
#include "model/moment.h"
#include "views/calendar/year_events.h"

namespace velmo::views {

struct YearTableRow {
  int year = 0, month = 0, day = 0;
  bool at_pole = false;  // the Sun has no midnight of its own there
  SunDay sun;
  std::array<BodyDay, kCalendarBodyCount> bodies{};  // 0 Sirius, 1 Mercury .. 5 Saturn
  std::optional<model::AlmanacExtras> extras;        // what only the modern ephemeris gives
};

// The rows of the chart's pass over calendar_year at the observer's place, computed as
// the chart computes them (the planets always included), with the ephemeris's extras.
std::vector<YearTableRow> compute_year_table(const model::Ephemeris& ephemeris, const astro::Observer& observer,
                                             int calendar_year);

// The clock a year table's times are written in.
struct CsvClock {
  int zone_h = 2;           // the observer's zone, which the chart's hour labels read
  int meridian_zone_h = 2;  // the zone of the meridian nearest the place: chart time's clock
  // Minutes east of Greenwich of the clock the times are written in, at an instant given as
  // Greenwich time (a zone name's summer time); empty: zone_h all year.
  std::function<int(const model::Moment& greenwich)> offset_at;
};

// The clock of the observer's chart: its zone and its meridian's.
CsvClock chart_clock(const astro::Observer& observer);

// The instant of a chart time (degrees from noon) on the row of a date, as the date and
// time of the chart's zone.
model::Moment chart_moment(int year, int month, int day, double chart_time_deg, const CsvClock& clock);

// "2027-01-02T06:22+02:00": the instant of a chart time on a row in the clock's time with
// its offset, dated the day it falls on.
std::string chart_date_time(const YearTableRow& row, double chart_time_deg, const CsvClock& clock);

// A header row, then a row per night of the chart: the date of its evening (YYYY-MM-DD),
// sunrise, sunset, the start and end of astronomical night, solar midnight, and the rise
// and set of Sirius and of each planet. A time is empty where the chart pins it to an edge
// or the middle (no rising or setting that day) or where the body neither rises nor sets.
// Times are local date-times with their offset (chart_date_time).
std::string year_table_csv(const std::vector<YearTableRow>& rows, const CsvClock& clock);

}  // namespace velmo::views
