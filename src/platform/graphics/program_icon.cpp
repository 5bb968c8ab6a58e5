#include "platform/graphics/program_icon.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/graphics/surface.h"

namespace velmo::platform {
namespace {

struct IconStar {
  double x, y;    // on the disc: -1..1, y downwards, the zenith at the centre
  double radius;  // in icon pixels at size 256
  int colour;
};

// The Plough high in the north, the arc of its handle on to a bright star, and a
// planet on the ecliptic.
constexpr IconStar kStars[] = {
    {0.44, -0.50, 8, 15},  {0.42, -0.24, 8, 15},  {0.12, -0.18, 7, 15},  {0.10, -0.42, 6, 15}, {-0.14, -0.46, 8, 15},
    {-0.34, -0.46, 8, 15}, {-0.52, -0.32, 8, 15}, {-0.50, 0.16, 12, 15}, {0.30, 0.47, 10, 14},
};
// The Plough's figure: bowl, then handle.
constexpr int kFigure[] = {0, 1, 2, 3, 0, -1, 3, 4, 5, 6};

// The icon's rows from `top` on, drawn with row `top` at the surface's row 0: a surface
// holds fewer rows than the largest icon.
void draw_band(GraphicsSurface& s, int size, int top, std::vector<bool>& inside, std::vector<int>& colour) {
  const int r = size / 2 - 1;
  const int c = r;  // the disc covers 0 .. size - 2 on both axes
  const int cy = c - top;
  const double unit = size / 256.0;
  const auto at = [&](double v) { return c + static_cast<int>(std::lround(v * r)); };
  const int rows = std::min(size - top, geometry_of(GraphicsMode::vga).height);

  // The disc alone first: it tells the icon's inside from its transparent outside.
  s.clear();
  s.set_fill_style(FillPattern::solid, 15);
  s.set_colour(15);
  s.fill_ellipse(c, cy, r, r);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < size; ++x) inside[static_cast<std::size_t>(y + top) * size + x] = s.get_pixel(x, y) != 0;

  // The sky: black, with the altitude circles and the meridians where there is room.
  s.clear();
  const int grid = size >= 48 ? 7 : 8;
  if (size >= 32) {
    s.set_colour(grid);
    s.ellipse(c, cy, 0, 360, r / 3, r / 3);
    s.ellipse(c, cy, 0, 360, 2 * r / 3, 2 * r / 3);
    s.line(c - r, cy, c + r, cy);
    s.line(c, cy - r, c, cy + r);
  }
  // The ecliptic, a red arc through the southern sky.
  s.set_colour(size >= 32 ? 12 : 4);
  const int ecliptic = static_cast<int>(std::lround(r * 1.6));
  s.ellipse(c, cy - ecliptic + static_cast<int>(std::lround(r * 0.50)), 200, 340, ecliptic, ecliptic);
  if (size >= 32) {
    s.set_colour(3);
    for (std::size_t i = 1; i < std::size(kFigure); ++i) {
      if (kFigure[i - 1] < 0 || kFigure[i] < 0) continue;
      const IconStar& a = kStars[kFigure[i - 1]];
      const IconStar& b = kStars[kFigure[i]];
      s.line(at(a.x), at(a.y) - top, at(b.x), at(b.y) - top);
    }
  }
  for (const IconStar& star : kStars) {
    const int radius = static_cast<int>(std::lround(star.radius * unit));
    s.set_colour(star.colour);
    s.set_fill_style(FillPattern::solid, star.colour);
    if (radius == 0)
      s.put_pixel(at(star.x), at(star.y) - top, star.colour);
    else
      s.fill_ellipse(at(star.x), at(star.y) - top, radius, radius);
  }
  // The horizon: a white rim, thicker on the larger sizes, with no gaps between its circles.
  s.set_colour(15);
  const int rim = std::max(1, size / 64);
  for (int k = 0; k < rim; ++k) s.ellipse(c, cy, 0, 360, r - k, r - k);
  if (rim > 1) {
    const double inner = (r - rim + 0.5) * (r - rim + 0.5), outer = (r + 0.5) * (r + 0.5);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < size; ++x) {
        const double d = (x - c) * (x - c) + (y - cy) * (y - cy);
        if (d >= inner && d <= outer) s.put_pixel(x, y, 15);
      }
  }
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < size; ++x) colour[static_cast<std::size_t>(y + top) * size + x] = s.get_pixel(x, y);
}

}  // namespace

IconImage draw_program_icon(int size) {
  size = std::clamp(size, 8, kMaxIconSize);
  GraphicsSurface s(GraphicsMode::vga);
  const std::size_t pixels = static_cast<std::size_t>(size) * size;
  std::vector<bool> inside(pixels);
  std::vector<int> colour(pixels);
  for (int top = 0; top < size; top += geometry_of(GraphicsMode::vga).height) draw_band(s, size, top, inside, colour);

  IconImage icon;
  icon.size = size;
  icon.rgba.resize(pixels * 4);
  for (std::size_t i = 0; i < pixels; ++i) {
    if (!inside[i]) continue;  // stays transparent
    const Rgb rgb = kPalette[static_cast<std::size_t>(colour[i])];
    icon.rgba[i * 4 + 0] = rgb.r;
    icon.rgba[i * 4 + 1] = rgb.g;
    icon.rgba[i * 4 + 2] = rgb.b;
    icon.rgba[i * 4 + 3] = 0xFF;
  }
  return icon;
}

}  // namespace velmo::platform
