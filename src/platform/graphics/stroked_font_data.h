#pragma once
// The stroked font's glyphs, generated at build time from a Hershey font by
// tools/jhf2cpp.cpp, with the accented letters composed there. Coordinates are
// font units, x to the right and y downwards from the glyph's origin.
#include <array>
#include <cstdint>
#include <span>

namespace velmo::platform::fonts {

// A point of a stroke; a point whose x is kPenUp lifts the pen before the next.
struct StrokePoint {
  std::int8_t x;
  std::int8_t y;
};
inline constexpr std::int8_t kPenUp = -128;

struct StrokeGlyph {
  std::int8_t left = 0;  // the advance runs from left to right
  std::int8_t right = 0;
  std::uint16_t first = 0;  // the glyph's points in stroked_points()
  std::uint16_t count = 0;
  bool present = false;
};

struct StrokeMetrics {
  int cap_top;   // top of the capitals
  int x_top;     // top of the small letters
  int baseline;  // foot of the capitals
  int bottom;    // foot of the descenders
  int small_mark;  // the dots over small letters, the foot of their tilde and circumflex
  int cap_mark;    // the dots over capitals
};

std::span<const StrokePoint> stroked_points();
// By CP437 byte.
const std::array<StrokeGlyph, 256>& stroked_glyphs();
StrokeMetrics stroked_metrics();

}  // namespace velmo::platform::fonts
