/*
 * Walks an observer's date through a year, one chart row a day, and keeps the values that are
 * compared between days. A pass calls start_calendar_pass once, then for each row
 * next_calendar_row, a recomputation of the sky by the caller, the compute functions and
 * end_calendar_row. Starting a pass resets the date and row but leaves the Sun and body values as
 * they were.
 */
#include "views/calendar/year_events.h"

#include "astro/calendar.h"

namespace velmo::views {

void start_calendar_pass(CalendarState& state, astro::Observer& obs, int calendar_year) {
  obs.month = 1;
  state.month_length = 31;
  obs.day = 1;
  obs.year = calendar_year;
  obs.hour = 0;
  obs.minute = 0;
  state.day_index = 1;
}

void next_calendar_row(CalendarState& state, astro::Observer& obs) {
  // end_calendar_row leaves 31 January as day 32, which equals 31 + 1 and becomes 1 February here;
  // the sky must not be recomputed before this step.
  if (state.month_length + 1 != obs.day) return;
  obs.day = 1;
  obs.month += 1;
  if (obs.month == 13) {
    obs.year += 1;
    obs.month = 1;
  }
  state.month_length = astro::days_in_month(obs.month, obs.year);
}

void end_calendar_row(CalendarState& state, astro::Observer& obs) {
  obs.day += 1;
  state.day_index += 1;
}

void compute_sun_day(SunDay& sun, const model::Ephemeris& ephemeris, const astro::Observer& obs,
                     const astro::Sky& sky) {
  // The old values have to be saved before the new ones overwrite them; a second call for the same
  // day would make both days equal.
  sun.prev_sunrise = sun.sunrise;
  sun.prev_sunset = sun.sunset;
  sun.prev_dark_end = sun.dark_end;
  sun.prev_dark_start = sun.dark_start;
  sun.prev_solar_midnight = sun.solar_midnight;

  const astro::SunEvents e = ephemeris.sun_events(obs, sky);
  sun.sunrise = e.sunrise;
  sun.sunset = e.sunset;
  sun.dark_end = e.dark_end;
  sun.dark_start = e.dark_start;
  sun.solar_midnight = e.solar_midnight;
  sun.declination = e.declination;
}

void compute_body_day(CalendarState& state, int b, const model::Ephemeris& ephemeris, const astro::Observer& obs,
                      const astro::Sky& sky) {
  const astro::BodyEvents e = ephemeris.body_events(b, obs, sky);
  state.body = {e.rise, e.set, e.transit, e.declination, e.ordinary, e.rise_in_row, e.set_in_row};
  if (!e.ordinary) return;  // the counters are left alone
  BodyTrack& track = state.tracks[static_cast<std::size_t>(b)];
  // The reset comes before the increment, so a day without rising and setting leaves both counters
  // at 1, not 0.
  if (!e.rises_and_sets) {
    track.rise_run = 0;
    track.set_run = 0;
  }
  track.rise_run += 1;
  track.set_run += 1;
}

}  // namespace velmo::views
