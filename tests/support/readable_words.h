#pragma once
// Checks that a frame's texts stand in a terminal cell grid as words.
#include <functional>

#include "devices/terminal/cell_grid.h"
#include "platform/frame.h"

namespace velmo::testing {

// Every text of the frame but the skipped ones is found in a row of the grid,
// with no letter or digit right before or after it; at least min_texts are checked.
void expect_texts_readable(const platform::Frame& frame, const platform::terminal::TermGrid& grid,
                           const std::function<bool(const platform::FrameText&)>& skip, int min_texts);

}  // namespace velmo::testing
