/*
 * Draws each cell's glyph in the two palette indices its attribute holds, into the caller's frame
 * or a new one.
 */
#include "platform/text_raster.h"

#include "platform/fonts.h"

namespace velmo::platform {

void rasterise_text_into(const TextScreen& screen, Frame& frame, bool draw_cursor) {
  // A frame of the right size is reused without clearing, since the loops below write each of its
  // pixels.
  if (frame.width != TextScreen::kColumns * kCellWidth || frame.height != TextScreen::kRows * kCellHeight)
    frame = Frame(TextScreen::kColumns * kCellWidth, TextScreen::kRows * kCellHeight);
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    for (int col = 1; col <= TextScreen::kColumns; ++col) {
      const Cell& c = screen.cell(col, row);
      const auto& glyph = fonts::vga8x16[c.ch];
      // Attribute 0x1F gives foreground 15 on background 1.
      const std::uint8_t fg = c.attr & 0x0F, bg = (c.attr >> 4) & 0x0F;
      const int x0 = (col - 1) * kCellWidth, y0 = (row - 1) * kCellHeight;
      for (int gy = 0; gy < kCellHeight; ++gy) {
        std::uint8_t bits = glyph[static_cast<std::size_t>(gy)];
        if (draw_cursor && col == screen.cursor_column() && row == screen.cursor_row() && gy >= 14) bits = 0xFF;
        std::uint8_t* out = &frame.at(x0, y0 + gy);
        // The highest bit is the leftmost pixel: bits 0x81 set gx 0 and 7.
        for (int gx = 0; gx < kCellWidth; ++gx) out[gx] = (bits & (0x80 >> gx)) ? fg : bg;
      }
    }
  }
}

Frame rasterise_text(const TextScreen& screen, bool draw_cursor) {
  Frame frame;
  rasterise_text_into(screen, frame, draw_cursor);
  return frame;
}

}  // namespace velmo::platform
