/*
 * Blink state and wait both come from the time since the last change, so they share one phase.
 */
#include "platform/devices/window/cursor_blink.h"

namespace velmo::platform::window {

bool cursor_on(std::uint64_t ms_since_change) { return (ms_since_change / kBlinkHalfPeriodMs) % 2 == 0; }

int idle_wait_ms(bool blinking, std::uint64_t ms_since_change) {
  if (!blinking) return kIdleWaitMs;
  const std::uint64_t to_change = kBlinkHalfPeriodMs - ms_since_change % kBlinkHalfPeriodMs;
  // At 0 ms, 229 exceeds 130 and gives 115; at 115 ms the remaining 114 is waited whole.
  const std::uint64_t wait = to_change > kIdleWaitMs * 13 / 10 ? (to_change + 1) / 2 : to_change;
  return static_cast<int>(wait);
}

}  // namespace velmo::platform::window
