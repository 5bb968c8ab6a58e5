#pragma once
// The text cursor's blink, and how long the idle wait may block: it wakes for
// each change of the cursor and otherwise after about 100 ms.
#include <cstdint>

namespace velmo::platform::window {

// A VGA text cursor is on for 16 frames at 70 Hz, then off for 16.
inline constexpr std::uint64_t kBlinkHalfPeriodMs = 229;
inline constexpr int kIdleWaitMs = 100;

// Whether the cursor shows, ms after the screen last changed (it shows at once).
bool cursor_on(std::uint64_t ms_since_change);

// The longest wait for input at an idle poll. While the cursor blinks, each
// half period is split into two waits of about 115 ms, the second ending on the
// change, rather than waits of 100 ms and a wake for the change between them.
int idle_wait_ms(bool blinking, std::uint64_t ms_since_change);

}  // namespace velmo::platform::window
