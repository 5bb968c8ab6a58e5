#include "platform/graphics/stroked_font.h"

#include <cmath>

namespace velmo::platform {
namespace {

// Pixels per font unit at size 4; the capitals of the source are 21 units.
// Slightly condensed, so that the explanatory paragraphs fit their lines.
constexpr double kScaleX4 = 0.30;
constexpr double kScaleY4 = 1.0 / 3.0;

// Size relative to size 4: 0 is the natural size, 1 to 3 step down gently so
// that the small sizes stay readable, above 4 it grows linearly.
double relative_size(int size) {
  if (size <= 0) return 1.0;
  if (size < 4) return (size + 4) / 8.0;
  return size / 4.0;
}

int round_px(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

StrokedFont::StrokedFont(int size)
    : scale_x(kScaleX4 * relative_size(size)),
      scale_y(kScaleY4 * relative_size(size)),
      metrics(fonts::stroked_metrics()) {}

const fonts::StrokeGlyph& StrokedFont::glyph(std::uint8_t byte) const {
  const auto& glyphs = fonts::stroked_glyphs();
  const fonts::StrokeGlyph& g = glyphs[byte];
  return g.present ? g : glyphs[' '];
}

int StrokedFont::advance_px(const fonts::StrokeGlyph& g) const { return round_px((g.right - g.left) * scale_x); }

int StrokedFont::text_width(std::string_view text) const {
  int w = 0;
  for (const char c : text) w += advance_px(glyph(static_cast<std::uint8_t>(c)));
  return w;
}

int StrokedFont::text_height() const { return to_px_y(metrics.baseline) + 1; }

int StrokedFont::to_px_x(const fonts::StrokeGlyph& g, int x_units) const {
  return round_px((x_units - g.left) * scale_x);
}

int StrokedFont::to_px_y(int y_units) const { return round_px((y_units - metrics.cap_top) * scale_y); }

}  // namespace velmo::platform
