#include "devices/terminal/cell_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "devices/terminal/cell_marks.h"
#include "devices/terminal/cell_texts.h"
#include "platform/text_screen.h"

namespace velmo::platform::terminal {
namespace {

// A colour covering less of a cell than this is drawn as braille dots (a line,
// a star, a dotted area); more, as blocks.
constexpr double kThinShare = 0.3;
// How far the stroked font's marks and descenders reach out of its text frame.
constexpr int kMarkReach = 3;

using Counts = std::array<int, 16>;

struct Span {
  int from, to;
};
Span span(int i, int parts, int length) {
  const int from = static_cast<int>(static_cast<long long>(i) * length / parts);
  const int to = std::max(from + 1, static_cast<int>(static_cast<long long>(i + 1) * length / parts));
  return {std::min(from, length - 1), std::min(to, length)};
}

int distance(int a, int b) {
  const Rgb x = kPalette[static_cast<std::size_t>(a)], y = kPalette[static_cast<std::size_t>(b)];
  return (x.r - y.r) * (x.r - y.r) + (x.g - y.g) * (x.g - y.g) + (x.b - y.b) * (x.b - y.b);
}

class CountedFrame {
 public:
  explicit CountedFrame(const Frame& frame) : frame_(frame), text_pixel_(frame.pixels.size(), 0) {
    // The texts' own pixels are left out: the words are written as characters.
    // The box is widened by the marks and descenders that reach out of the text frame.
    for (const FrameText& t : frame.texts) {
      const int reach = t.stroked ? kMarkReach : 0;
      for (int y = std::max(t.top - (t.upward ? 0 : reach), 0);
           y <= std::min(t.bottom + (t.upward ? 0 : reach), frame.height - 1); ++y)
        for (int x = std::max(t.left - (t.upward ? reach : 0), 0);
             x <= std::min(t.right + (t.upward ? reach : 0), frame.width - 1); ++x)
          if (frame.at(x, y) == shown(t.colour)) text_pixel_[index(x, y)] = 1;
    }
    Counts whole{};
    for (int y = 0; y < frame.height; ++y)
      for (int x = 0; x < frame.width; ++x)
        if (!text_pixel_[index(x, y)]) ++whole[shown(frame.at(x, y))];
    long long all = 0;
    for (int n : whole) all += n;
    for (std::size_t c = 0; c < 16; ++c) weight_[c] = whole[c] ? std::sqrt(static_cast<double>(all) / whole[c]) : 1.0;
  }

  std::uint8_t shown(std::uint8_t index) const { return frame_.monochrome ? (index ? 15 : 0) : index & 15; }

  // The colours in a box; the text pixels too when nothing else is there.
  Counts count(int x0, int x1, int y0, int y1) const {
    Counts n{};
    int any = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (!text_pixel_[index(x, y)]) {
          ++n[shown(frame_.at(x, y))];
          ++any;
        }
    if (any == 0)
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++n[shown(frame_.at(x, y))];
    return n;
  }
  double weight(int colour) const { return weight_[static_cast<std::size_t>(colour)]; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width) + static_cast<std::size_t>(x);
  }
  const Frame& frame_;
  std::vector<std::uint8_t> text_pixel_;
  std::array<double, 16> weight_{};
};

// One cell from the pixels under it.
TermCell compose_cell(const CountedFrame& pic, Span xs, Span ys, CellDetail detail) {
  const Counts all = pic.count(xs.from, xs.to, ys.from, ys.to);
  int total = 0, a = 0;
  for (int c = 0; c < 16; ++c) {
    total += all[static_cast<std::size_t>(c)];
    if (all[static_cast<std::size_t>(c)] > all[static_cast<std::size_t>(a)]) a = c;
  }
  // The second colour: another area's where one covers a good part of the cell
  // (an edge, a hatching); else the strongest of the rest, rarer colours
  // weighing more (a line, a star, dots).
  int b = -1;
  for (int c = 0; c < 16; ++c)
    if (c != a && all[static_cast<std::size_t>(c)] >= kThinShare * total &&
        (b < 0 || all[static_cast<std::size_t>(c)] > all[static_cast<std::size_t>(b)]))
      b = c;
  double best = 0;
  for (int c = 0; c < 16 && b < 0; ++c) {
    const double score = all[static_cast<std::size_t>(c)] * pic.weight(c);
    if (c != a && all[static_cast<std::size_t>(c)] > 0 && score > best) {
      b = c;
      best = score;
    }
  }
  const auto a8 = static_cast<std::uint8_t>(a);
  if (b < 0 || total == 0) return TermCell{U' ', a8, a8};
  const auto b8 = static_cast<std::uint8_t>(b);
  // Colours other than the two go to the nearer of them.
  const auto is_b = [&](int c) { return c == b || (c != a && distance(c, b) < distance(c, a)); };
  int b_pixels = 0;
  for (int c = 0; c < 16; ++c)
    if (is_b(c)) b_pixels += all[static_cast<std::size_t>(c)];

  const int w = xs.to - xs.from, h = ys.to - ys.from;
  if (b_pixels < kThinShare * total) {
    unsigned bits = 0;
    for (int r = 0; r < 4; ++r)
      for (int col = 0; col < 2; ++col) {
        const Span sx = span(col, 2, w), sy = span(r, 4, h);
        const Counts n = pic.count(xs.from + sx.from, xs.from + sx.to, ys.from + sy.from, ys.from + sy.to);
        for (int c = 0; c < 16; ++c)
          if (is_b(c) && n[static_cast<std::size_t>(c)] > 0) {
            bits |= 1u << (2 * r + col);
            break;
          }
      }
    return TermCell{braille_char(bits), b8, a8};
  }
  const int cols = detail == CellDetail::half ? 1 : 2;
  const int rows = detail == CellDetail::sextant ? 3 : 2;
  unsigned bits = 0;
  bool mixed_everywhere = true;
  for (int r = 0; r < rows; ++r)
    for (int col = 0; col < cols; ++col) {
      const Span sx = span(col, cols, w), sy = span(r, rows, h);
      const Counts n = pic.count(xs.from + sx.from, xs.from + sx.to, ys.from + sy.from, ys.from + sy.to);
      int in_b = 0, in_a = 0;
      for (int c = 0; c < 16; ++c) (is_b(c) ? in_b : in_a) += n[static_cast<std::size_t>(c)];
      if (in_b >= in_a) bits |= 1u << (r * cols + col);
      mixed_everywhere = mixed_everywhere && std::min(in_a, in_b) * 4 >= in_a + in_b;
    }
  // Both colours in every part of the cell: a fine mix (hatching), shown as a shade.
  const unsigned full = (1u << (rows * cols)) - 1;
  if (mixed_everywhere || bits == 0 || bits == full) return TermCell{U'\u2592', b8, a8};
  char32_t ch = U' ';
  if (detail == CellDetail::sextant)
    ch = sextant_char(bits);
  else if (detail == CellDetail::quadrant)
    ch = quadrant_char(bits);
  else
    ch = bits == 1 ? U'\u2580' : U'\u2584';
  return TermCell{ch, b8, a8};
}

}  // namespace

