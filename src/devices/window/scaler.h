#pragma once
// Nearest-neighbour scaling of a frame into 32-bit output pixels, the whole
// frame or only a part of it (the cursor cell when the cursor blinks).
#include <array>
#include <cstdint>

#include "devices/window/viewport.h"
#include "platform/frame.h"

namespace velmo::platform::window {

// Output pixel value for each palette index of the frame.
using PixelLut = std::array<std::uint32_t, 256>;

// The output rectangle that shows the frame pixels of area (clipped to the frame).
Rect output_area(const Rect& view, int frame_w, int frame_h, const Rect& area);

// Writes the output pixels of view that show frame pixels of area; out points
// at the output's pixel (0, 0), pitch_px pixels per row.
void blit_scaled(const Frame& frame, const PixelLut& lut, const Rect& view, const Rect& area, std::uint32_t* out,
                 int pitch_px);

}  // namespace velmo::platform::window
