// The program's icon: a disc on a transparent square, at every desktop size.
#include "platform/graphics/program_icon.h"

#include <gtest/gtest.h>

namespace velmo::platform {
namespace {

struct Pixel {
  int r, g, b, a;
};

Pixel pixel(const IconImage& icon, int x, int y) {
  const std::size_t i = (static_cast<std::size_t>(y) * icon.size + x) * 4;
  return {icon.rgba[i], icon.rgba[i + 1], icon.rgba[i + 2], icon.rgba[i + 3]};
}

TEST(ProgramIcon, ADiscWithAWhiteHorizonAndStarsOnATransparentSquare) {
  for (const int size : kIconSizes) {
    const IconImage icon = draw_program_icon(size);
    ASSERT_EQ(icon.size, size);
    ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(size) * size * 4);
    const int last = size - 1, c = size / 2 - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
      EXPECT_EQ(pixel(icon, x, y).a, 0) << size << ": corner " << x << "," << y;
    int opaque = 0, white = 0, stars = 0;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const Pixel p = pixel(icon, x, y);
        if (p.a == 0) {
          EXPECT_EQ(p.r + p.g + p.b, 0) << size << ": " << x << "," << y;
          continue;
        }
        EXPECT_EQ(p.a, 255);
        ++opaque;
        if (p.r == 255 && p.g == 255 && p.b == 255) {
          ++white;
          if ((x - c) * (x - c) + (y - c) * (y - c) < (c - size / 32 - 1) * (c - size / 32 - 1)) ++stars;
        }
      }
    // The disc, of radius c around (c, c), is opaque and nothing else is.
    EXPECT_NEAR(opaque, 3.14159 * (c + 0.5) * (c + 0.5), 0.05 * opaque) << size;
    // The horizon: white at the top, bottom, left and right of the disc.
    for (const auto& [x, y] : {std::pair{c, 0}, {c, 2 * c}, {0, c}, {2 * c, c}})
      EXPECT_EQ(pixel(icon, x, y).r + pixel(icon, x, y).g + pixel(icon, x, y).b, 3 * 255)
          << size << ": rim at " << x << "," << y;
    EXPECT_GE(stars, 7) << size << ": white stars inside the horizon";
    EXPECT_LT(white, opaque / 2) << size << ": the sky is dark";
  }
}

}  // namespace
}  // namespace velmo::platform
