// Flood fill bounded by a colour. The region is found first, on the picture as
// it was, with an explicit stack of seeds and a mask of the pixels it cannot
// take (the border colour, and those taken); then it is painted. So the fill
// ends whatever the pattern paints, even the border colour itself.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/graphics/surface.h"

namespace velmo::platform {
namespace {

struct Span {
  int y, left, right;
};

// Column of the first byte equal to value in row[from..to], or to + 1.
int find_in_row(const std::uint8_t* row, int from, int to, std::uint8_t value) {
  if (from > to) return to + 1;
  const void* at = std::memchr(row + from, value, static_cast<std::size_t>(to - from + 1));
  return at ? static_cast<int>(static_cast<const std::uint8_t*>(at) - row) : to + 1;
}

}  // namespace

void GraphicsSurface::flood_fill(int x, int y, int border_colour) {
  aim(x, y);
  if (!inside(x, y)) return;
  const std::uint8_t border = device_colour(border_colour);
  if (frame_.at(x, y) == border) return;

  const int w = frame_.width, h = frame_.height;
  // Made for each fill and let go after it: the memory serves what is drawn or
  // written next (a surface keeping it would add a frame to the peak).
  const std::unique_ptr<std::uint8_t[]> blocked_mask(new std::uint8_t[frame_.pixels.size()]);
  std::uint8_t* const blocked = blocked_mask.get();
  std::transform(frame_.pixels.begin(), frame_.pixels.end(), blocked,
                 [border](std::uint8_t p) { return static_cast<std::uint8_t>(p == border); });

  std::vector<Span> spans;
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    const auto [sx, sy] = seeds.back();
    seeds.pop_back();
    std::uint8_t* const row = blocked + static_cast<std::size_t>(sy) * w;
    if (row[sx]) continue;
    int left = sx;
    while (left > 0 && !row[left - 1]) --left;
    const int right = find_in_row(row, sx, w - 1, 1) - 1;
    std::memset(row + left, 1, static_cast<std::size_t>(right - left + 1));
    spans.push_back({sy, left, right});
    // One seed per run of open pixels in the rows above and below.
    for (const int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= h) continue;
      const std::uint8_t* const next = blocked + static_cast<std::size_t>(ny) * w;
      for (int px = find_in_row(next, left, right, 0); px <= right; px = find_in_row(next, px, right, 0)) {
        seeds.emplace_back(px, ny);
        px = find_in_row(next, px, right, 1);
      }
    }
  }
  for (const Span& s : spans) fill_span(s.y, s.left, s.right);
  ++generation_;
}

}  // namespace velmo::platform
