// Ellipse arcs and filled ellipses.
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/graphics/ellipse_raster.h"
#include "platform/graphics/surface.h"

namespace velmo::platform {
namespace {

constexpr double kDegPerRad = 180.0 / std::numbers::pi;

// The parametric angle, 0..90 degrees, of a first-quadrant outline point:
// (dx, dy) = (rx cos t, ry sin t).
double quadrant_angle(int dx, int dy, int rx, int ry) {
  // A flat ellipse needs its one live axis: atan2 would see two zeros here and give 0 for every
  // point. With rx = 10, dx = 5 gives 60 degrees.
  if (ry == 0) return rx == 0 ? 0.0 : std::acos(std::min(1.0, double(dx) / rx)) * kDegPerRad;
  if (rx == 0) return std::asin(std::min(1.0, double(dy) / ry)) * kDegPerRad;
  // Each offset is scaled by the other radius, which gives the parametric angle, not the one seen
  // from the centre: (14, 7) on radii 20 and 10 compares 140 with 140, so 45 degrees.
  return std::atan2(double(dy) * rx, double(dx) * ry) * kDegPerRad;
}

struct ArcRange {
  double start = 0;  // 0 <= start < 360
  double span = 0;   // 0 <= span < 360, or 360 for the whole ellipse

  bool contains(double angle) const {
    if (span >= 360) return true;
    double rel = angle - start;
    if (rel < 0) rel += 360;
    if (rel >= 360) rel -= 360;
    // The small tolerance keeps end points that rounding puts just past the span.
    return rel <= span + 1e-9;
  }
};

ArcRange arc_range(int start_deg, int end_deg) {
  ArcRange r;
  r.start = ((start_deg % 360) + 360) % 360;
  const int span = end_deg - start_deg;
  // A full turn is tested first, as the remainder would make it 0. From 350 to 10 the difference
  // of -340 becomes a span of 20; equal angles leave a span of 0.
  r.span = span >= 360 ? 360 : ((span % 360) + 360) % 360;
  return r;
}

}  // namespace

void GraphicsSurface::ellipse(int cx, int cy, int start_deg, int end_deg, int x_radius, int y_radius) {
  aim(cx, cy);
  const int rx = std::abs(x_radius), ry = std::abs(y_radius);
  const ArcRange range = arc_range(start_deg, end_deg);
  const std::uint8_t c = colour_;
  for_each_quadrant_point(rx, ry, [&](int dx, int dy) {
    if (range.span >= 360) {
      plot(cx + dx, cy - dy, c);
      plot(cx - dx, cy - dy, c);
      plot(cx - dx, cy + dy, c);
      plot(cx + dx, cy + dy, c);
      return;
    }
    const double a = quadrant_angle(dx, dy, rx, ry);
    // The quadrant angle is mirrored along with the point: a = 30 is tested as 30, 150, 210 and
    // 330.
    if (range.contains(a)) plot(cx + dx, cy - dy, c);
    if (range.contains(180 - a)) plot(cx - dx, cy - dy, c);
    if (range.contains(180 + a)) plot(cx - dx, cy + dy, c);
    if (range.contains(a == 0 ? 0 : 360 - a)) plot(cx + dx, cy + dy, c);
  });
  ++generation_;
}

void GraphicsSurface::fill_ellipse(int cx, int cy, int x_radius, int y_radius) {
  aim(cx, cy);
  const int rx = std::abs(x_radius), ry = std::abs(y_radius);
  // The widest outline offset on each row bounds the inside.
  std::vector<int> half_width(static_cast<std::size_t>(ry) + 1, 0);
  for_each_quadrant_point(rx, ry, [&](int dx, int dy) {
    int& w = half_width[static_cast<std::size_t>(dy)];
    // Where the outline runs flat, several points share a row, so the largest dx must win.
    if (dx > w) w = dx;
  });
  for (int dy = 0; dy <= ry; ++dy) {
    const int w = half_width[static_cast<std::size_t>(dy)];
    fill_span(cy - dy, cx - w, cx + w);
    // Row 0 is its own mirror image and is filled once.
    if (dy > 0) fill_span(cy + dy, cx - w, cx + w);
  }
  // The outline goes last so that colour_ replaces whatever the fill left on the edge pixels.
  const std::uint8_t c = colour_;
  for_each_quadrant_point(rx, ry, [&](int dx, int dy) {
    plot(cx + dx, cy - dy, c);
    plot(cx - dx, cy - dy, c);
    plot(cx - dx, cy + dy, c);
    plot(cx + dx, cy + dy, c);
  });
  ++generation_;
}

}  // namespace velmo::platform
