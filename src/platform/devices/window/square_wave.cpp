/*
 * Generates tone samples, keeping the phase between calls so that consecutive buffers join without
 * a jump in the wave.
 */
#include "platform/devices/window/square_wave.h"

#include <algorithm>
#include <cmath>

namespace velmo::platform::window {

void SquareWave::fill(std::span<std::int16_t> out, int hz, int sample_rate, std::int16_t amplitude) {
  if (hz <= 0 || sample_rate <= 0) {
    std::fill(out.begin(), out.end(), std::int16_t{0});
    phase = 0.0;
    return;
  }
  const double step = static_cast<double>(hz) / sample_rate;
  const auto low = static_cast<std::int16_t>(-amplitude);
  for (std::int16_t& s : out) {
    s = phase < 0.5 ? amplitude : low;
    phase += step;
    // Keeps only the fraction, so phase stays below 1 even when hz exceeds sample_rate.
    if (phase >= 1.0) phase -= std::floor(phase);
  }
}

}  // namespace velmo::platform::window
