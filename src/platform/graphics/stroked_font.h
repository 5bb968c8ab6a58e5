#pragma once
// The stroked font at a size: scale, advances and strokes in device pixels.
// Size 4 (and 0) is the font's natural size on the graphics screens: capitals
// eight pixels high.
#include <cstdint>
#include <string_view>

#include "platform/graphics/stroked_font_data.h"

namespace velmo::platform {

struct StrokedFont {
  explicit StrokedFont(int size);

  // The glyph drawn for a byte; a byte the font lacks takes the space.
  const fonts::StrokeGlyph& glyph(std::uint8_t byte) const;
  int advance_px(const fonts::StrokeGlyph& g) const;
  int text_width(std::string_view text) const;
  // Rows from the top of the capitals to the baseline, both included.
  int text_height() const;

  // Font units to pixels: across from the glyph's left edge, down from the top
  // of the capitals (negative above it, for marks over capitals).
  int to_px_x(const fonts::StrokeGlyph& g, int x_units) const;
  int to_px_y(int y_units) const;

  // Calls visit(x1, y1, x2, y2) for each stroke segment of g in pixels, relative
  // to the glyph's top left.
  template <typename Visit>
  void for_each_segment(const fonts::StrokeGlyph& g, Visit visit) const {
    const auto points = fonts::stroked_points().subspan(g.first, g.count);
    bool down = false;
    int px = 0, py = 0;
    for (const fonts::StrokePoint& p : points) {
      if (p.x == fonts::kPenUp) {
        down = false;
        continue;
      }
      const int x = to_px_x(g, p.x), y = to_px_y(p.y);
      if (down) visit(px, py, x, y);
      px = x;
      py = y;
      down = true;
    }
  }

  double scale_x;  // pixels per font unit
  double scale_y;
  fonts::StrokeMetrics metrics;
};

}  // namespace velmo::platform
