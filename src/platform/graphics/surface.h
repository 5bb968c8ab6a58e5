#pragma once
// The graphics surface: a framebuffer in palette indices with the drawing
// operations the graphics views use.
#include <cstdint>

#include "platform/frame.h"
#include "platform/graphics/mode.h"

namespace velmo::platform {

class GraphicsSurface {
 public:
  explicit GraphicsSurface(GraphicsMode mode);

  GraphicsMode mode() const { return mode_; }
  int max_x() const { return frame_.width - 1; }
  int max_y() const { return frame_.height - 1; }
  int max_colour() const { return geometry_of(mode_).max_colour; }

  const Frame& frame() const { return frame_; }
  // Increments on every change of the framebuffer.
  std::uint64_t generation() const { return generation_; }

  void put_pixel(int x, int y, int colour);

 private:
  GraphicsMode mode_;
  Frame frame_;
  std::uint64_t generation_ = 0;
};

}  // namespace velmo::platform
