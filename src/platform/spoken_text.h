#pragma once
// The text screen as a screen reader should hear it.
#include <string>
#include <vector>

#include "platform/text_screen.h"

namespace velmo::platform {

// The 25 rows in UTF-8: the frames, shadows, shading and blocks of windows as
// spaces, every run of spaces as one, trimmed (a blank row is empty).
std::vector<std::string> spoken_rows(const TextScreen& screen);

// The focused item's cells, written as spoken_rows writes a row; empty without one.
std::string spoken_focus(const TextScreen& screen);

}  // namespace velmo::platform
