/*
 * Keeps the framebuffer in step with its drawing state and with the notes of texts, marks and
 * strokes beside the pixels. Colours pass through device_colour before they are stored, so pixels
 * and notes hold the same numbers. The private plot_fill and fill_span leave the generation alone;
 * the public operation that calls them has to bump it.
 */
#include "platform/graphics/surface.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/graphics/fill_pattern.h"

namespace velmo::platform {

GraphicsSurface::GraphicsSurface(GraphicsMode mode)
    : mode_(mode), frame_(geometry_of(mode).width, geometry_of(mode).height, geometry_of(mode).max_colour < 4) {
  // Set in the body because device_colour reads both mode_ and frame_; on a monochrome mode 15
  // becomes the mode's largest colour number.
  colour_ = device_colour(15);
  fill_colour_ = device_colour(15);
}

std::uint8_t GraphicsSurface::device_colour(int colour) const {
  const int c = std::clamp(colour, 0, 15);
  if (frame_.monochrome) return c == 0 ? 0 : static_cast<std::uint8_t>(max_colour());
  return static_cast<std::uint8_t>(c);
}

void GraphicsSurface::clear() {
  std::fill(frame_.pixels.begin(), frame_.pixels.end(), background_);
  frame_.texts.clear();
  frame_.marks.clear();
  frame_.strokes.clear();
  // Block numbers restart along with the list of texts that carries them.
  blocks_ = 0;
  frame_.description.clear();
  cur_x_ = 0;
  cur_y_ = 0;
  ++generation_;
}

void GraphicsSurface::describe(std::vector<std::string> lines) {
  frame_.description = std::move(lines);
  ++generation_;
}

// A pixel outside is counted as an outside aim but leaves the generation unchanged.
void GraphicsSurface::put_pixel(int x, int y, int colour) {
  aim(x, y);
  if (!inside(x, y)) return;
  frame_.at(x, y) = device_colour(colour);
  ++generation_;
}

int GraphicsSurface::get_pixel(int x, int y) const { return inside(x, y) ? frame_.at(x, y) : 0; }

// Gaps in the pattern are painted in the background colour, so a fill covers what was there.
void GraphicsSurface::plot_fill(int x, int y) {
  plot(x, y, pattern_set(fill_pattern_, x, y) ? fill_colour_ : background_);
}

void GraphicsSurface::fill_span(int y, int x1, int x2) {
  if (y < 0 || y >= frame_.height) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, frame_.width - 1);
  if (x1 > x2) return;
  // The pattern repeats every 8 pixels: work out one period of the row, then copy it.
  std::array<std::uint8_t, 8> period;
  for (int i = 0; i < 8; ++i)
    period[static_cast<std::size_t>(i)] = pattern_set(fill_pattern_, i, y) ? fill_colour_ : background_;
  std::uint8_t* row = &frame_.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame_.width)];
  // Single pixels up to a multiple of 8, whole periods, then the rest: for 5 to 20, pixels 5 to 7,
  // one copy over 8 to 15, then 16 to 20. Indexing by x & 7 keeps neighbouring spans in phase.
  int x = x1;
  for (; x <= x2 && (x & 7) != 0; ++x) row[x] = period[static_cast<std::size_t>(x & 7)];
  for (; x + 7 <= x2; x += 8) std::memcpy(row + x, period.data(), period.size());
  for (; x <= x2; ++x) row[x] = period[static_cast<std::size_t>(x & 7)];
}

void GraphicsSurface::set_text_style(Font font, TextDirection direction, int size) {
  text_style_ = TextStyle{font, direction, std::clamp(size, 0, 10)};
}

void GraphicsSurface::set_text_justify(HorizontalJustify horizontal, VerticalJustify vertical) {
  h_justify_ = horizontal;
  v_justify_ = vertical;
}

void GraphicsSurface::begin_block(FrameText::Block block) {
  block_ = block;
  // Counted up first, so block numbers start at 1 and 0 can mean no block.
  ++blocks_;
}

void GraphicsSurface::note_mark(FrameMark mark) {
  // The two corners may come in either order; a mark partly outside keeps its unclipped
  // coordinates.
  const int right = std::max(mark.x, mark.x2), bottom = std::max(mark.y, mark.y2);
  if (right < 0 || bottom < 0 || std::min(mark.x, mark.x2) >= frame_.width ||
      std::min(mark.y, mark.y2) >= frame_.height)
    return;
  mark.colour = device_colour(mark.colour);
  frame_.marks.push_back(mark);
}

void GraphicsSurface::note_stroke(int x1, int y1, int x2, int y2, int colour) {
  frame_.strokes.push_back({x1, y1, x2, y2, device_colour(colour)});
}

}  // namespace velmo::platform
