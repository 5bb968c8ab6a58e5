#pragma once
// What is written over a cell picture: the frame's places in cells, and which
// cells words and glyphs have taken, so that later ones keep clear of them.
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "devices/terminal/cell_grid.h"
#include "devices/terminal/cell_picture.h"
#include "platform/cp437.h"
#include "platform/frame.h"

namespace velmo::platform::terminal {

class CellLayer {
 public:
  CellLayer(const Frame& frame, const CellArea& area, TermGrid& g)
      : frame_(frame), area_(area), g_(g), taken_(g.cells.size(), kFree) {}

  const CellArea& area() const { return area_; }
  int col_of(double x) const { return area_.left + static_cast<int>(std::floor(x * area_.width / frame_.width)); }
  int row_of(double y) const { return area_.top + static_cast<int>(std::floor(y * area_.height / frame_.height)); }
  int right_end() const { return area_.left + area_.width; }  // one past the last column
  int bottom_end() const { return area_.top + area_.height; }
  bool inside(int c, int r) const { return r >= area_.top && r < bottom_end() && c >= area_.left && c < right_end(); }
  std::uint8_t shown(std::uint8_t colour) const { return frame_.monochrome ? (colour ? 15 : 0) : colour & 15; }

  // The cells free of words and glyphs, and a cell on each side free of words, so words stay apart.
  bool free_at(int c0, int r, int len) const {
    if (r < area_.top || r >= bottom_end() || c0 < area_.left || c0 + len > right_end()) return false;
    for (int c = c0; c < c0 + len; ++c)
      if (taken(c, r) != kFree) return false;
    return !(c0 > area_.left && taken(c0 - 1, r) == kWord) && !(c0 + len < right_end() && taken(c0 + len, r) == kWord);
  }
  bool word_at(int c, int r) const { return inside(c, r) && taken(c, r) == kWord; }
  bool glyph_at(int c, int r) const { return inside(c, r) && (taken(c, r) == kGlyph || taken(c, r) == kFaintGlyph); }
  // A glyph that a word with no other place may cover (the faintest stars').
  bool strong_glyph_at(int c, int r) const { return inside(c, r) && taken(c, r) == kGlyph; }

  // A word in its colour on each cell's background, from column c0 of row r.
  void write(std::string_view cp437, std::uint8_t colour, int c0, int r) {
    for (std::size_t i = 0; i < cp437.size(); ++i)
      put(c0 + static_cast<int>(i), r, cp437_to_unicode(static_cast<std::uint8_t>(cp437[i])), colour, kWord);
  }
  // A glyph of a drawn object.
  void put_glyph(int c, int r, char32_t ch, std::uint8_t colour, bool faint = false) {
    put(c, r, ch, colour, faint ? kFaintGlyph : kGlyph);
  }
  // The picture under a block of texts cleared to its background, but for what is written there.
  void blank(int c, int r) {
    if (!inside(c, r) || taken(c, r) != kFree) return;
    TermCell& out = g_.at(c, r);
    out = TermCell{U' ', out.bg, out.bg};
  }

 private:
  enum : std::uint8_t { kFree, kWord, kGlyph, kFaintGlyph };
  std::size_t cell(int c, int r) const {
    return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(g_.columns) + static_cast<std::size_t>(c - 1);
  }
  std::uint8_t taken(int c, int r) const { return taken_[cell(c, r)]; }
  void put(int c, int r, char32_t ch, std::uint8_t colour, std::uint8_t what) {
    if (!inside(c, r)) return;
    const std::uint8_t fg = shown(colour);
    TermCell& out = g_.at(c, r);
    std::uint8_t bg = out.bg;
    if (bg == fg) bg = fg == 0 ? 15 : 0;
    out = TermCell{ch, fg, bg};
    taken_[cell(c, r)] = what;
  }

  const Frame& frame_;
  const CellArea& area_;
  TermGrid& g_;
  std::vector<std::uint8_t> taken_;
};

}  // namespace velmo::platform::terminal
