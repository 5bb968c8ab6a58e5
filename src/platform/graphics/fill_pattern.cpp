#include "platform/graphics/fill_pattern.h"

#include <array>

namespace velmo::platform {
namespace {

// Rows top to bottom, most significant bit leftmost.
constexpr std::array<std::uint8_t, 8> kCloseDots = {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00};

}  // namespace

bool pattern_set(FillPattern pattern, int x, int y) {
  switch (pattern) {
    case FillPattern::solid:
      return true;
    case FillPattern::close_dot:
      return (kCloseDots[static_cast<unsigned>(y) & 7u] >> (7u - (static_cast<unsigned>(x) & 7u))) & 1u;
  }
  return true;
}

}  // namespace velmo::platform
