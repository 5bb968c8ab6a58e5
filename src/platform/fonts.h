#pragma once
// Bitmap fonts converted at build time from the distribution's console fonts
// (see tools/psf2cpp.cpp). Indexed by CP437 byte; each row a byte, MSB leftmost.
#include <array>
#include <cstdint>

namespace velmo::platform::fonts {

using Glyph8x16 = std::array<std::uint8_t, 16>;
using Glyph8x8 = std::array<std::uint8_t, 8>;

extern const std::array<Glyph8x16, 256> vga8x16;  // text screen, 8x16 cells
extern const std::array<Glyph8x8, 256> vga8x8;    // graphics font 0

}  // namespace velmo::platform::fonts
