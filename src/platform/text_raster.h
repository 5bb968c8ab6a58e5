#pragma once
// Cells to pixels: the text screen as a 640x400 picture in the 8x16 font.
// Shared by the window device and PNG output so both show the same pixels.
#include "platform/frame.h"
#include "platform/text_screen.h"

namespace velmo::platform {

inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

// With draw_cursor, the underline cursor is drawn at the cursor cell (rows 14-15).
Frame rasterise_text(const TextScreen& screen, bool draw_cursor = false);
void rasterise_text_into(const TextScreen& screen, Frame& frame, bool draw_cursor = false);

}  // namespace velmo::platform
