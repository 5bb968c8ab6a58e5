#pragma once
// The sky calendar's pass over the year: the running date and, for every day, the Sun's
// rise, set, astronomical night and midnight and the rise, set and culmination of Sirius
// and the planets in chart time (astro/day_events.h), as the model's ephemeris gives them,
// kept with the day before for the drawing.
// No platform here: the passes are driven by the calendar screen.
#include <array>

#include "astro/observer.h"
#include "astro/sky.h"
#include "model/ephemeris.h"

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
  bool ordinary = true;                        // neither the observer at a pole nor the body at a celestial pole
  bool rise_in_row = true, set_in_row = true;  // see astro::BodyEvents
};

// Everything a pass keeps from row to row, and the previous-day values from pass to pass.
struct CalendarState {
  int day_index = 1;  // the row being computed, 1 = 1 January
  int month_length = 31;
  SunDay sun;
  std::array<BodyTrack, kCalendarBodyCount> tracks{};
  BodyDay body;  // the body last computed, read by its drawing right after
};

// month = 1, day = 1, year = calendar_year, 0:00; row 1 of a 31-day month.
void start_calendar_pass(CalendarState& state, astro::Observer& obs, int calendar_year);
// At the start of every row, before the recomputation: steps the month (and year) once
// the running day has passed the end of its month.
void next_calendar_row(CalendarState& state, astro::Observer& obs);
// At the end of every row: the next day and row.
void end_calendar_row(CalendarState& state, astro::Observer& obs);

// Moves today's Sun values into the previous-day fields and has the ephemeris compute the
// new ones for the running date, recomputed for its 0:00.
void compute_sun_day(SunDay& sun, const model::Ephemeris& ephemeris, const astro::Observer& obs, const astro::Sky& sky);

// Computes state.body for calendar body b (0 Sirius, 1..5 the planets) and counts its day
// runs: a day on which the body neither rises nor sets restarts both counters, and every
// ordinary day adds one to both.
void compute_body_day(CalendarState& state, int b, const model::Ephemeris& ephemeris, const astro::Observer& obs,
                      const astro::Sky& sky);

}  // namespace velmo::views
