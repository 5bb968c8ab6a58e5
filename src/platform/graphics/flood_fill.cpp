// Flood fill bounded by a colour. The region is found first, on the picture as
// it was, with an explicit stack of seeds and a mask of the pixels taken; then
// it is painted. So the fill ends whatever the pattern paints, even the border
// colour itself.
#include <cstddef>
#include <vector>

#include "platform/graphics/surface.h"

namespace velmo::platform {
namespace {

struct Span {
  int y, left, right;
};

}  // namespace

void GraphicsSurface::flood_fill(int x, int y, int border_colour) {
  aim(x, y);
  if (!inside(x, y)) return;
  const std::uint8_t border = device_colour(border_colour);
  if (frame_.at(x, y) == border) return;

  const int w = frame_.width, h = frame_.height;
  std::vector<std::uint8_t> taken_mask(frame_.pixels.size(), 0);
  // Plain pointers in the inner loops: the fill visits every pixel of a region.
  std::uint8_t* const taken = taken_mask.data();
  const std::uint8_t* const pixels = frame_.pixels.data();
  const auto index = [w](int px, int py) { return static_cast<std::size_t>(py) * w + px; };
  const auto open = [&](int px, int py) {
    const std::size_t i = index(px, py);
    return !taken[i] && pixels[i] != border;
  };

  std::vector<Span> spans;
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (!open(sx, sy)) continue;
    int left = sx, right = sx;
    while (left > 0 && open(left - 1, sy)) --left;
    while (right < w - 1 && open(right + 1, sy)) ++right;
    for (int px = left; px <= right; ++px) taken[index(px, sy)] = 1;
    spans.push_back({sy, left, right});
    // One seed per run of open pixels in the rows above and below.
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool in_run = false;
      for (int px = left; px <= right; ++px) {
        const bool o = open(px, ny);
        if (o && !in_run) seeds.emplace_back(px, ny);
        in_run = o;
      }
    }
  }
  for (const Span& s : spans) fill_span(s.y, s.left, s.right);
  ++generation_;
}

}  // namespace velmo::platform
