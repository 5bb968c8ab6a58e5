// Lines, the current position and rectangles.
#include "platform/graphics/line_raster.h"
#include "platform/graphics/surface.h"

namespace velmo::platform {
namespace {

// The dotted style: two pixels on, two off.
constexpr bool dotted_on(int step) { return (step & 3) < 2; }

}  // namespace

// Neither calls aim nor advances generation_, so callers do both, once per shape. The dotted
// pattern restarts at step 0 on each call.
void GraphicsSurface::draw_line(int x1, int y1, int x2, int y2, LineStyle style) {
  const std::uint8_t c = colour_;
  for_each_line_pixel(x1, y1, x2, y2, [&](int x, int y, int step) {
    if (style == LineStyle::solid || dotted_on(step)) plot(x, y, c);
  });
}

void GraphicsSurface::line(int x1, int y1, int x2, int y2) {
  aim(x1, y1);
  aim(x2, y2);
  draw_line(x1, y1, x2, y2, line_style_);
  ++generation_;
}

void GraphicsSurface::move_to(int x, int y) {
  cur_x_ = x;
  cur_y_ = y;
}

void GraphicsSurface::line_to(int x, int y) {
  // The line starts from the stored position, so that moves only afterwards; successive calls then
  // join end to end.
  line(cur_x_, cur_y_, x, y);
  move_to(x, y);
}

void GraphicsSurface::rectangle(int left, int top, int right, int bottom) {
  aim(left, top);
  aim(right, bottom);
  // The sides run round the rectangle, each starting at the corner where the previous one ended.
  // Step 0 is on in the dotted style, so all four corners are plotted.
  draw_line(left, top, right, top, line_style_);
  draw_line(right, top, right, bottom, line_style_);
  draw_line(right, bottom, left, bottom, line_style_);
  draw_line(left, bottom, left, top, line_style_);
  ++generation_;
}

}  // namespace velmo::platform
