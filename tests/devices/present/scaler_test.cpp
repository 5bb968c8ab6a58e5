#include "devices/present/scaler.h"

#include <gtest/gtest.h>

#include <string>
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

}  // namespace
}  // namespace velmo::platform::present
