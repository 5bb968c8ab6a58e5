#pragma once
// The bounding box of everything drawn on a graphics surface.
#include <algorithm>

#include "platform/graphics/surface.h"

namespace velmo::testing {

struct InkBox {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
};

// Pixels of any colour but 0.
inline InkBox ink_box(const platform::GraphicsSurface& g) {
  InkBox b;
  for (int y = 0; y <= g.max_y(); ++y)
    for (int x = 0; x <= g.max_x(); ++x)
      if (g.get_pixel(x, y) != 0) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

}  // namespace velmo::testing
