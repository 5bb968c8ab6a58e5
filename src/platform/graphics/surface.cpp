#include "platform/graphics/surface.h"

namespace velmo::platform {

GraphicsSurface::GraphicsSurface(GraphicsMode mode)
    : mode_(mode),
      frame_(geometry_of(mode).width, geometry_of(mode).height, geometry_of(mode).max_colour < 4) {}

void GraphicsSurface::put_pixel(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= frame_.width || y >= frame_.height) return;
  frame_.at(x, y) = static_cast<std::uint8_t>(colour & 15);
  ++generation_;
}

}  // namespace velmo::platform
