#pragma once
// A card of every drawing operation of the graphics surface, laid out in device
// pixels within 640 x 348 so that it fits every mode.
#include "platform/graphics/surface.h"

namespace velmo::testing {

void draw_test_card(platform::GraphicsSurface& g);

}  // namespace velmo::testing
