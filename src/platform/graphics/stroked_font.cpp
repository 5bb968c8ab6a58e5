#include "platform/graphics/stroked_font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>

#include "platform/graphics/line_raster.h"
#include "platform/graphics/stroked_font_data.h"

namespace velmo::platform {
namespace {

constexpr int kMaxSize = 10;

// The rows that the font's reference lines land on at one size.
struct Hinting {
  double scale_x;  // pixels per font unit across
  int cap_rows;    // top of the capitals to the baseline, in rows between them
  int x_rows;      // top of the small letters to the baseline
  int desc_rows;   // baseline to the foot of the descenders
  int mark_rows;   // how far above the capitals their marks stand
  int gap;         // columns between letters
  int dot;         // side of the square drawn for a single-point stroke
};

Hinting hinting_for(int size) {
  switch (size) {
    case 1:
      return {0.22, 5, 3, 1, 2, 1, 1};
    case 2:
      return {0.31, 6, 4, 2, 2, 1, 1};
    case 3:
      return {0.30, 6, 4, 2, 2, 1, 1};
    case 0:
    case 4:
      return {0.33, 7, 5, 2, 2, 1, 1};
    default:
      break;
  }
  const double k = size / 4.0;
  const int cap = static_cast<int>(std::lround(7 * k));
  return {0.33 * k,
          cap,
          static_cast<int>(std::lround(cap * 5.0 / 7.0)),
          static_cast<int>(std::lround(cap / 3.0)),
          static_cast<int>(std::lround(2 * k)),
          static_cast<int>(std::lround(k)),
          static_cast<int>(std::lround(k))};
}

// Font units down the glyph to rows from the top of the capitals: each
// reference line on its row, linear between them, and beyond the outer ones
// at their bands' slope. The small letters' mark line sits a gap above them.
class RowMap {
 public:
  RowMap(const fonts::StrokeMetrics& m, const Hinting& h) {
    const int x_top_row = h.cap_rows - h.x_rows;
    units_ = {m.cap_mark, m.cap_top, m.small_mark, m.x_top, m.baseline, m.bottom};
    rows_ = {-h.mark_rows, 0, std::max(0, x_top_row - 1 - h.dot), x_top_row, h.cap_rows, h.cap_rows + h.desc_rows};
  }

  int operator()(int y) const { return static_cast<int>(std::floor(exact(y) + 0.5)); }

  // The open end of a small letter's stroke (s, c, e), a little over a row
  // from the top of the small letters or from the baseline, goes onto that
  // line; left between them it would close the letter's bowl.
  bool in_x_band(int y0, int y1) const { return y0 >= units_[3] && y1 <= units_[4]; }
  int terminal(int y) const {
    const double r = exact(y);
    if (y > units_[3] && y < units_[4]) {
      if (r - rows_[3] <= kSnapRows) return rows_[3];
      if (rows_[4] - r <= kSnapRows) return rows_[4];
    }
    return static_cast<int>(std::floor(r + 0.5));
  }

 private:
  static constexpr double kSnapRows = 1.1;

  double exact(int y) const {
    std::size_t i = 0;
    while (i + 2 < units_.size() && y > units_[i + 1]) ++i;
    const double t = double(y - units_[i]) / (units_[i + 1] - units_[i]);
    return rows_[i] + t * (rows_[i + 1] - rows_[i]);
  }

  std::array<int, 6> units_{};
  std::array<int, 6> rows_{};
};

struct Canvas {
  int x0 = 0, y0 = 0, w = 0, h = 0;
  std::vector<std::uint8_t> bits;

