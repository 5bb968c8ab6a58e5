/*
 * Walks the year a second time, over the finished frame, joining each day's times to those of the
 * day before. Bodies come first in a row and the Sun's curves after them, so the Sun's lie on top.
 * Each body's track carries its last times from row to row, which is why the rows must be taken in
 * order.
 */
#include "views/calendar/curve_pass.h"

#include "platform/keys.h"
#include "views/calendar/body_curves.h"
#include "views/calendar/sun_curves.h"

namespace velmo::views {
namespace {

// Reads what is waiting, if anything; true for Esc or a right click.
bool leave_requested(platform::Console& console) {
  if (console.mouse_event_pending() && console.read_mouse_event() == platform::kMouseRight) return true;
  return console.key_pressed() && console.read_key() == platform::key::esc;
}

void draw_body(const model::Model& m, ChartCanvas& c, CalendarState& state, int b, bool by_day) {
  compute_body_day(state, b, *m.ephemeris, m.observer, m.sky);
  draw_body_day(c, state, b, by_day, m.body_colour.of_body(b));
}

}  // namespace

bool draw_curve_pass(platform::Console& console, model::Model& m, ChartCanvas& c, CalendarState& state, int year) {
  const model::DisplayOptions& options = m.options;
  astro::Observer& running = m.observer;
  start_calendar_pass(state, running, year);
  for (int i = 1; i <= kCalendarRows; ++i) {
    // Leaving here keeps the observer's date in mid-year; show_sky_calendar sets it back.
    if (leave_requested(console)) return false;
    next_calendar_row(state, running);
    m.recompute_without_status(options.show_planets);
    compute_sun_day(state.sun, *m.ephemeris, running, m.sky);
    c.g.set_line_style(platform::LineStyle::solid);
    c.label_style();
    // Row 1 is not skipped for bodies: it draws nothing but fills the tracks that row 2 starts
    // from.
    if (options.star_limit > 0) draw_body(m, c, state, 0, options.show_stars_by_day);
    if (options.show_planets)
      for (int b = 1; b <= 5; ++b) draw_body(m, c, state, b, options.show_planets_by_day);
    if (i > 1) {
      draw_sun_curves(c, state.sun, i);
      draw_midnight_curve(c, state.sun, i, running.lat_decimal);
    }
    end_calendar_row(state, running);
  }
  return true;
}

}  // namespace velmo::views