char32_t sextant_char(unsigned bits) {
  bits &= 63;
  switch (bits) {
    case 0:
      return U' ';
    case 21:
      return U'\u258C';  // left half
    case 42:
      return U'\u2590';  // right half
    case 63:
      return U'\u2588';
    default:
      return static_cast<char32_t>(0x1FB00 + bits - 1 - (bits > 21) - (bits > 42));
  }
}

char32_t quadrant_char(unsigned bits) {
  static constexpr char32_t kQuadrants[16] = {U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C',
                                              U'\u259E', U'\u259B', U'\u2597', U'\u259A', U'\u2590', U'\u259C',
                                              U'\u2584', U'\u2599', U'\u259F', U'\u2588'};
  return kQuadrants[bits & 15];
}

char32_t braille_char(unsigned bits) {
  // Braille numbers the dots down the left column (1, 2, 3), down the right (4, 5, 6), then 7 and 8 below.
  static constexpr unsigned kDot[8] = {0x01, 0x08, 0x02, 0x10, 0x04, 0x20, 0x40, 0x80};
  unsigned code = 0;
  for (unsigned i = 0; i < 8; ++i)
    if (bits & (1u << i)) code |= kDot[i];
  return static_cast<char32_t>(0x2800 + code);
}

CellArea place_cell_picture(int columns, int rows) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  CellArea a;
  if (columns * TextScreen::kRows <= rows * TextScreen::kColumns) {
    a.width = columns;
    a.height = std::clamp((columns * TextScreen::kRows + TextScreen::kColumns / 2) / TextScreen::kColumns, 1, rows);
  } else {
    a.height = rows;
    a.width = std::clamp((rows * TextScreen::kColumns + TextScreen::kRows / 2) / TextScreen::kRows, 1, columns);
  }
  a.left = 1 + (columns - a.width) / 2;
  a.top = 1 + (rows - a.height) / 2;
  return a;
}

void CellArea::pixel_at(int column, int row, int frame_width, int frame_height, int& x, int& y) const {
  const double fx = (column - left + 0.5) * frame_width / width;
  const double fy = (row - top + 0.5) * frame_height / height;
  x = std::clamp(static_cast<int>(fx), 0, frame_width - 1);
  y = std::clamp(static_cast<int>(fy), 0, frame_height - 1);
}

TermGrid compose_cell_picture(const Frame& frame, int columns, int rows, CellDetail detail) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  TermGrid g(columns, rows);
  if (frame.width <= 0 || frame.height <= 0) return g;
  const CellArea area = place_cell_picture(columns, rows);
  const CountedFrame pic(frame);
  for (int r = 0; r < area.height; ++r) {
    const Span ys = span(r, area.height, frame.height);
    for (int c = 0; c < area.width; ++c)
      g.at(area.left + c, area.top + r) = compose_cell(pic, span(c, area.width, frame.width), ys, detail);
  }
  draw_cell_strokes(frame, area, g);
  write_cell_texts(frame, area, g);
  return g;
}

}  // namespace velmo::platform::terminal
