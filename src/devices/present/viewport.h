#pragma once
// Where the picture sits on a device's screen (the window, the page), and which
// picture pixel a point of that screen falls on. Every picture is shown at 4:3, as on the monitors it was drawn for:
// 640x480 with square pixels, the 640x400 text screen and 640x350 taller, 720x348 too.
#include <cstdint>

#include "devices/present/rect.h"

namespace velmo::platform::present {

// The picture's rectangle in an output of out_w x out_h pixels, centred, at 4:3.
// The width is a whole multiple of frame_w when that still fills at least 80% of
// the widest 4:3 rectangle that fits (crisp, even pixels); otherwise it fills it.
Rect fit_picture(int out_w, int out_h, int frame_w);

// Nearest neighbour: the frame pixel (along one axis) that output pixel
// `offset` of a view `view_len` long shows, floor(offset * frame_len / view_len).
// The scaler and the pointer both use it, so a click lands on the pixel shown.
int source_index(int offset, int view_len, int frame_len);

// The output pixels (along one axis, from the view's start) that show frame
// pixels first..last-1: [begin, end).
struct Span {
  int begin = 0, end = 0;
};
Span output_span(int first, int last, int view_len, int frame_len);

// The same for a scaler that samples at pixel centres, as the browser scales a
// canvas: output pixel o shows frame pixel floor((o + 0.5) * frame_len / view_len).
Span centre_sampled_span(int first, int last, int view_len, int frame_len);

struct PixelPoint {
  int x = 0, y = 0;
};

// The frame pixel under output point (out_x, out_y); points outside the picture
// are clamped onto its edge.
PixelPoint picture_pixel(const Rect& view, int frame_w, int frame_h, int out_x, int out_y);

// The largest whole scale at which the 640x480 picture fits in a usable desktop
// area, leaving room for the window's frame; at least 1.
int default_scale(int usable_w, int usable_h);

}  // namespace velmo::platform::present