  bool ink(int x, int y) const {
    x -= x0;
    y -= y0;
    return x >= 0 && y >= 0 && x < w && y < h && bits[static_cast<std::size_t>(y) * w + x];
  }
  void set(int x, int y, bool on) {
    x -= x0;
    y -= y0;
    if (x >= 0 && y >= 0 && x < w && y < h) bits[static_cast<std::size_t>(y) * w + x] = on ? 1 : 0;
  }
};

// Removes the inner pixel of each small stair step, so that slanted and round
// strokes are one pixel thick: a pixel with a horizontal and a vertical
// neighbour that touch diagonally, nothing on its other sides, and at least
// one short arm. Corners between two long straight arms (E, L, T) stay.
void thin(Canvas& c) {
  const auto removable = [&](int x, int y, int dx, int dy) {
    if (!c.ink(x + dx, y) || !c.ink(x, y + dy)) return false;
    if (c.ink(x + dx, y + dy) || c.ink(x - dx, y) || c.ink(x, y - dy) || c.ink(x - dx, y - dy)) return false;
    return !(c.ink(x + 2 * dx, y) && c.ink(x, y + 2 * dy));
  };
  for (int y = c.y0; y < c.y0 + c.h; ++y)
    for (int x = c.x0; x < c.x0 + c.w; ++x)
      if (c.ink(x, y) &&
          (removable(x, y, -1, -1) || removable(x, y, -1, 1) || removable(x, y, 1, -1) || removable(x, y, 1, 1)))
        c.set(x, y, false);
}

StrokedGlyph rasterise(const fonts::StrokeGlyph& g, const Hinting& h, const RowMap& row) {
  StrokedGlyph out;
  const auto points = fonts::stroked_points().subspan(g.first, g.count);
  int ink_x0 = 1 << 20;
  for (const fonts::StrokePoint& p : points)
    if (p.x != fonts::kPenUp) ink_x0 = std::min<int>(ink_x0, p.x);
  if (ink_x0 == 1 << 20) {  // no ink: a space
    out.advance = std::max(2, static_cast<int>(std::lround((g.right - g.left) * h.scale_x * 0.7)));
    return out;
  }
  const auto col = [&](int x) { return static_cast<int>(std::floor((x - ink_x0) * h.scale_x + 0.5)); };

  // Pixel points of each stroke. A stroke within 2 x 2 units (the source's
  // dots are tiny diamonds) becomes a single point: a dot.
  std::vector<std::vector<std::pair<int, int>>> strokes;
  for (std::size_t i = 0; i < points.size();) {
    std::size_t end = i;
    while (end < points.size() && points[end].x != fonts::kPenUp) ++end;
    if (end > i) {
      int ux0 = 127, uy0 = 127, ux1 = -127, uy1 = -127;
      for (std::size_t k = i; k < end; ++k) {
        ux0 = std::min<int>(ux0, points[k].x);
        ux1 = std::max<int>(ux1, points[k].x);
        uy0 = std::min<int>(uy0, points[k].y);
        uy1 = std::max<int>(uy1, points[k].y);
      }
      auto& s = strokes.emplace_back();
      if (ux1 - ux0 <= 2 && uy1 - uy0 <= 2)
        s.emplace_back(col((ux0 + ux1) / 2), row((uy0 + uy1) / 2));
      else
        for (std::size_t k = i; k < end; ++k) s.emplace_back(col(points[k].x), row(points[k].y));
      const bool closed = points[i].x == points[end - 1].x && points[i].y == points[end - 1].y;
      if (s.size() > 1 && !closed && row.in_x_band(uy0, uy1)) {
        s.front().second = row.terminal(points[i].y);
        s.back().second = row.terminal(points[end - 1].y);
      }
    }
    i = end + 1;
  }
  Canvas c;
  int x1 = -(1 << 20), y1 = -(1 << 20);
  c.x0 = c.y0 = 1 << 20;
  const int half_dot = (h.dot - 1) / 2;
  for (const auto& s : strokes)
    for (const auto& [x, y] : s) {
      c.x0 = std::min(c.x0, x - half_dot);
      c.y0 = std::min(c.y0, y - half_dot);
      x1 = std::max(x1, x - half_dot + h.dot - 1);
      y1 = std::max(y1, y - half_dot + h.dot - 1);
    }
  c.w = x1 - c.x0 + 1;
  c.h = y1 - c.y0 + 1;
  c.bits.assign(static_cast<std::size_t>(c.w) * c.h, 0);
  for (const auto& s : strokes) {
    if (s.size() == 1) {  // a dot
      for (int v = 0; v < h.dot; ++v)
        for (int u = 0; u < h.dot; ++u) c.set(s[0].first - half_dot + u, s[0].second - half_dot + v, true);
      continue;
    }
    for (std::size_t i = 1; i < s.size(); ++i)
      for_each_line_pixel(s[i - 1].first, s[i - 1].second, s[i].first, s[i].second,
                          [&](int x, int y, int) { c.set(x, y, true); });
  }
  thin(c);

  out.left = c.x0;
  out.top = c.y0;
  out.width = c.w;
  out.height = c.h;
  out.bits = std::move(c.bits);
  out.advance = c.x0 + c.w + h.gap;
  return out;
}

}  // namespace

StrokedFont::StrokedFont(int size) {
  const Hinting h = hinting_for(size);
  const RowMap row(fonts::stroked_metrics(), h);
  cap_rows_ = h.cap_rows + 1;
  const auto& source = fonts::stroked_glyphs();
  glyphs_.resize(256);
  const StrokedGlyph space = rasterise(source[' '], h, row);
  for (std::size_t b = 0; b < 256; ++b) glyphs_[b] = source[b].present ? rasterise(source[b], h, row) : space;
}

const StrokedFont& StrokedFont::at_size(int size) {
  static std::array<std::unique_ptr<StrokedFont>, kMaxSize + 1> fonts;
  static std::array<std::once_flag, kMaxSize + 1> built;
  const auto i = static_cast<std::size_t>(std::clamp(size, 0, kMaxSize));
  std::call_once(built[i], [&] { fonts[i] = std::make_unique<StrokedFont>(static_cast<int>(i)); });
  return *fonts[i];
}

int StrokedFont::text_width(std::string_view text) const {
  int w = 0;
  for (const char ch : text) w += glyph(static_cast<std::uint8_t>(ch)).advance;
  return w;
}

}  // namespace velmo::platform
