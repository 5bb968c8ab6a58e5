#include "views/calendar/body_curves.h"

#include "astro/angles.h"

namespace velmo::views {
namespace {

using astro::normalize_degrees;

constexpr int kMarkPeriod = 80;  // days between marks while a curve stays in view
constexpr int kMarkDelay = 5;    // days after a curve has come into view

double clamp_into(double v, double low, double high) {
  if (v >= high) v = high;
  if (v <= low) v = low;
  return v;
}

bool inside_night(double t, const SunDay& sun) { return sun.sunset < t && t < sun.sunrise; }

// One curve between yesterday's row and today's: raw times today and yesterday, the
// same clamped into the night, and the body's transits. A time that has wrapped past an
// edge lies on the far side of its transit (or of the point opposite it); when only one
// of the two days has wrapped, the curve goes out at one edge and in at the other.
struct CurveEnds {
  double today, yesterday, today_clamped, yesterday_clamped;
};

void add_curve(BodyStrokes& out, const CurveEnds& e, double transit, double prev_transit, const SunDay& sun,
               bool by_day, double y, double prev_y) {
  const double T = e.today, P = e.yesterday, t = transit, u = prev_transit;
  const bool both_before_midnight = t < 180.0 && u < 180.0;
  const bool both_after_midnight = t > 180.0 && u > 180.0;
  const bool over_right_edge = (T <= t && P >= normalize_degrees(u + 180.0) && both_before_midnight) ||
                               (T <= normalize_degrees(t - 180.0) && P >= u && both_after_midnight);
  const bool over_left_edge = (T >= normalize_degrees(t + 180.0) && P <= u && both_before_midnight) ||
                              (T >= t && P <= normalize_degrees(u + 180.0) && both_after_midnight);
  if (over_right_edge) {
    if (by_day) {
      out.add_line(chart_x(T), y, kChartLeft, y);
      out.add_line(chart_x(P), prev_y, kChartRight, prev_y);
    } else {
      if (T > sun.sunset) out.add_line(chart_x(T), y, chart_x(sun.sunset), y);
      if (P < sun.prev_sunrise) out.add_line(chart_x(P), prev_y, chart_x(sun.prev_sunrise), prev_y);
    }
  } else if (over_left_edge) {
    if (by_day) {
      out.add_line(chart_x(T), y, kChartRight, y);
      out.add_line(chart_x(P), prev_y, kChartLeft, prev_y);
    } else {
      if (T < sun.sunrise) out.add_line(chart_x(T), y, chart_x(sun.sunrise), y);
      if (P > sun.prev_sunset) out.add_line(chart_x(P), prev_y, chart_x(sun.prev_sunset), prev_y);
    }
  } else {
    out.add_line(chart_x(e.today_clamped), y, chart_x(e.yesterday_clamped), prev_y);
  }
}

}  // namespace

BodyStrokes body_day_strokes(int day_index, const BodyDay& day, BodyTrack& track, const SunDay& sun, bool by_day,
                             const LogicalScreen& ls) {
  BodyStrokes out;
  const double y = day_y(day_index), prev_y = day_y(day_index - 1);

  if (!day.ordinary) {
    // At a pole a body is up or down all day: mark the day it changes with a line across.
    if (day.rise == track.prev_rise || day_index <= 1) return out;
    if (by_day || sun.sunrise == 360.0) {
      out.add_line(kChartLeft, y, kChartRight, y);
      out.add_mark(kChartMiddle, y, day.rise == 180.0 ? 'T' : 'L');
    }
    return out;
  }

  double r = day.rise, pr = track.prev_rise, s = day.set, ps = track.prev_set;
  if (!by_day) {
    if (!inside_night(day.rise, sun)) track.rise_run = 0;
    if (!inside_night(day.set, sun)) track.set_run = 0;
    r = clamp_into(r, sun.sunset, sun.sunrise);
    s = clamp_into(s, sun.sunset, sun.sunrise);
    pr = clamp_into(pr, sun.prev_sunset, sun.prev_sunrise);
    ps = clamp_into(ps, sun.prev_sunset, sun.prev_sunrise);
  }
  if (day_index <= 1) return out;
  // Nothing to show when both ends fall on one column on both rows.
  if (ls.screen_x(s) == ls.screen_x(r) && ls.screen_x(ps) == ls.screen_x(pr)) return out;

  add_curve(out, {day.rise, track.prev_rise, r, pr}, day.transit, track.prev_transit, sun, by_day, y, prev_y);
  add_curve(out, {day.set, track.prev_set, s, ps}, day.transit, track.prev_transit, sun, by_day, y, prev_y);
  if (track.rise_run % kMarkPeriod == kMarkDelay) out.add_mark(chart_x(track.prev_rise), y, 'T');
  if (track.set_run % kMarkPeriod == kMarkDelay) out.add_mark(chart_x(track.prev_set), y, 'L');
  return out;
}

void draw_body_day(ChartCanvas& c, CalendarState& state, int b, bool by_day, int colour) {
  BodyTrack& track = state.tracks[static_cast<std::size_t>(b)];
  const BodyStrokes strokes = body_day_strokes(state.day_index, state.body, track, state.sun, by_day, c.screen);
  c.g.set_colour(colour);
  for (int i = 0; i < strokes.line_count; ++i) {
    const ChartLine& l = strokes.lines[static_cast<std::size_t>(i)];
    c.curve_line(l.x1, l.y1, l.x2, l.y2);
  }
  for (int i = 0; i < strokes.mark_count; ++i) {
    const ChartMark& m = strokes.marks[static_cast<std::size_t>(i)];
    const char letter[2] = {m.letter, '\0'};
    c.text(m.x, m.y, letter);
  }
  track.prev_rise = state.body.rise;
  track.prev_set = state.body.set;
  track.prev_transit = state.body.transit;
}

}  // namespace velmo::views
