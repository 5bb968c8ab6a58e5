/*
 * Draws a frame's strokes and marks over a grid of character cells. Strokes are traced on a raster
 * of 2 by 4 dots per cell, then folded into one braille character per touched cell, written
 * straight to the grid. Marks go through the CellLayer in order of standing, and the first glyph
 * on a cell keeps it.
 */
#include "devices/terminal/cell_marks.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <numeric>

namespace velmo::platform::terminal {
namespace {

using Kind = FrameMark::Kind;

// Stars of this class and fainter (2.5 - 3.5) give way to a label with no other place.
constexpr int kFaintClass = 3;

// Which of several marks on one cell is shown: the lower the first.
int standing(const FrameMark& m) {
  switch (m.kind) {
    case Kind::sun:
      return 0;
    case Kind::planet:
      return 1;
    case Kind::star:
      // Classes 0 to 5 give 2 to 7, so even the faintest star stays ahead of a moon at 8.
      return 2 + std::clamp(m.star_class, 0, 5);
    case Kind::moon:
      return 8;
    case Kind::cluster:
    case Kind::galaxy:
      return 9;
    default:
      return 10;
  }
}

}  // namespace

char32_t mark_glyph(const FrameMark& m) {
  switch (m.kind) {
    case Kind::star: {
      static constexpr char32_t kByClass[] = {U'●', U'•', U'∙', U'·'};
      // Classes above 3 share the smallest dot, though standing() still tells 3, 4 and 5 apart.
      return kByClass[std::clamp(m.star_class, 0, 3)];
    }
    case Kind::planet:
      return U'○';
    case Kind::sun:
      return U'☼';
    case Kind::moon:
      return U'☾';
    case Kind::cluster:
      return U'∴';
    case Kind::galaxy:
      return U'◎';
    case Kind::pole:
      return U'×';
    case Kind::line:
      return U'─';
    case Kind::dotted_line:
      return U'┄';
    case Kind::wavy_line:
      return U'≈';
  }
  return U'?';
}

bool is_line_sample(const FrameMark& m) {
  return m.kind == Kind::line || m.kind == Kind::dotted_line || m.kind == Kind::wavy_line;
}

void draw_cell_strokes(const Frame& frame, const CellArea& area, TermGrid& grid) {
  if (frame.strokes.empty() || frame.width <= 0 || frame.height <= 0) return;
  // Braille dots: 2 across and 4 down a cell; each dot keeps the colour of the last stroke through it.
  const int dots_x = area.width * 2, dots_y = area.height * 4;
  // Colour 0 is a real stroke colour, so an untouched dot needs a value outside 0 to 15.
  constexpr std::uint8_t kNone = 0xFF;
  std::vector<std::uint8_t> dot(static_cast<std::size_t>(dots_x) * static_cast<std::size_t>(dots_y), kNone);
  // With 640 pixels on 160 dots, pixel 639 gives dot 159. The clamp pulls ends outside the frame
  // onto its border, which keeps every index into dot valid.
  const auto to_dot = [&](int v, int pixels, int dots) {
    return std::clamp(static_cast<int>(static_cast<long long>(v) * dots / pixels), 0, dots - 1);
  };
  for (const FrameStroke& s : frame.strokes) {
    int x = to_dot(s.x1, frame.width, dots_x), y = to_dot(s.y1, frame.height, dots_y);
    const int x2 = to_dot(s.x2, frame.width, dots_x), y2 = to_dot(s.y2, frame.height, dots_y);
    const int step_x = x < x2 ? 1 : -1, step_y = y < y2 ? 1 : -1;
    const int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
    const std::uint8_t colour = frame.monochrome ? (s.colour ? 15 : 0) : s.colour & 15;
    // Bresenham's line with dy negative; one pass may step both ways. From (0,0) to (2,1), err
    // starts at 1 and the dots are (0,0), (1,1), (2,1). Plotting before the end test gives a
    // stroke of no length its one dot.
    for (int err = dx + dy;;) {
      dot[static_cast<std::size_t>(y) * static_cast<std::size_t>(dots_x) + static_cast<std::size_t>(x)] = colour;
      if (x == x2 && y == y2) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += step_x;
      }
      if (e2 <= dx) {
        err += dx;
        y += step_y;
      }
    }
  }
  for (int r = 0; r < area.height; ++r)
    for (int c = 0; c < area.width; ++c) {
      std::array<int, 16> count{};
      unsigned bits = 0;
      for (int dr = 0; dr < 4; ++dr)
        for (int dc = 0; dc < 2; ++dc) {
          const std::uint8_t d = dot[static_cast<std::size_t>(r * 4 + dr) * static_cast<std::size_t>(dots_x) +
                                     static_cast<std::size_t>(c * 2 + dc)];
          if (d == kNone) continue;
          bits |= 1u << (2 * dr + dc);
          ++count[d];
        }
      if (!bits) continue;
      // On a tie the lowest colour index wins, as max_element returns the first maximum.
      const auto fg = static_cast<std::uint8_t>(std::max_element(count.begin(), count.end()) - count.begin());
      TermCell& cell = grid.at(area.left + c, area.top + r);
      // Dots in the background's own colour would vanish, so the background becomes 0, or 15 under
      // strokes of colour 0.
      const std::uint8_t bg = cell.bg == fg ? (fg == 0 ? 15 : 0) : cell.bg;
      cell = TermCell{braille_char(bits), fg, bg};
    }
}

void draw_cell_marks(const Frame& frame, CellLayer& layer, const std::vector<bool>& left_out) {
  std::vector<std::size_t> order(frame.marks.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Indices are sorted, not marks, because left_out goes by a mark's place in the frame. Among
  // equals the earlier mark wins.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return standing(frame.marks[a]) < standing(frame.marks[b]); });
  for (const std::size_t k : order) {
    const FrameMark& m = frame.marks[k];
    if (left_out[k] || is_line_sample(m)) continue;
    const int c = layer.col_of(m.x), r = layer.row_of(m.y);
    if (!layer.inside(c, r) || layer.glyph_at(c, r)) continue;
    layer.put_glyph(c, r, mark_glyph(m), m.colour, m.kind == Kind::star && m.star_class >= kFaintClass);
  }
}

}  // namespace velmo::platform::terminal
