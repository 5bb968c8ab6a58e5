#pragma once
// What changed between the picture shown and the next one, so that a present
// repaints only that part of the window (the message box's bar grows a cell at
// a time, the year chart a row at a time).
#include "devices/present/rect.h"
#include "platform/frame.h"
#include "platform/text_screen.h"

namespace velmo::platform::present {

// The frame pixels (8x16 per cell) of the cells that differ; empty when none do.
Rect changed_cells(const TextScreen& before, const TextScreen& after);

// The rows of pixels that differ, full width; the whole of after when the
// sizes or the colour model differ; empty when nothing does.
Rect changed_rows(const Frame& before, const Frame& after);

}  // namespace velmo::platform::present
