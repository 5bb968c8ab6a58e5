#pragma once
// Fill patterns as 8x8 bit masks anchored to the device grid, so that
// neighbouring fills of one pattern join seamlessly.
#include <cstdint>

#include "platform/graphics/styles.h"

namespace velmo::platform {

// True where the pattern shows the fill colour at device pixel (x, y); the
// other pixels of a filled area take the background colour.
bool pattern_set(FillPattern pattern, int x, int y);

}  // namespace velmo::platform
