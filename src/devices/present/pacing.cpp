/*
 * Times the wait from the first unshown picture: with pictures at 100, 120 and 140 ms, the third
 * returns true.
 */
#include "devices/present/pacing.h"

namespace velmo::platform::present {

bool Pacing::presented(std::uint64_t now_ms) {
  if (!pending_) {
    pending_ = true;
    waiting_since_ms_ = now_ms;
  }
  return now_ms - waiting_since_ms_ >= kMinShowIntervalMs;
}

}  // namespace velmo::platform::present
