/*
 * Turns the program's screen into a grid of terminal cells. Text is copied cell for cell, or
 * replaced by a centred message when it cannot fit. Graphics are first placed, then reduced to one
 * colour per half cell, and finally paired into cells; pixel_at goes the other way, from a cell
 * back to the frame. The grids depend only on the arguments, so nothing is kept between calls.
 */
#include "platform/devices/terminal/cell_grid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/cp437.h"

namespace velmo::platform::terminal {
namespace {

constexpr char32_t kUpperHalf = 0x2580;  // ▀

void put_line(TermGrid& g, int row, const std::string& text) {
  // Lines off the grid are dropped: with a single row, middle is 1 and only the sentence with the
  // needed size remains.
  if (row < 1 || row > g.rows) return;
  const int len = static_cast<int>(text.size());
  const int first = std::max(1, (g.columns - len) / 2 + 1);
  for (int i = 0; i < len && first + i <= g.columns; ++i)
    g.at(first + i, row).ch = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
}

TermGrid too_small(int columns, int rows) {
  TermGrid g(columns, rows);
  const std::string size = std::to_string(columns) + "x" + std::to_string(rows);
  const int middle = (rows + 1) / 2;
  put_line(g, middle - 1, "The terminal is " + size + ".");
  put_line(g, middle, "It needs " + std::to_string(TextScreen::kColumns) + "x" +
                          std::to_string(TextScreen::kRows) + " characters.");
  put_line(g, middle + 1, "Please make it larger.");
  return g;
}

}  // namespace

TermGrid compose_text(const TextScreen& screen, int columns, int rows) {
  if (columns < TextScreen::kColumns || rows < TextScreen::kRows) return too_small(std::max(columns, 1), std::max(rows, 1));
  TermGrid g(columns, rows);
  for (int r = 1; r <= TextScreen::kRows; ++r) {
    for (int c = 1; c <= TextScreen::kColumns; ++c) {
      const Cell& cell = screen.cell(c, r);
      // The low four bits of the attribute are the foreground, the high four the background: 0x1F
      // is colour 15 on colour 1.
      g.at(c, r) = TermCell{cp437_to_unicode(cell.ch), static_cast<std::uint8_t>(cell.attr & 0x0F),
                            static_cast<std::uint8_t>(cell.attr >> 4)};
    }
  }
  g.cursor_shown = screen.cursor_shown();
  g.cursor_column = screen.cursor_column();
  g.cursor_row = screen.cursor_row();
  return g;
}

GraphicsPlacement place_graphics(int columns, int rows) {
  GraphicsPlacement p;
  int halves = 0;
  // Compares the shapes without fractions, a row counting as two halves. An 80x40 terminal is
  // limited by its width (240 <= 320): 60 halves, so 30 rows starting at row 6. An 80x25 one is
  // limited by its height (240 > 200): 50 halves, so 67 columns starting at column 7.
  if (columns * 3 <= rows * 2 * 4) {
    p.width = columns;
    halves = (columns * 3 + 2) / 4;
  } else {
    halves = rows * 2;
    p.width = std::min(columns, (halves * 4 + 1) / 3);
  }
  // At least one cell each way, since pixel_at and the scaling divide by these sizes.
  p.width = std::max(p.width, 1);
  p.height = std::clamp((halves + 1) / 2, 1, std::max(rows, 1));
  p.left = 1 + std::max(0, (columns - p.width) / 2);
  p.top = 1 + std::max(0, (rows - p.height) / 2);
  return p;
}

void GraphicsPlacement::pixel_at(int column, int row, int frame_width, int frame_height, int& x, int& y) const {
  const double fx = (column - left + 0.5) * frame_width / width;
  // The middle of a cell is the border between its two halves, hence the odd number of half rows:
  // row 0 of 25 on a 350-line frame gives 1 * 350 / 50 = 7.
  const double fy = ((row - top) * 2 + 1.0) * frame_height / (2.0 * height);
  x = std::clamp(static_cast<int>(fx), 0, frame_width - 1);
  y = std::clamp(static_cast<int>(fy), 0, frame_height - 1);
}

TermGrid compose_graphics(const Frame& frame, int columns, int rows) {
  columns = std::max(columns, 1);
  rows = std::max(rows, 1);
  TermGrid g(columns, rows);
  if (frame.width <= 0 || frame.height <= 0) return g;
  const GraphicsPlacement p = place_graphics(columns, rows);

  // Palette colours as shown: a monochrome frame is black and white.
  const auto shown = [&](std::uint8_t index) -> std::uint8_t {
    if (frame.monochrome) return index ? 15 : 0;
    return index & 0x0F;
  };
  // Counted by shown colour, as the blocks are below, so that the weights fit the counts they
  // multiply.
  std::array<std::uint64_t, 16> whole{};
  for (std::uint8_t px : frame.pixels) ++whole[shown(px)];

  const int out_w = p.width, out_h = p.height * 2;
  // A colour's weight is (frame pixels / its pixels) ^ alpha. Fine blocks
  // (alpha 0.5) let areas win over a dense grid drawn on them; coarse blocks
  // (up to alpha 1) let a star or a thin line win over the area around it.
  const double block_px = static_cast<double>(frame.width) * frame.height / (static_cast<double>(out_w) * out_h);
  // Blocks of up to 25 pixels give 0.5 and blocks of 90 or more give 1.
  const double alpha = std::clamp(0.5 + (block_px - 25.0) / 130.0, 0.5, 1.0);
  std::array<double, 16> weight{};
  // Absent colours keep weight 0, which avoids a division by zero. At alpha 1, a colour on 1% of
  // the frame weighs 100 and one on 99% about 1.01, so a single rare pixel beats the 89 others in
  // a block of 90.
  for (std::size_t c = 0; c < weight.size(); ++c)
    if (whole[c]) weight[c] = std::pow(static_cast<double>(frame.pixels.size()) / static_cast<double>(whole[c]), alpha);
  const auto span = [](int i, int out, int in, int& from, int& to) {
    // Neighbouring spans meet without gaps when shrinking. When enlarging, each still takes one
    // pixel, so some repeat: 320 pixels over 400 places give pixel 0 to both places 0 and 1. No
    // block is therefore empty, and a colour is always found.
    from = static_cast<int>(static_cast<long long>(i) * in / out);
    to = std::max(from + 1, static_cast<int>(static_cast<long long>(i + 1) * in / out));
    to = std::min(to, in);
  };
  std::vector<std::uint8_t> colour(static_cast<std::size_t>(out_w) * static_cast<std::size_t>(out_h));
  for (int j = 0; j < out_h; ++j) {
    int y0 = 0, y1 = 0;
    span(j, out_h, frame.height, y0, y1);
    for (int i = 0; i < out_w; ++i) {
      int x0 = 0, x1 = 0;
      span(i, out_w, frame.width, x0, x1);
      std::array<std::uint64_t, 16> box{};
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++box[shown(frame.at(x, y))];
      // Largest weighted count; ties go to the lower colour.
      int best = 0;
      double best_score = -1;
      for (std::size_t c = 0; c < box.size(); ++c) {
        const double score = static_cast<double>(box[c]) * weight[c];
        if (box[c] && score > best_score) {
          best = static_cast<int>(c);
          best_score = score;
        }
      }
      colour[static_cast<std::size_t>(j) * static_cast<std::size_t>(out_w) + static_cast<std::size_t>(i)] =
          static_cast<std::uint8_t>(best);
    }
  }
  for (int r = 0; r < p.height; ++r) {
    for (int i = 0; i < out_w; ++i) {
      const std::uint8_t top = colour[static_cast<std::size_t>(2 * r) * static_cast<std::size_t>(out_w) + static_cast<std::size_t>(i)];
      const std::uint8_t bottom =
          colour[static_cast<std::size_t>(2 * r + 1) * static_cast<std::size_t>(out_w) + static_cast<std::size_t>(i)];
      // Equal halves become a space, which shows only its background, so FrameWriter can write it
      // without changing the foreground.
      g.at(p.left + i, p.top + r) = top == bottom ? TermCell{U' ', top, top} : TermCell{kUpperHalf, top, bottom};
    }
  }
  return g;
}

}  // namespace velmo::platform::terminal
