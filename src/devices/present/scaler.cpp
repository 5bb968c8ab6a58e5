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

// Along one axis, what output pixel o of the view reads: frame pixels first and
// second (equal away from an edge) and the weight of second in 1/256.
struct Tap {
  int first = 0, second = 0, weight = 0;
  bool operator==(const Tap&) const = default;
};

// The sample at o's centre among the frame's pixels enlarged k times is at
// t = (o + 0.5) k frame_len / view_len - 0.5; linear filtering weighs the enlarged
// pixels floor(t) and floor(t) + 1, which lie in frame pixels floor(t) / k and
// (floor(t) + 1) / k: different only on an edge.
Tap sharp_tap(int o, int view_len, int frame_len) {
  const long long k = std::max(1, (view_len + frame_len - 1) / frame_len);
  // t and its fraction in units of 1 / (2 view_len).
  const long long num = (2LL * o + 1) * k * frame_len - view_len, den = 2LL * view_len;
  const long long enlarged = num < 0 ? -1 : num / den;
  Tap tap;
  tap.first = static_cast<int>(std::clamp<long long>(enlarged < 0 ? 0 : enlarged / k, 0, frame_len - 1));
  tap.second = static_cast<int>(std::clamp<long long>((enlarged + 1) / k, 0, frame_len - 1));
  if (tap.second != tap.first) tap.weight = static_cast<int>((num - enlarged * den) * 256 / den);
  if (tap.weight == 0) tap.second = tap.first;
  return tap;
}

std::uint32_t blend(std::uint32_t a, std::uint32_t b, int weight) {
  if (weight == 0 || a == b) return a;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto ca = static_cast<int>(a >> shift & 0xFF), cb = static_cast<int>(b >> shift & 0xFF);
    out |= static_cast<std::uint32_t>((ca * (256 - weight) + cb * weight + 128) >> 8) << shift;
  }
  return out;
}

// Each output row from one or two frame rows, each output pixel from one or two
// frame pixels of each; a row that reads what the one above read is copied.
void blit_sharp(const Frame& frame, const PixelLut& lut, const ScaleTarget& t, const Rect& o) {
  const Rect& view = t.view;
  std::vector<Tap> columns(static_cast<std::size_t>(o.w));
  for (int i = 0; i < o.w; ++i) columns[static_cast<std::size_t>(i)] = sharp_tap(o.x - view.x + i, view.w, frame.width);
  const auto row_of = [&](int sy, std::uint32_t* out) {
    const std::uint8_t* src = &frame.pixels[static_cast<std::size_t>(sy) * frame.width];
    for (int i = 0; i < o.w; ++i) {
      const Tap& c = columns[static_cast<std::size_t>(i)];
      out[i] = blend(lut[src[c.first]], lut[src[c.second]], c.weight);
    }
  };
  std::vector<std::uint32_t> lower(static_cast<std::size_t>(o.w));
  Tap previous{-1, -1, 0};
  const std::uint32_t* previous_row = nullptr;
  for (int j = 0; j < o.h; ++j) {
    const int oy = o.y + j;
    const Tap r = sharp_tap(oy - view.y, view.h, frame.height);
    std::uint32_t* row = t.pixels + static_cast<std::ptrdiff_t>(oy) * t.pitch_px + o.x;
    if (r == previous) {
      std::memcpy(row, previous_row, static_cast<std::size_t>(o.w) * sizeof(std::uint32_t));
    } else {
      row_of(r.first, row);
      if (r.weight > 0) {
        row_of(r.second, lower.data());
        for (int i = 0; i < o.w; ++i) row[i] = blend(row[i], lower[static_cast<std::size_t>(i)], r.weight);
      }
      previous = r;
    }
    previous_row = row;
  }
}

}  // namespace

Scaling scaling_for(const Rect& view, int frame_w, int frame_h) {
  const bool whole = frame_w > 0 && frame_h > 0 && view.w % frame_w == 0 && view.h % frame_h == 0;
  return whole ? Scaling::nearest : Scaling::sharp_bilinear;
}

Rect output_area(const Rect& view, int frame_w, int frame_h, const Rect& area, Scaling scaling) {
  if (frame_w <= 0 || frame_h <= 0 || view.w <= 0 || view.h <= 0) return {};
  const Rect a = clip_to_frame(area, frame_w, frame_h);
  Span xs = output_span(a.x, a.x + a.w, view.w, frame_w);
  Span ys = output_span(a.y, a.y + a.h, view.h, frame_h);
  if (a.w > 0 && a.h > 0) switch (scaling) {
      case Scaling::nearest:
        break;
      case Scaling::sharp_bilinear:
        // The output pixels on the area's edges blend it with its neighbours, and
        // those beside them sample at most half an output pixel away.
        xs = output_span(std::max(a.x - 1, 0), std::min(a.x + a.w + 1, frame_w), view.w, frame_w);
        ys = output_span(std::max(a.y - 1, 0), std::min(a.y + a.h + 1, frame_h), view.h, frame_h);
        xs = {std::max(xs.begin - 1, 0), std::min(xs.end + 1, view.w)};
        ys = {std::max(ys.begin - 1, 0), std::min(ys.end + 1, view.h)};
        break;
    }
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
    case Scaling::sharp_bilinear:
      blit_sharp(frame, lut, target, o);
      break;
  }
}

}  // namespace velmo::platform::present
