#pragma once
// The sky calendar's drawing space: the chart's geometry in logical units and a thin
// canvas that takes logical positions to the device through screen_x and screen_y.
#include <string_view>

#include "platform/graphics/surface.h"
#include "views/skymap/logical_screen.h"

namespace velmo::views {

// x of chart time t (0..360): noon at 160, midnight at 377.5, the next noon at 595.
constexpr double chart_x(double t) { return 160.0 + t * 29.0 / 24.0; }
// y of day index i: row 1 at 26.00274, row 365 at 391.
constexpr double day_y(double i) { return 25.0 + i * 366.0 / 365.0; }

inline constexpr double kChartLeft = 160.0;
inline constexpr double kChartRight = 595.0;
inline constexpr double kChartTop = 25.0;
inline constexpr double kChartBottom = day_y(366);
inline constexpr double kChartMiddle = chart_x(180.0);

struct ChartCanvas {
  ChartCanvas(platform::GraphicsSurface& surface, const LogicalScreen& ls) : g(surface), screen(ls) {}

  int dx(double x) const { return screen.screen_x(x); }
  int dy(double y) const { return screen.screen_y(y); }
  void line(double x1, double y1, double x2, double y2) { g.line(dx(x1), dy(y1), dx(x2), dy(y2)); }
  // A line of a curve: drawn, and noted as one for devices that show characters.
  void curve_line(double x1, double y1, double x2, double y2) {
    line(x1, y1, x2, y2);
    g.note_stroke(dx(x1), dy(y1), dx(x2), dy(y2), g.colour());
  }
  void rectangle(double left, double top, double right, double bottom) {
    g.rectangle(dx(left), dy(top), dx(right), dy(bottom));
  }
  void text(double x, double y, std::string_view s) { g.out_text_xy(dx(x), dy(y), s); }
  void flood_fill(double x, double y, int border_colour) { g.flood_fill(dx(x), dy(y), border_colour); }
  void header_style() { set_header_style(g, screen); }
  void label_style() { set_label_style(g, screen); }

  platform::GraphicsSurface& g;
  const LogicalScreen& screen;
  // Drawn to be printed in the paper palette: the explanation speaks of the paper's
  // colours, and the key hints, which mean nothing on paper, are left out.
  bool paper = false;
};

}  // namespace velmo::views
