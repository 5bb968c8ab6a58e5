/*
 * Writes the tone from a phase kept between calls, so the wave runs on unbroken from one buffer to
 * the next.
 */
#include "devices/window/square_wave.h"

#include <algorithm>

namespace velmo::platform::window {

void SquareWave::fill(std::span<std::int16_t> out, int hz, int sample_rate, std::int16_t amplitude) {
  if (hz <= 0 || sample_rate <= 0) {
    std::fill(out.begin(), out.end(), std::int16_t{0});
    phase = 0;
    return;
  }
  const auto low = static_cast<std::int16_t>(-amplitude);
  for (std::int16_t& s : out) {
    s = 2 * phase < sample_rate ? amplitude : low;
    phase += hz;
    // The overshoot carries over: at 1000 Hz and 44100, 45000 becomes 900.
    if (phase >= sample_rate) phase %= sample_rate;
  }
}

}  // namespace velmo::platform::window
