/*
 * Draws the month marks row by row during the frame pass, and the hour grid in one go after it, so
 * that the dotted hour lines lie over the nights. Both functions change the surface's colour and
 * line style and do not put them back.
 */
#include "views/calendar/chart_scales.h"

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/text_helpers.h"
#include "views/calendar/year_events.h"

namespace velmo::views {
namespace {

constexpr int kScaleColour = 7;
constexpr double kMonthLabelLeft = 128.0;
constexpr double kMonthLabelRight = 598.0;
constexpr double kHourLabelTop = 13.0;
constexpr double kHourLabelBottom = day_y(366) + 2.0;

}  // namespace

std::string hour_label(int h, int zone, double lon_deg) {
  // The added 12 puts noon at the left edge. For longitude 26.75, 26.75 / 15 = 1.78 rounds to 2,
  // so h = 0 reads 12 in zone 2 and 13 in zone 3.
  const int n = h + zone - astro::round_to_int(lon_deg / 15.0) + 12;
  return astro::int_to_text(astro::round_to_int(astro::normalize_degrees(15.0 * n) / 15.0));
}

void draw_month_marks(ChartCanvas& c, const astro::Observer& running, int month_length, int day_index) {
  const double y = day_y(day_index);
  c.g.set_colour(kScaleColour);
  // December needs no separator, as its last day lies at the bottom edge of the chart.
  if (running.day == month_length && running.month < 12) {
    c.g.set_line_style(platform::LineStyle::dotted);
    c.line(kChartLeft, y, kChartRight, y);
  }
  if (running.day == 10) {
    const std::string name = astro::month_short_name(running.month);
    c.text(kMonthLabelLeft, y, name);
    c.text(kMonthLabelRight, y, name);
  }
}

void draw_hour_scale(ChartCanvas& c, int zone, double lon_deg) {
  c.g.set_line_style(platform::LineStyle::dotted);
  c.label_style();
  c.g.set_colour(kScaleColour);
  for (int h = 0; h <= 24; ++h) {
    const double x = chart_x(15.0 * h);
    if (h >= 1 && h <= 23) c.line(x, day_y(1), x, day_y(kCalendarRows));
    const std::string label = hour_label(h, zone, lon_deg);
    // Centred on the line in device pixels, so it stays centred on any device.
    const int left = c.dx(x) - astro::round_to_int(c.g.text_width(label) / 2.0);
    c.g.out_text_xy(left, c.dy(kHourLabelTop), label);
    c.g.out_text_xy(left, c.dy(kHourLabelBottom), label);
  }
}

}  // namespace velmo::views
