#include "devices/present/scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace velmo::platform::present {
namespace {

// Output pixel values as one line per row; the LUT maps index i to 'a' + i, '.' is untouched.
std::string rows(const std::vector<std::uint32_t>& out, int pitch) {
  std::string s;
  for (std::size_t i = 0; i < out.size(); ++i) {
    s += static_cast<char>(out[i]);
    if ((i + 1) % static_cast<std::size_t>(pitch) == 0) s += '\n';
  }
  return s;
}

PixelLut letters() {
  PixelLut lut{};
  for (std::size_t i = 0; i < lut.size(); ++i) lut[i] = static_cast<std::uint32_t>('a' + i % 26);
  return lut;
}

Frame two_by_three() {
  Frame f(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) f.at(x, y) = static_cast<std::uint8_t>(y * 3 + x);
  return f;
}

TEST(Scaler, NearestNeighbourFillsTheView) {
  // 3x2 into a 6x5 view at (1, 0) of an 8x5 output: columns doubled, rows 2.5 high.
  std::vector<std::uint32_t> out(8 * 5, '.');
  blit_scaled(two_by_three(), letters(), {out.data(), 8, {1, 0, 6, 5}}, {0, 0, 3, 2});
  EXPECT_EQ(rows(out, 8),
            ".aabbcc.\n"
            ".aabbcc.\n"
            ".aabbcc.\n"
            ".ddeeff.\n"
            ".ddeeff.\n");
}

TEST(Scaler, ScalesDownByDroppingPixels) {
  Frame f(4, 1);
  for (int x = 0; x < 4; ++x) f.at(x, 0) = static_cast<std::uint8_t>(x);
  std::vector<std::uint32_t> out(2, '.');
  blit_scaled(f, letters(), {out.data(), 2, {0, 0, 2, 1}}, {0, 0, 4, 1});
  EXPECT_EQ(rows(out, 2), "ac\n");
}

TEST(Scaler, PartOfTheFrameTouchesOnlyItsOwnPixels) {
  // The cursor's case: one frame pixel, (1, 1), of the same 6x5 view.
  std::vector<std::uint32_t> out(8 * 5, '.');
  const Rect view{1, 0, 6, 5};
  blit_scaled(two_by_three(), letters(), {out.data(), 8, view}, {1, 1, 1, 1});
  EXPECT_EQ(rows(out, 8),
            "........\n"
            "........\n"
            "........\n"
            "...ee...\n"
            "...ee...\n");
  EXPECT_EQ(output_area(view, 3, 2, {1, 1, 1, 1}), (Rect{3, 3, 2, 2}));
}

TEST(Scaler, AreasAreClippedToTheFrame) {
  const Rect view{0, 0, 6, 4};
  EXPECT_EQ(output_area(view, 3, 2, {2, 1, 5, 5}), (Rect{4, 2, 2, 2}));
  EXPECT_EQ(output_area(view, 3, 2, {-4, -4, 2, 2}), (Rect{0, 0, 0, 0}));
  std::vector<std::uint32_t> out(6 * 4, '.');
  blit_scaled(two_by_three(), letters(), {out.data(), 6, view}, {3, 0, 2, 2});
  EXPECT_EQ(rows(out, 6), "......\n......\n......\n......\n");  // x 3 is right of the frame
}

TEST(Scaler, TheTextScreenFillsAFourToThreeWindowWithoutGaps) {
  // 640x400 into 640x480: every output row shows a frame row, each frame row 1 or 2 times.
  Frame f(640, 400);
  for (int y = 0; y < 400; ++y) f.at(0, y) = static_cast<std::uint8_t>(y % 7);
  PixelLut lut{};
  for (std::size_t i = 0; i < lut.size(); ++i) lut[i] = static_cast<std::uint32_t>(i);
  std::vector<std::uint32_t> out(640 * 480, 0xFFFFFFFFu);
  blit_scaled(f, lut, {out.data(), 640, {0, 0, 640, 480}}, {0, 0, 640, 400});
  for (int oy = 0; oy < 480; ++oy) {
    ASSERT_EQ(out[static_cast<std::size_t>(oy) * 640], static_cast<std::uint32_t>((oy * 400 / 480) % 7)) << oy;
    ASSERT_EQ(out[static_cast<std::size_t>(oy) * 640 + 639], 0u) << oy;
  }
}

// A checkerboard of black (0) and white (15) frame pixels, as grey levels 0 and 255
// in every byte of the output pixel.
Frame checkerboard(int w, int h) {
  Frame f(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) f.at(x, y) = (x + y) % 2 ? 15 : 0;
  return f;
}
PixelLut greys() {
  PixelLut lut{};
  lut[15] = 0xFFFFFFFFu;
  return lut;
}
std::vector<std::uint32_t> sharp(const Frame& f, const Rect& view) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(view.w) * view.h, 0x12345678u);
  blit_scaled(f, greys(), {out.data(), view.w, view}, {0, 0, f.width, f.height}, Scaling::sharp_bilinear);
  return out;
}

