#pragma once
// Input that arrives all at once: several events queued at one idle poll, so that a
// screen finds them in the same poll (a click and a key together, an extended key).
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

#include "devices/headless/headless_device.h"
#include "platform/console.h"

namespace velmo::testing {

using Burst = std::function<void(platform::Input&)>;

// Key codes in order; an extended key is 0 and its scan code.
inline Burst keys(std::initializer_list<std::uint8_t> codes) {
  const std::vector<std::uint8_t> k(codes);
  return [k](platform::Input& in) {
    for (std::uint8_t c : k) in.push_char(c);
  };
}
inline Burst click(std::uint16_t word) {
  return [word](platform::Input& in) { in.push_mouse({word}); };
}
inline Burst together(const Burst& a, const Burst& b) {
  return [a, b](platform::Input& in) {
    a(in);
    b(in);
  };
}

// Hands out its bursts, one per idle poll, before the script tokens.
class BurstDevice : public platform::HeadlessDevice {
 public:
  void idle(platform::Console& console) override {
    if (bursts.empty()) {
      HeadlessDevice::idle(console);
      return;
    }
    const Burst next = bursts.front();
    bursts.pop_front();
    next(console.input());
  }
  std::deque<Burst> bursts;
};

}  // namespace velmo::testing
