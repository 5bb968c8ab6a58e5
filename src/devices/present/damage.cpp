/*
 * Compares two text screens or two frames and returns one bounding rectangle in frame pixels, so
 * unchanged pixels between two distant changes are included.
 */
#include "devices/present/damage.h"

#include <algorithm>
#include <cstring>

#include "platform/text_raster.h"

namespace velmo::platform::present {

Rect changed_cells(const TextScreen& before, const TextScreen& after) {
  // The bounds start inverted, so the first differing cell sets all four, and c1 still at 0
  // afterwards means that no cell differed.
  int c0 = TextScreen::kColumns + 1, c1 = 0, r0 = TextScreen::kRows + 1, r1 = 0;
  for (int r = 1; r <= TextScreen::kRows; ++r)
    for (int c = 1; c <= TextScreen::kColumns; ++c)
      if (!(before.cell(c, r) == after.cell(c, r))) {
        c0 = std::min(c0, c);
        c1 = std::max(c1, c);
        r0 = std::min(r0, r);
        r1 = std::max(r1, r);
      }
  if (c1 == 0) return {};
  // Columns 3 to 5 of row 2 give {16, 16, 24, 16}.
  return {(c0 - 1) * kCellWidth, (r0 - 1) * kCellHeight, (c1 - c0 + 1) * kCellWidth, (r1 - r0 + 1) * kCellHeight};
}

Rect changed_rows(const Frame& before, const Frame& after) {
  // Equal sizes let the loop below compare rows at the same offset in both buffers.
  if (before.width != after.width || before.height != after.height || before.monochrome != after.monochrome ||
      before.pixels.size() != after.pixels.size())
    return {0, 0, after.width, after.height};
  const auto w = static_cast<std::size_t>(after.width);
  int y0 = -1, y1 = -1;
  for (int y = 0; y < after.height; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * w;
    if (std::memcmp(&before.pixels[at], &after.pixels[at], w) != 0) {
      if (y0 < 0) y0 = y;
      y1 = y;
    }
  }
  if (y0 < 0) return {};
  return {0, y0, after.width, y1 - y0 + 1};
}

}  // namespace velmo::platform::present