TEST(Scaler, SharpBilinearKeepsFramePixelsEvenAndBlendsOnlyTheirEdges) {
  // 7x5 into 19x13 (2.71 and 2.6 output pixels a frame pixel), and 640x400 into 1000x700.
  for (const auto& [f, view] :
       {std::pair{checkerboard(7, 5), Rect{0, 0, 19, 13}}, std::pair{checkerboard(640, 400), Rect{0, 0, 1000, 700}}}) {
    const std::vector<std::uint32_t> out = sharp(f, view);
    // Every output pixel inside one frame pixel shows it: only edges blend.
    for (int y = 0; y < view.h; ++y) {
      const int fy0 = y * f.height / view.h, fy1 = ((y + 1) * f.height - 1) / view.h;
      for (int x = 0; x < view.w; ++x) {
        const int fx0 = x * f.width / view.w, fx1 = ((x + 1) * f.width - 1) / view.w;
        const std::uint32_t v = out[static_cast<std::size_t>(y) * view.w + x];
        ASSERT_EQ(v >> 24, v & 0xFF) << "a grey, blended byte by byte";
        if (fx0 == fx1 && fy0 == fy1) {
          ASSERT_EQ(v, greys()[f.at(fx0, fy0)]) << x << "," << y << " lies inside one frame pixel";
        }
      }
    }
    // Along the top row (inside frame row 0), how much of the row each frame pixel
    // takes: a whole output pixel where it shows alone, its share of a blend (the grey
    // level tells the white one's). Each takes the scale's width to half an output
    // pixel, where nearest neighbour gives one pixel more to some than to others.
    std::vector<double> width(static_cast<std::size_t>(f.width));
    for (int x = 0; x < view.w; ++x) {
      const double white = (out[static_cast<std::size_t>(x)] & 0xFF) / 255.0;
      const int fx0 = x * f.width / view.w, fx1 = ((x + 1) * f.width - 1) / view.w;
      for (int fx = fx0; fx <= std::min(fx1, fx0 + 1); ++fx)
        width[static_cast<std::size_t>(fx)] += f.at(fx, 0) ? white : 1.0 - white;
    }
    const double scale = static_cast<double>(view.w) / f.width;
    for (std::size_t fx = 1; fx + 1 < width.size(); ++fx)
      ASSERT_NEAR(width[fx], scale, 0.5) << "frame column " << fx << " of " << f.width;
  }
}

TEST(Scaler, SharpBilinearBlendsAnEdgePixelByWhereItsSampleFalls) {
  // Black, white, black into 4 output pixels (1.33x, enlarged 2x to 6): output pixel 1
  // samples the enlarged pixels at 1.75, a quarter of the way from 2 (white) to 1
  // (black), output pixel 2 at 3.25, a quarter from 3 (white) to 4 (black); 0 and 3
  // sample inside the black pixels.
  Frame f(3, 1);
  f.at(1, 0) = 15;
  const std::vector<std::uint32_t> out = sharp(f, {0, 0, 4, 1});
  EXPECT_EQ(out, (std::vector<std::uint32_t>{0u, 0xBFBFBFBFu, 0xBFBFBFBFu, 0u}));
}

TEST(Scaler, SharpBilinearIsNearestAtWholeScales) {
  const Frame f = checkerboard(7, 5);
  const Rect view{0, 0, 21, 10};
  std::vector<std::uint32_t> nearest(21 * 10);
  blit_scaled(f, greys(), {nearest.data(), 21, view}, {0, 0, 7, 5});
  EXPECT_EQ(sharp(f, view), nearest);
  EXPECT_EQ(scaling_for(view, 7, 5), Scaling::nearest);
  EXPECT_EQ(scaling_for({0, 0, 22, 10}, 7, 5), Scaling::sharp_bilinear);
}

TEST(Scaler, SharpBilinearRepaintOfAChangedPixelMatchesAWholeOne) {
  // One frame pixel changed and only its output area repainted: the same as all of it
  // repainted, so the area covers every output pixel that blends it.
  Frame f = checkerboard(7, 5);
  const Rect view{2, 1, 19, 13};
  std::vector<std::uint32_t> partial(24 * 16, 7u);
  blit_scaled(f, greys(), {partial.data(), 24, view}, {0, 0, 7, 5}, Scaling::sharp_bilinear);
  for (const auto& [x, y] : {std::pair{3, 2}, std::pair{0, 0}, std::pair{6, 4}}) {
    f.at(x, y) = f.at(x, y) ? 0 : 15;
    const Rect area{x, y, 1, 1};
    const Rect o = output_area(view, 7, 5, area, Scaling::sharp_bilinear);
    EXPECT_GE(o.x, view.x);
    EXPECT_LE(o.x + o.w, view.x + view.w);
    blit_scaled(f, greys(), {partial.data(), 24, view}, area, Scaling::sharp_bilinear);
    std::vector<std::uint32_t> whole(24 * 16, 7u);
    blit_scaled(f, greys(), {whole.data(), 24, view}, {0, 0, 7, 5}, Scaling::sharp_bilinear);
    EXPECT_EQ(partial, whole) << x << "," << y;
  }
}

}  // namespace
}  // namespace velmo::platform::present
