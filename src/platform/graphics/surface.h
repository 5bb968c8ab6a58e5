#pragma once
// The graphics surface: a framebuffer in palette indices with the drawing
// operations the graphics views use. Coordinates are device pixels, (0, 0) at
// the top left; anything outside the framebuffer is clipped.
#include <cstdint>
#include <string>
#include <string_view>

#include <utility>
#include <vector>

#include "platform/frame.h"
#include "platform/graphics/mode.h"
#include "platform/graphics/styles.h"

namespace velmo::platform {

class GraphicsSurface {
 public:
  explicit GraphicsSurface(GraphicsMode mode);

  GraphicsMode mode() const { return mode_; }
  int max_x() const { return frame_.width - 1; }
  int max_y() const { return frame_.height - 1; }
  int max_colour() const { return geometry_of(mode_).max_colour; }

  const Frame& frame() const { return frame_; }
  // The framebuffer, moved out: for a surface about to close (Console::close_graphics).
  Frame release_frame() { return std::move(frame_); }
  // Increments on every change of the framebuffer.
  std::uint64_t generation() const { return generation_; }
  // Operations aimed outside the framebuffer: a pixel, a line end, an ellipse centre,
  // a fill seed or a text anchor off the mode. What runs off from inside is clipped
  // and not counted.
  std::uint64_t outside_aims() const { return outside_aims_; }

  // Colours are 0..15; a monochrome surface stores 0 as 0 and any other colour as
  // its largest colour number, so borders compare the way pixels are shown.
  void set_background_colour(int colour) { background_ = device_colour(colour); }
  int background_colour() const { return background_; }
  // The whole surface in the background colour; the current position back to (0, 0).
  void clear();
  // What the picture shows, in words (frame().description): UTF-8 lines.
  void describe(std::vector<std::string> lines);

  void set_colour(int colour) { colour_ = device_colour(colour); }
  int colour() const { return colour_; }
  void set_line_style(LineStyle style) { line_style_ = style; }
  LineStyle line_style() const { return line_style_; }
  void set_fill_style(FillPattern pattern, int colour) {
    fill_pattern_ = pattern;
    fill_colour_ = device_colour(colour);
  }
  FillPattern fill_pattern() const { return fill_pattern_; }
  int fill_colour() const { return fill_colour_; }

  // Lines use the current colour and line style; both end points are drawn.
  void line(int x1, int y1, int x2, int y2);
  void move_to(int x, int y);
  void line_to(int x, int y);  // and moves the current position there
  int current_x() const { return cur_x_; }
  int current_y() const { return cur_y_; }
  void rectangle(int left, int top, int right, int bottom);

  void put_pixel(int x, int y, int colour);
  // The stored colour; 0 outside the framebuffer.
  int get_pixel(int x, int y) const;

  // An arc of the ellipse around (cx, cy), solid in the current colour, from
  // start_deg to end_deg counter-clockwise from the right (parametric angle).
  // An end below the start runs on through 360; a span of 360 or more is whole.
  void ellipse(int cx, int cy, int start_deg, int end_deg, int x_radius, int y_radius);
  // The inside in the fill style, then the whole outline in the current colour.
  void fill_ellipse(int cx, int cy, int x_radius, int y_radius);
  // Fills, with the fill style, the 4-connected region around the seed that is
  // bounded by pixels of border_colour. Nothing when the seed is on the border.
  void flood_fill(int x, int y, int border_colour);

  void set_text_style(Font font, TextDirection direction, int size);
  void set_text_style(const TextStyle& style) { text_style_ = style; }
  const TextStyle& text_style() const { return text_style_; }
  void set_text_justify(HorizontalJustify horizontal, VerticalJustify vertical);
  HorizontalJustify horizontal_justify() const { return h_justify_; }
  VerticalJustify vertical_justify() const { return v_justify_; }
  // Text in CP437 bytes in the current colour, font and justification; also
  // noted in frame().texts, which clear() empties.
  void out_text_xy(int x, int y, std::string_view text);
  // The texts noted until end_block are one paragraph or one legend.
  void begin_block(FrameText::Block block);
  void end_block() { block_ = FrameText::Block::none; }
  // How many texts are noted: the index the next one will have.
  int text_count() const { return static_cast<int>(frame_.texts.size()); }

  // What was drawn, noted beside the pixels (frame().marks and .strokes, which
  // clear() empties); the colour as set_colour takes it. A mark wholly off
  // the framebuffer is not noted.
  void note_mark(FrameMark mark);
  void note_stroke(int x1, int y1, int x2, int y2, int colour);
  // Along the reading direction and across it, in pixels, whatever the direction.
  int text_width(std::string_view text) const;
  int text_height(std::string_view text) const;

 private:
  std::uint8_t device_colour(int colour) const;
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < frame_.width && y < frame_.height; }
  // Sets a pixel without bumping the generation (the public operations bump it once).
  void plot(int x, int y, std::uint8_t colour) {
    if (inside(x, y)) frame_.at(x, y) = colour;
  }
  void aim(int x, int y) {
    if (!inside(x, y)) ++outside_aims_;
  }
  void plot_fill(int x, int y);
  void fill_span(int y, int x1, int x2);
  void draw_line(int x1, int y1, int x2, int y2, LineStyle style);
  void draw_bitmap_text(int x0, int y0, std::string_view text, int scale);
  void draw_stroked_text(int x0, int y0, std::string_view text);
  // Notes the text in the frame's list (its box from the frame origin and extent).
  void record_text(int x0, int y0, int w, int h, std::string_view text);
  // Text-frame pixel (a along the reading direction, b across it downwards) to device.
  void text_point(int x0, int y0, int a, int b, int& x, int& y) const;

  GraphicsMode mode_;
  Frame frame_;
  std::uint64_t generation_ = 0;
  std::uint64_t outside_aims_ = 0;

  std::uint8_t background_ = 0;
  std::uint8_t colour_ = 15;
  std::uint8_t fill_colour_ = 15;
  LineStyle line_style_ = LineStyle::solid;
  FillPattern fill_pattern_ = FillPattern::solid;
  int cur_x_ = 0;
  int cur_y_ = 0;
  TextStyle text_style_;
  FrameText::Block block_ = FrameText::Block::none;
  int blocks_ = 0;
  HorizontalJustify h_justify_ = HorizontalJustify::left;
  VerticalJustify v_justify_ = VerticalJustify::top;
};

}  // namespace velmo::platform
