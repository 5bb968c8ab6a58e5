#include "devices/present/viewport.h"

#include <gtest/gtest.h>

namespace velmo::platform::present {
namespace {

TEST(Viewport, PictureFillsTheWindowAtFourToThree) {
  struct Case {
    int out_w, out_h, frame_w;
    Rect want;
  } cases[] = {
      {640, 480, 640, {0, 0, 640, 480}},        // graphics and the 640x400 text screen alike
      {640, 480, 720, {0, 0, 640, 480}},        // the monochrome 720x348 mode is squeezed
      {1280, 960, 640, {0, 0, 1280, 960}},      // whole scale 2
      {1440, 1080, 720, {0, 0, 1440, 1080}},    // whole scale 2 of 720
      {1024, 768, 640, {0, 0, 1024, 768}},      // 1.6: no whole scale fills 80%
      {800, 600, 640, {80, 60, 640, 480}},      // scale 1 fills exactly 80%: crisp
      {1400, 1000, 640, {60, 20, 1280, 960}},   // scale 2 in a wider window
      {1920, 1080, 640, {320, 60, 1280, 960}},  // full HD: scale 2, bars all round
      {2000, 480, 640, {680, 0, 640, 480}},     // very wide: bars left and right
      {640, 2000, 640, {0, 760, 640, 480}},     // very tall: bars above and below
      {320, 240, 640, {0, 0, 320, 240}},        // the smallest window: scaled down
  };
  for (const Case& c : cases)
    EXPECT_EQ(fit_picture(c.out_w, c.out_h, c.frame_w), c.want) << c.out_w << "x" << c.out_h << " of " << c.frame_w;
}

TEST(Viewport, NothingFitsInAnEmptyWindow) {
  EXPECT_EQ(fit_picture(0, 480, 640), Rect{});
  EXPECT_EQ(fit_picture(640, 0, 640), Rect{});
  EXPECT_EQ(fit_picture(640, 480, 0), Rect{});
}

// The spans of the frame pixels tile the view in order, and each output pixel of
// a span shows that span's frame pixel: what the scaler paints is what a click hits.
TEST(Viewport, SpansTileTheViewAndAgreeWithTheSourceIndex) {
  const int sizes[][2] = {{480, 400},  {480, 480}, {480, 350}, {480, 348}, {768, 400},
                          {1080, 348}, {960, 480}, {640, 720}, {240, 400}, {1033, 350}};
  for (const auto& [view_len, frame_len] : sizes) {
    int next = 0;
    for (int s = 0; s < frame_len; ++s) {
      const Span span = output_span(s, s + 1, view_len, frame_len);
      ASSERT_EQ(span.begin, next) << view_len << "/" << frame_len << " pixel " << s;
      if (view_len >= frame_len) {
        ASSERT_LT(span.begin, span.end) << "every pixel shows when scaling up";
      }
      for (int i = span.begin; i < span.end; ++i) ASSERT_EQ(source_index(i, view_len, frame_len), s);
      next = span.end;
    }
    EXPECT_EQ(next, view_len);
    EXPECT_EQ(output_span(0, frame_len, view_len, frame_len).end, view_len);

    // Sampling at pixel centres, as the browser does, tiles the view the same way.
    next = 0;
    for (int s = 0; s < frame_len; ++s) {
      const Span span = centre_sampled_span(s, s + 1, view_len, frame_len);
      ASSERT_EQ(span.begin, next) << view_len << "/" << frame_len << " pixel " << s;
      for (int i = span.begin; i < span.end; ++i)
        ASSERT_EQ((2LL * i + 1) * frame_len / (2LL * view_len), s) << view_len << "/" << frame_len << " at " << i;
      next = span.end;
    }
    EXPECT_EQ(next, view_len);
  }
}

TEST(Viewport, PointerLandsOnThePixelShown) {
  // The text screen (640x400) in a 640x480 window: rows are 19.2 output pixels tall.
  const Rect text = fit_picture(640, 480, 640);
  EXPECT_EQ(picture_pixel(text, 640, 400, 60, 125).y / 16 + 1, 7);  // row 7's middle
  EXPECT_EQ(picture_pixel(text, 640, 400, 0, 479).y, 399);
  // Scale 2 with bars: the bars clamp onto the picture's edge.
  const Rect big = fit_picture(1400, 1000, 640);
  EXPECT_EQ(picture_pixel(big, 640, 480, 60, 20).x, 0);
  EXPECT_EQ(picture_pixel(big, 640, 480, 61, 21).x, 0);
  EXPECT_EQ(picture_pixel(big, 640, 480, 62, 22).x, 1);
  EXPECT_EQ(picture_pixel(big, 640, 480, 1339, 979).x, 639);
  EXPECT_EQ(picture_pixel(big, 640, 480, 1339, 979).y, 479);
  EXPECT_EQ(picture_pixel(big, 640, 480, 5, 5).x, 0);
  EXPECT_EQ(picture_pixel(big, 640, 480, 5, 5).y, 0);
  EXPECT_EQ(picture_pixel(big, 640, 480, 1399, 999).x, 639);
  EXPECT_EQ(picture_pixel(big, 640, 480, 1399, 999).y, 479);
}

TEST(Viewport, DefaultScaleIsTheLargestWholeScaleThatFits) {
  EXPECT_EQ(default_scale(1024, 768), 1);
  EXPECT_EQ(default_scale(1920, 1050), 2);
  EXPECT_EQ(default_scale(3840, 2100), 4);
  EXPECT_EQ(default_scale(1280, 1024), 2);
  EXPECT_EQ(default_scale(1280, 1000), 1);  // 960 rows would leave no room for the frame
  EXPECT_EQ(default_scale(600, 400), 1);    // never below 1
}

}  // namespace
}  // namespace velmo::platform::present
