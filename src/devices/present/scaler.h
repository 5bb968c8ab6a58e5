#pragma once
// A frame scaled into 32-bit output pixels, the whole frame or only a part of it
// (what changed, the cursor cell when the cursor blinks). The output pixels come
// from a table of one value per palette index, so any 32-bit pixel format works.
#include <array>
#include <cstdint>

#include "devices/present/rect.h"
#include "platform/frame.h"

namespace velmo::platform::present {

// How output pixels are made from frame pixels. A mode that blends neighbours
// joins here; output_area then grows the area by the neighbours each pixel reads.
enum class Scaling {
  nearest,  // each output pixel shows one frame pixel (viewport.h's source_index)
  // The frame enlarged k times with nearest pixels (k the smallest whole factor that
  // reaches the view), then scaled to the view linearly: every frame pixel is as large
  // as any other to within one output pixel, and only the output pixels on an edge
  // between two frame pixels blend them. The same as nearest at a whole scale.
  sharp_bilinear,
};

// Nearest at a whole scale on both axes, where it shows the same; else sharp bilinear.
Scaling scaling_for(const Rect& view, int frame_w, int frame_h);

// Output pixel value for each palette index of the frame. Sharp bilinear blends the
// four bytes of two values each on its own: any format of four 8-bit channels.
using PixelLut = std::array<std::uint32_t, 256>;

// Where the output pixels go: pixel (0, 0) of the output, pitch_px pixels per row,
// and the picture's rectangle in it (viewport.h's fit_picture).
struct ScaleTarget {
  std::uint32_t* pixels = nullptr;
  int pitch_px = 0;
  Rect view;
};

// The output rectangle that shows the frame pixels of area (clipped to the frame).
Rect output_area(const Rect& view, int frame_w, int frame_h, const Rect& area, Scaling scaling = Scaling::nearest);

// Writes the output pixels of the target's view that show frame pixels of area.
void blit_scaled(const Frame& frame, const PixelLut& lut, const ScaleTarget& target, const Rect& area,
                 Scaling scaling = Scaling::nearest);

}  // namespace velmo::platform::present
