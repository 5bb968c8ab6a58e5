// Text in the two fonts, in both directions, with justification.
#include <algorithm>
#include <string>

#include "platform/fonts.h"
#include "platform/graphics/stroked_font.h"
#include "platform/graphics/surface.h"

namespace velmo::platform {
namespace {

constexpr int kBitmapCell = 8;

// Keeps the scale at 1 or more; size 0 would otherwise give text without width or height.
int bitmap_scale(int size) { return size < 1 ? 1 : size; }

}  // namespace

int GraphicsSurface::text_width(std::string_view text) const {
  if (text_style_.font == Font::bitmap)
    return static_cast<int>(text.size()) * kBitmapCell * bitmap_scale(text_style_.size);
  return StrokedFont::at_size(text_style_.size).text_width(text);
}

int GraphicsSurface::text_height(std::string_view) const {
  if (text_style_.font == Font::bitmap) return kBitmapCell * bitmap_scale(text_style_.size);
  // Counts only the rows from the capitals' top to the baseline; marks above and descenders below
  // reach outside this height.
  return StrokedFont::at_size(text_style_.size).text_height();
}

// Upward text turns the frame: reading on lowers y, and going down a glyph raises x. From (100,
// 50), a = 8 and b = 2 give (102, 42) upward and (108, 52) horizontally.
void GraphicsSurface::text_point(int x0, int y0, int a, int b, int& x, int& y) const {
  if (text_style_.direction == TextDirection::upward) {
    x = x0 + b;
    y = y0 - a;
  } else {
    x = x0 + a;
    y = y0 + b;
  }
}

void GraphicsSurface::out_text_xy(int x, int y, std::string_view text) {
  aim(x, y);
  const int w = text_width(text), h = text_height(text);
  // Three bitmap letters at scale 1 are 24 by 8, so centring both ways shifts by 12 and 4: an
  // anchor at (100, 50) gives the origin (88, 46), or (96, 62) for upward text.
  const int along = h_justify_ == HorizontalJustify::centre ? w / 2 : 0;
  const int across = v_justify_ == VerticalJustify::centre ? h / 2 : 0;
  // The origin is the text frame's top left: the start of the first glyph.
  int x0 = x, y0 = y;
  if (text_style_.direction == TextDirection::upward) {
    x0 = x - across;
    y0 = y + along;
  } else {
    x0 = x - along;
    y0 = y - across;
  }
  if (text_style_.font == Font::bitmap)
    draw_bitmap_text(x0, y0, text, bitmap_scale(text_style_.size));
  else
    draw_stroked_text(x0, y0, text);
  record_text(x0, y0, w, h, text);
  ++generation_;
}

// The box has inclusive edges and is not clipped. Upward text grows towards smaller y, so its
// origin is the bottom left corner: 24 by 8 from (96, 62) covers x 96 to 103 and y 39 to 62.
void GraphicsSurface::record_text(int x0, int y0, int w, int h, std::string_view text) {
  if (text.empty() || w <= 0 || h <= 0) return;
  const int from = 0, to = h;
  FrameText t;
  t.upward = text_style_.direction == TextDirection::upward;
  if (t.upward) {
    t.left = x0 + from;
    t.right = x0 + to - 1;
    t.top = y0 - w + 1;
    t.bottom = y0;
  } else {
    t.left = x0;
    t.right = x0 + w - 1;
    t.top = y0 + from;
    t.bottom = y0 + to - 1;
  }
  // Wholly outside the framebuffer: nothing was drawn.
  if (t.right < 0 || t.bottom < 0 || t.left >= frame_.width || t.top >= frame_.height) return;
  t.colour = colour_;
  t.stroked = text_style_.font == Font::stroked;
  t.size = text_style_.size;
  t.text = std::string(text);
  t.block = block_;
  // Texts of one block share its number; a text outside any block gets 0.
  t.block_id = block_ == FrameText::Block::none ? 0 : blocks_;
  frame_.texts.push_back(std::move(t));
}

void GraphicsSurface::draw_bitmap_text(int x0, int y0, std::string_view text, int scale) {
  const std::uint8_t c = colour_;
  int pen = 0;
  for (const char ch : text) {
    const fonts::Glyph8x8& glyph = fonts::vga8x8[static_cast<std::uint8_t>(ch)];
    for (int gy = 0; gy < kBitmapCell; ++gy) {
      const unsigned row = glyph[static_cast<std::size_t>(gy)];
      for (int gx = 0; gx < kBitmapCell; ++gx) {
        // The highest bit is the leftmost pixel. Clear bits are skipped, so what lies behind the
        // text stays visible.
        if (!((row >> (7 - gx)) & 1u)) continue;
        // Each font pixel becomes a square of scale by scale: at scale 2, gx = 3 and gy = 1 cover
        // columns 6 to 7 and rows 2 to 3 from the pen.
        for (int v = 0; v < scale; ++v)
          for (int u = 0; u < scale; ++u) {
            int px = 0, py = 0;
            text_point(x0, y0, pen + gx * scale + u, gy * scale + v, px, py);
            plot(px, py, c);
          }
      }
    }
    pen += kBitmapCell * scale;
  }
}

void GraphicsSurface::draw_stroked_text(int x0, int y0, std::string_view text) {
  const StrokedFont& font = StrokedFont::at_size(text_style_.size);
  const std::uint8_t c = colour_;
  int pen = 0;
  for (const char ch : text) {
    const StrokedGlyph& g = font.glyph(static_cast<std::uint8_t>(ch));
    for (int v = 0; v < g.height; ++v)
      for (int u = 0; u < g.width; ++u) {
        if (!g.ink(u, v)) continue;
        int px = 0, py = 0;
        // g.top is negative for marks above the capitals, which puts them before the frame's first
        // row.
        text_point(x0, y0, pen + g.left + u, g.top + v, px, py);
        plot(px, py, c);
      }
    // text_width adds up these same advances, so centring agrees with what is drawn; a space has
    // no bitmap and only moves the pen.
    pen += g.advance;
  }
}

}  // namespace velmo::platform
