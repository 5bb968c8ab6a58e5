/*
 * Places the picture in the output and maps between output and frame pixels along each axis.
 * fit_picture gives the view; source_index maps an output offset to a frame pixel, and output_span
 * is its inverse, so the two must keep the same rounding.
 */
#include "devices/present/viewport.h"

#include <algorithm>

namespace velmo::platform::present {

Rect fit_picture(int out_w, int out_h, int frame_w) {
  Rect r;
  if (out_w <= 0 || out_h <= 0 || frame_w <= 0) return r;
  // Widest 4:3 rectangle that fits.
  int w = std::min(out_w, out_h * 4 / 3);
  const int k = w / frame_w;
  // For a 640 wide frame, w = 1400 gives k = 2 and shrinks to 1280, while w = 1000 stays, as 640
  // is under 80% of it.
  if (k >= 1 && k * frame_w * 5 >= w * 4) w = k * frame_w;
  r.w = w;
  r.h = std::min(out_h, w * 3 / 4);
  r.x = (out_w - r.w) / 2;
  r.y = (out_h - r.h) / 2;
  return r;
}

int source_index(int offset, int view_len, int frame_len) {
  return static_cast<int>(static_cast<long long>(offset) * frame_len / view_len);
}

Span output_span(int first, int last, int view_len, int frame_len) {
  // The smallest offset i with floor(i * frame_len / view_len) >= s is ceil(s * view_len / frame_len).
  const auto start_of = [&](int s) {
    // With view_len 3 and frame_len 2, frame pixel 1 starts at (3 + 1) / 2 = 2, and
    // source_index(2, 3, 2) is 1.
    return static_cast<int>((static_cast<long long>(s) * view_len + frame_len - 1) / frame_len);
  };
  return {start_of(first), start_of(last)};
}

Span centre_sampled_span(int first, int last, int view_len, int frame_len) {
  const auto start_of = [&](int s) {  // ceil((2 s view_len - frame_len) / (2 frame_len)), at least 0
    const long long num = 2LL * s * view_len - frame_len, den = 2LL * frame_len;
    // With the same lengths 3 and 2, frame pixel 1 starts at 1 here, since sampling is at centres.
    return num <= 0 ? 0 : static_cast<int>((num + den - 1) / den);
  };
  return {start_of(first), start_of(last)};
}

PixelPoint picture_pixel(const Rect& view, int frame_w, int frame_h, int out_x, int out_y) {
  PixelPoint p;
  if (view.w <= 0 || view.h <= 0 || frame_w <= 0 || frame_h <= 0) return p;
  // Clamping to view.w - 1 keeps the index below frame_w.
  p.x = source_index(std::clamp(out_x - view.x, 0, view.w - 1), view.w, frame_w);
  p.y = source_index(std::clamp(out_y - view.y, 0, view.h - 1), view.h, frame_h);
  return p;
}

int default_scale(int usable_w, int usable_h) {
  constexpr int kFrameAllowance = 64;  // title bar and borders
  // A 1920x1040 area gives min(3, 976 / 480) = 2.
  const int k = std::min(usable_w / 640, (usable_h - kFrameAllowance) / 480);
  return std::max(k, 1);
}

}  // namespace velmo::platform::present
