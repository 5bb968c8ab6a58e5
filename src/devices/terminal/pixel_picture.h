#pragma once
// A graphics frame as real pixels, for terminals with a pixel protocol: sixel
// in the 16 palette colours, or kitty graphics. The picture is scaled by the
// largest whole number that fits and centred on the cell grid. Pure: bytes are
// returned, not written.
#include <cstdint>
#include <string>

#include "platform/frame.h"

namespace velmo::platform::terminal {

struct PixelPlacement {
  bool fits = false;      // false: not even at scale 1
  int left = 1, top = 1;  // the cell at the picture's top left, from 1
  int scale = 1;
  int cell_width = 0, cell_height = 0;  // pixels
  // The frame pixel under the middle of a cell (clamped onto the frame).
  void pixel_at(int column, int row, int frame_width, int frame_height, int& x, int& y) const;
  bool operator==(const PixelPlacement&) const = default;
};

// The last row of cells is left free: a picture reaching it would scroll the screen.
// The scaled picture stays within max_width x max_height pixels where they are
// known (not 0), and within kMaxPixelScale.
inline constexpr int kMaxPixelScale = 8;
PixelPlacement place_pixel_picture(int frame_width, int frame_height, int columns, int rows, int cell_width,
                                   int cell_height, int max_width = 0, int max_height = 0);

// Rows from_y to to_y (exclusive) of the frame scaled by scale, as one sixel
// image in the palette's colours, drawn from the cursor's cell.
std::string sixel_image(const Frame& frame, int scale, int from_y, int to_y);

// Sends the frame by sixel, after the first time only the rows of cells in
// which it changed.
class SixelWriter {
 public:
  std::string update(const Frame& frame, const PixelPlacement& place);
  void invalidate() { valid_ = false; }

 private:
  Frame shown_;
  PixelPlacement place_;
  bool valid_ = false;
};

// The frame, scaled, as a kitty graphics image placed at the cursor's cell
// (raw RGB, compressed), replacing the image shown before.
std::string kitty_image(const Frame& frame, int scale);
// Removes the images the program has placed.
std::string kitty_delete_all();

}  // namespace velmo::platform::terminal
