/*
 * Paints the chart's background in layers: dotted margins, the grey chart, a night row for each
 * day, and the hour grid last so that no night covers it. Each row steps the date before
 * recomputing, since the Sun's times depend on it. The date stepped is the model's own, so the
 * caller has to restore it.
 */
#include "views/calendar/calendar_frame.h"

#include "views/calendar/chart_scales.h"
#include "views/calendar/sun_curves.h"

namespace velmo::views {
namespace {

constexpr int kFrameColour = 8;
constexpr double kOuterLeft = 125.0, kOuterTop = 10.0, kOuterRight = 630.0, kOuterBottom = 406.0;

}  // namespace

void draw_calendar_frame(model::Model& model, ChartCanvas& c, CalendarState& state, int year) {
  platform::GraphicsSurface& g = c.g;
  g.clear();
  g.set_text_justify(platform::HorizontalJustify::left, platform::VerticalJustify::top);

  // Dotted margins outside the outer rectangle, which then remains as a black outline.
  g.set_line_style(platform::LineStyle::solid);
  // The outline needs the fill's border colour at first: the flood from (50, 50), left of x = 125,
  // stops at that colour.
  g.set_colour(kFrameColour);
  c.rectangle(kOuterLeft, kOuterTop, kOuterRight, kOuterBottom);
  g.set_fill_style(platform::FillPattern::close_dot, kFrameColour);
  c.flood_fill(50.0, 50.0, kFrameColour);
  g.set_colour(0);
  c.rectangle(kOuterLeft, kOuterTop, kOuterRight, kOuterBottom);

  // The chart in daylight grey.
  g.set_colour(kFrameColour);
  c.rectangle(kChartLeft, kChartTop, kChartRight, kChartBottom);
  g.set_fill_style(platform::FillPattern::solid, kFrameColour);
  c.flood_fill(kChartLeft + 11.0, day_y(180), kFrameColour);

  astro::Observer& running = model.observer;
  start_calendar_pass(state, running, year);
  c.label_style();
  for (int i = 1; i <= kCalendarRows; ++i) {
    next_calendar_row(state, running);
    model.recompute_without_status(false);
    compute_sun_day(state.sun, *model.ephemeris, running, model.sky);
    g.set_line_style(platform::LineStyle::solid);
    draw_night_row(c, state.sun, i);
    draw_month_marks(c, running, state.month_length, i);
    end_calendar_row(state, running);
  }

  draw_hour_scale(c, running.zone, running.lon_decimal);
}

}  // namespace velmo::views
