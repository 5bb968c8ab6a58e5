#pragma once
// The sky calendar's numbers: every day of a chart's pass with the Sun's times and the
// rising and setting of Sirius and the planets, for a spreadsheet.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "astro/observer.h"
#include "model/ephemeris.h"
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

// How many hours the chart's hour labels, clock times of the observer's zone, run ahead of
// chart time (the mean time of the zone meridian nearest the place).
int clock_hours_ahead(const astro::Observer& observer);

// Chart time (degrees from noon) as the clock time "HH:MM" the chart's hour labels read.
std::string chart_clock_time(double chart_time_deg, int hours_ahead);

// A header row, then a row per day: the date (YYYY-MM-DD), sunrise, sunset, the start and
// end of astronomical night, solar midnight, and the rise and set of Sirius and of each
// planet. A time is empty where the chart pins it to an edge or the middle (no rising or
// setting that day) or where the body neither rises nor sets. Times are clock times as the
// chart's hour labels read them, hours_ahead of chart time.
std::string year_table_csv(const std::vector<YearTableRow>& rows, int hours_ahead);

}  // namespace velmo::views
