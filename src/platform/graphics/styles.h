#pragma once
// The drawing styles of the graphics surface.
namespace velmo::platform {

enum class LineStyle {
  solid,
  dotted,  // two pixels on, two off, counted along the line from its first end
};

// Fill patterns by their conventional numbers.
enum class FillPattern {
  solid = 1,
  close_dot = 11,  // a dot on every fourth pixel of every other row, staggered
};

enum class Font {
  bitmap = 0,   // the 8x8 bitmap font
  stroked = 2,  // the small stroked font
};

enum class TextDirection {
  horizontal = 0,
  upward = 1,  // turned a quarter counter-clockwise: reads from bottom to top
};

// Justification in the text's own frame: horizontal along the reading
// direction, vertical across it.
enum class HorizontalJustify { left = 0, centre = 1 };
enum class VerticalJustify { centre = 1, top = 2 };

struct TextStyle {
  Font font = Font::bitmap;
  TextDirection direction = TextDirection::horizontal;
  int size = 0;  // 0, 2 or 4 (the bitmap font: 0 and 1 are 8x8, n magnifies n times)
};

}  // namespace velmo::platform
