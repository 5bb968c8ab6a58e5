#pragma once
// The sky calendar's yearly computation: the running date of a pass over the year and,
// for every day, the Sun's rise, set, astronomical night and midnight and the rise, set
// and culmination of Sirius and the planets, all in chart time.
//
// Chart time is hour angle in degrees counted from noon of the mean solar time of the
// meridian nearest the place (15 per hour): 0 noon at the left edge, 180 midnight, 360
// the next noon at the right edge. Summer time and the observer's own zone play no part.
// No platform here: the passes are driven by the calendar screen.
#include <array>

#include "astro/observer.h"
#include "astro/sky.h"

namespace velmo::views {

inline constexpr int kCalendarBodyCount = 6;  // 0 Sirius, 1 Mercury .. 5 Saturn
inline constexpr int kCalendarRows = 365;     // rows of a pass, whatever the year

// The Sun's values of the running day and of the day before, chart time. After every
// compute_sun_day: sunset <= sunrise (the night) and dark_start <= dark_end (the
// astronomical night); 0 / 360 mark a night over the whole row, 180 / 180 none.
struct SunDay {
  double sunrise = 0.0;
  double sunset = 0.0;
  double dark_end = 0.0;    // the Sun rises above -18 degrees
  double dark_start = 0.0;  // the Sun sinks below -18 degrees
  double solar_midnight = 0.0;
  double prev_sunrise = 0.0;
  double prev_sunset = 0.0;
  double prev_dark_end = 0.0;
  double prev_dark_start = 0.0;
  double prev_solar_midnight = 0.0;
  double declination = 0.0;  // the running day's Sun, degrees, as the computation used it
};

// A calendar body's values of the previous day and its day counters for the curve marks.
struct BodyTrack {
  double prev_rise = 0.0;
  double prev_set = 0.0;
  double prev_transit = 0.0;
  int rise_run = 0;
  int set_run = 0;
};

// A body's values of the running day, chart time.
struct BodyDay {
  double rise = 0.0;
  double set = 0.0;
  double transit = 0.0;
  double declination = 0.0;
  bool ordinary = true;  // neither the observer at a pole nor the body at a celestial pole
};

// Everything a pass keeps from row to row, and the previous-day values from pass to pass.
struct CalendarState {
  int day_index = 1;  // the row being computed, 1 = 1 January
  int month_length = 31;
  SunDay sun;
  std::array<BodyTrack, kCalendarBodyCount> tracks{};
  BodyDay body;  // the body last computed, read by its drawing right after
};

// Chart time of the upper culmination of a point of right ascension ra_deg on the
// running date: N(ra - 15 S + 15 round(lon / 15) - lon).
double culmination_chart_time(double ra_deg, const astro::Observer& obs, const astro::Sky& sky);

// month = 1, day = 1, year = calendar_year, 0:00; row 1 of a 31-day month.
void start_calendar_pass(CalendarState& state, astro::Observer& obs, int calendar_year);
// At the start of every row, before the recomputation: steps the month (and year) once
// the running day has passed the end of its month.
void next_calendar_row(CalendarState& state, astro::Observer& obs);
// At the end of every row: the next day and row.
void end_calendar_row(CalendarState& state, astro::Observer& obs);

// Moves today's Sun values into the previous-day fields and computes the new ones from
// the recomputed positions of the running date.
void compute_sun_day(SunDay& sun, const astro::Observer& obs, const astro::Sky& sky);

// Right ascension and declination of calendar body b: Sirius from the star catalogue,
// the planets from the recomputed positions.
struct BodyPosition {
  double ra = 0.0;
  double dec = 0.0;
};
BodyPosition calendar_body_position(int b, const astro::Sky& sky);

// Computes state.body for body b at the given position and counts its day runs: a day
// on which the body neither rises nor sets restarts both counters, and every ordinary
// day adds one to both.
void compute_body_day(CalendarState& state, int b, const BodyPosition& position, const astro::Observer& obs,
                      const astro::Sky& sky);

}  // namespace velmo::views
