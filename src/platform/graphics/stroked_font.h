#pragma once
// The stroked font at a size, rasterised once into glyph bitmaps.
//
// At the small sizes of the graphics screens plain scaling of the strokes
// gives letters of uneven height and blotted bowls, so the strokes are hinted:
// the top of the capitals, the top of the small letters, the baseline and the
// foot of the descenders each land on a whole row, and the font units between
// them are spread linearly. Letters are set with a one-pixel gap instead of the
// source's wide side bearings, which keeps them large for their advance.
// Size 4 (and 0) has capitals 8 rows high.
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmo::platform {

struct StrokedGlyph {
  int left = 0;     // column of the bitmap's first column, from the pen
  int top = 0;      // row of the bitmap's first row, from the top of the capitals (marks above are negative)
  int width = 0;    // columns of the bitmap
  int height = 0;   // rows of the bitmap
  int advance = 0;  // pixels to the next glyph
  std::vector<std::uint8_t> bits;  // width * height, row by row, 1 for ink

  bool ink(int x, int y) const { return bits[static_cast<std::size_t>(y) * width + x] != 0; }
};

class StrokedFont {
 public:
  // The font at a text size 0..10 (0 is the natural size, as 4).
  static const StrokedFont& at_size(int size);

  // The glyph drawn for a byte; a byte the font lacks takes the space.
  const StrokedGlyph& glyph(std::uint8_t byte) const { return glyphs_[byte]; }
  int text_width(std::string_view text) const;
  // Rows from the top of the capitals to the baseline, both included.
  int text_height() const { return cap_rows_; }

  explicit StrokedFont(int size);

 private:
  std::vector<StrokedGlyph> glyphs_;  // by CP437 byte
  int cap_rows_ = 0;
};

}  // namespace velmo::platform
