#pragma once
// The text cursor's blink, and how long the idle wait may block. At an idle poll
// the program only waits for input, so the window sleeps until input arrives or
// the cursor changes; without a blinking cursor it wakes once a second.
#include <cstdint>

namespace velmo::platform::present {

// A VGA text cursor is on for 16 frames at 70 Hz, then off for 16.
inline constexpr std::uint64_t kBlinkHalfPeriodMs = 229;
inline constexpr int kRestWaitMs = 1000;

// Whether the cursor shows, ms after the screen last changed (it shows at once).
bool cursor_on(std::uint64_t ms_since_change);

// The longest wait for input at an idle poll: while the cursor blinks, up to its
// next change; otherwise kRestWaitMs.
int idle_wait_ms(bool blinking, std::uint64_t ms_since_change);

}  // namespace velmo::platform::present
