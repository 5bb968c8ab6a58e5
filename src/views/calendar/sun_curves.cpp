/*
 * Draws one day's Sun onto the chart as segments from the running row to the row before it. The
 * night is laid down first and the sunrise and sunset curves follow in the same call, so the white
 * ends lie over the black line. No state is kept here, so the prev_ fields must already hold the
 * day before.
 */
#include "views/calendar/sun_curves.h"

#include <cmath>

#include "astro/angles.h"

namespace velmo::views {
namespace {

constexpr int kNightColour = 0;
constexpr int kSunColour = 15;

// A row without night has 180 / 180 and counts as no crossing; a night over the whole row has 360
// / 0, which differ, so it is still filled.
bool sun_crosses_horizon(const SunDay& sun) { return sun.sunrise != sun.sunset || sun.prev_sunrise != sun.prev_sunset; }

}  // namespace

void draw_night_row(ChartCanvas& c, const SunDay& sun, int day_index) {
  if (day_index <= 1 || !sun_crosses_horizon(sun)) return;
  const double y = day_y(day_index);
  c.g.set_colour(kNightColour);
  if (day_index % 2 == 0)
    c.line(chart_x(sun.sunrise), y, chart_x(sun.sunset), y);
  else
    c.line(chart_x(sun.dark_end), y, chart_x(sun.dark_start), y);
  draw_sun_curves(c, sun, day_index);
}

void draw_sun_curves(ChartCanvas& c, const SunDay& sun, int day_index) {
  if (day_index <= 1 || !sun_crosses_horizon(sun)) return;
  const double y = day_y(day_index), prev_y = day_y(day_index - 1);
  c.g.set_colour(kSunColour);
  // With both ends at 360 the segment would run down the right edge though no sunrise took place.
  if (sun.sunrise < 360.0 || sun.prev_sunrise < 360.0)
    c.curve_line(chart_x(sun.sunrise), y, chart_x(sun.prev_sunrise), prev_y);
  if (sun.sunset > 0.0 || sun.prev_sunset > 0.0) c.curve_line(chart_x(sun.sunset), y, chart_x(sun.prev_sunset), prev_y);
}

void draw_midnight_curve(ChartCanvas& c, const SunDay& sun, int day_index, double lat_deg) {
  if (day_index <= 1 || std::fabs(lat_deg) >= 90.0) return;
  // The altitude of the lower culmination below zero, or (in polar night) of the upper one.
  const double dec = sun.declination;
  // At latitude 60 and declination 20 the first sine is that of -10, so the curve is drawn; at
  // latitude 80 the sines are those of 10 and 30, and it is left out.
  if (!(astro::sin_deg(lat_deg + dec - 90.0) < 0.0 || astro::sin_deg(90.0 - lat_deg + dec) < 0.0)) return;
  c.g.set_colour(kSunColour);
  c.curve_line(chart_x(sun.solar_midnight), day_y(day_index), chart_x(sun.prev_solar_midnight), day_y(day_index - 1));
}

}  // namespace velmo::views
