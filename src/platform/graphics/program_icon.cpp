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

}  // namespace

IconImage draw_program_icon(int size) {
  size = std::clamp(size, 8, kMaxIconSize);
  GraphicsSurface s(GraphicsMode::vga);
  const int r = size / 2 - 1;
  const int c = r;  // the disc covers 0 .. size - 2 on both axes
  const double unit = size / 256.0;
  const auto at = [&](double v) { return c + static_cast<int>(std::lround(v * r)); };

  // The disc alone first: it tells the icon's inside from its transparent outside.
  s.set_fill_style(FillPattern::solid, 15);
  s.set_colour(15);
  s.fill_ellipse(c, c, r, r);
  std::vector<bool> inside(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) inside[static_cast<std::size_t>(y) * size + x] = s.get_pixel(x, y) != 0;

  // The sky: black, with the altitude circles and the meridians where there is room.
  s.clear();
  const int grid = size >= 48 ? 7 : 8;
  if (size >= 32) {
    s.set_colour(grid);
    s.ellipse(c, c, 0, 360, r / 3, r / 3);
    s.ellipse(c, c, 0, 360, 2 * r / 3, 2 * r / 3);
    s.line(c - r, c, c + r, c);
    s.line(c, c - r, c, c + r);
  }
  // The ecliptic, a red arc through the southern sky.
  s.set_colour(size >= 32 ? 12 : 4);
  const int ecliptic = static_cast<int>(std::lround(r * 1.6));
  s.ellipse(c, c - ecliptic + static_cast<int>(std::lround(r * 0.50)), 200, 340, ecliptic, ecliptic);
  if (size >= 32) {
    s.set_colour(3);
    for (std::size_t i = 1; i < std::size(kFigure); ++i) {
      if (kFigure[i - 1] < 0 || kFigure[i] < 0) continue;
      const IconStar& a = kStars[kFigure[i - 1]];
      const IconStar& b = kStars[kFigure[i]];
      s.line(at(a.x), at(a.y), at(b.x), at(b.y));
    }
  }
  for (const IconStar& star : kStars) {
    const int radius = static_cast<int>(std::lround(star.radius * unit));
    s.set_colour(star.colour);
    s.set_fill_style(FillPattern::solid, star.colour);
    if (radius == 0)
      s.put_pixel(at(star.x), at(star.y), star.colour);
    else
      s.fill_ellipse(at(star.x), at(star.y), radius, radius);
  }
  // The horizon: a white rim, thicker on the larger sizes.
  s.set_colour(15);
  for (int k = 0; k < std::max(1, size / 64); ++k) s.ellipse(c, c, 0, 360, r - k, r - k);

  IconImage icon;
  icon.size = size;
  icon.rgba.resize(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * size + x;
      if (!inside[i]) continue;  // stays transparent
      const Rgb rgb = kPalette[static_cast<std::size_t>(s.get_pixel(x, y))];
      icon.rgba[i * 4 + 0] = rgb.r;
      icon.rgba[i * 4 + 1] = rgb.g;
      icon.rgba[i * 4 + 2] = rgb.b;
      icon.rgba[i * 4 + 3] = 0xFF;
    }
  return icon;
}

}  // namespace velmo::platform
