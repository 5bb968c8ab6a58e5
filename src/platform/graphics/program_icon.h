#pragma once
// The program's icon: the sky map's horizon disc with the Plough and a few bright
// stars, drawn with the graphics surface. The window shows it; the build writes it
// as the desktop icons.
#include <array>
#include <cstdint>
#include <vector>

namespace velmo::platform {

// The sizes a desktop looks for.
inline constexpr std::array<int, 9> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
inline constexpr int kMaxIconSize = 512;

struct IconImage {
  int size = 0;
  std::vector<std::uint8_t> rgba;  // size * size pixels, row by row; outside the disc alpha 0
};

// size from 8 to kMaxIconSize.
IconImage draw_program_icon(int size);

}  // namespace velmo::platform
