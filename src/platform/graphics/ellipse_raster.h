#pragma once
// The midpoint ellipse: the pixels of one quadrant of the outline of an ellipse
// with whole radii, as offsets (dx, dy) >= 0 from the centre, dy counted upwards.
// The four reflections of these points make a closed 8-connected outline, which
// a 4-connected flood fill cannot cross.
#include <cstdint>

namespace velmo::platform {

template <typename Visit>
void for_each_quadrant_point(int rx, int ry, Visit visit) {
  if (rx <= 0 || ry <= 0) {
    for (int dx = 0; dx <= rx; ++dx) visit(dx, 0);
    for (int dy = 1; dy <= ry; ++dy) visit(0, dy);
    return;
  }
  const std::int64_t a2 = std::int64_t{rx} * rx, b2 = std::int64_t{ry} * ry;
  std::int64_t x = 0, y = ry;
  std::int64_t sx = 0, sy = 2 * a2 * y;  // 2 b^2 x and 2 a^2 y
  // Decision values times 4, to stay in whole numbers.
  std::int64_t d1 = 4 * b2 - 4 * a2 * ry + a2;
  while (sx < sy) {
    visit(static_cast<int>(x), static_cast<int>(y));
    ++x;
    sx += 2 * b2;
    if (d1 < 0) {
      d1 += 4 * (sx + b2);
    } else {
      --y;
      sy -= 2 * a2;
      d1 += 4 * (sx - sy + b2);
    }
  }
  std::int64_t d2 = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {
    visit(static_cast<int>(x), static_cast<int>(y));
    --y;
    sy -= 2 * a2;
    if (d2 > 0) {
      d2 += 4 * (a2 - sy);
    } else {
      ++x;
      sx += 2 * b2;
      d2 += 4 * (sx - sy + a2);
    }
  }
}

}  // namespace velmo::platform
