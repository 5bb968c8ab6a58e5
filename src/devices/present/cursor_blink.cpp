/*
 * Derives the blink phase and the time to its next change from elapsed milliseconds alone, keeping
 * no state.
 */
#include "devices/present/cursor_blink.h"

namespace velmo::platform::present {

bool cursor_on(std::uint64_t ms_since_change) { return (ms_since_change / kBlinkHalfPeriodMs) % 2 == 0; }

int idle_wait_ms(bool blinking, std::uint64_t ms_since_change) {
  if (!blinking) return kRestWaitMs;
  // At 300 ms this is 229 - 71 = 158; the result stays within 1 to 229.
  return static_cast<int>(kBlinkHalfPeriodMs - ms_since_change % kBlinkHalfPeriodMs);
}

}  // namespace velmo::platform::present
