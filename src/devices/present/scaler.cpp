#include "devices/present/scaler.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "devices/present/viewport.h"

namespace velmo::platform::present {
namespace {

Rect clip_to_frame(const Rect& area, int frame_w, int frame_h) {
  const int x0 = std::clamp(area.x, 0, frame_w), y0 = std::clamp(area.y, 0, frame_h);
  const int x1 = std::clamp(area.x + area.w, x0, frame_w), y1 = std::clamp(area.y + area.h, y0, frame_h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Each output row from one frame row, each output pixel from one frame pixel; an
// output row that shows the same frame row as the one above is copied.
void blit_nearest(const Frame& frame, const PixelLut& lut, const ScaleTarget& t, const Rect& o) {
  const Rect& view = t.view;
  std::vector<int> column(static_cast<std::size_t>(o.w));
  for (int i = 0; i < o.w; ++i)
    column[static_cast<std::size_t>(i)] = source_index(o.x - view.x + i, view.w, frame.width);
  int previous_source_row = -1;
  const std::uint32_t* previous = nullptr;
  for (int j = 0; j < o.h; ++j) {
    const int oy = o.y + j;
    const int sy = source_index(oy - view.y, view.h, frame.height);
    std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(oy) * t.pitch_px + o.x;
    if (sy == previous_source_row) {
      std::memcpy(row, previous, static_cast<std::size_t>(o.w) * sizeof(std::uint32_t));
    } else {
      const std::uint8_t* src = &frame.pixels[static_cast<std::size_t>(sy) * frame.width];
      for (int i = 0; i < o.w; ++i) row[i] = lut[src[column[static_cast<std::size_t>(i)]]];
      previous_source_row = sy;
    }
    previous = row;
  }
}

}  // namespace

Rect output_area(const Rect& view, int frame_w, int frame_h, const Rect& area, Scaling scaling) {
  if (frame_w <= 0 || frame_h <= 0 || view.w <= 0 || view.h <= 0) return {};
  const Rect a = clip_to_frame(area, frame_w, frame_h);
  switch (scaling) {
    case Scaling::nearest:
      break;
  }
  const Span xs = output_span(a.x, a.x + a.w, view.w, frame_w);
  const Span ys = output_span(a.y, a.y + a.h, view.h, frame_h);
  return {view.x + xs.begin, view.y + ys.begin, xs.end - xs.begin, ys.end - ys.begin};
}

void blit_scaled(const Frame& frame, const PixelLut& lut, const ScaleTarget& target, const Rect& area,
                 Scaling scaling) {
  const Rect o = output_area(target.view, frame.width, frame.height, area, scaling);
  if (o.w <= 0 || o.h <= 0) return;
  switch (scaling) {
    case Scaling::nearest:
      blit_nearest(frame, lut, target, o);
      break;
  }
}

}  // namespace velmo::platform::present
