#pragma once
// What changed between the picture shown and the next one, so that a present
// repaints only that part of the window (the message box's bar grows a cell at
// a time, the year chart a row at a time).
#include "devices/window/viewport.h"
#include "platform/frame.h"
#include "platform/text_screen.h"

namespace velmo::platform::window {

// The frame pixels (8x16 per cell) of the cells that differ; empty when none do.
Rect changed_cells(const TextScreen& before, const TextScreen& after);

// The rows of pixels that differ, full width; the whole of after when the
// sizes or the colour model differ; empty when nothing does.
Rect changed_rows(const Frame& before, const Frame& after);

// The smallest rectangle holding both; an empty one adds nothing.
Rect unite(const Rect& a, const Rect& b);

inline bool empty(const Rect& r) { return r.w <= 0 || r.h <= 0; }

}  // namespace velmo::platform::window
