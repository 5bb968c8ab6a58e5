#pragma once
#include <string_view>

#include "platform/console.h"

namespace velmo::dialogs {

// The red bar on rows 23-24 with a 1000 Hz tone; waits for a key or click, then removes
// itself into the dark-grey shade. The text is at most 45 characters (CP437); more are cut.
void message_box(platform::Console& console, std::string_view text);
// Reads and drops every waiting keystroke (an extended key as its two codes).
void flush_keys(platform::Console& console);
// Waits for a keystroke or a mouse button event and drops it.
void wait_key_or_click(platform::Console& console);

}  // namespace velmo::dialogs
