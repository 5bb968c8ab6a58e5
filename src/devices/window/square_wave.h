#pragma once
// The tone's samples: a square wave from a phase accumulator, so its frequency
// is exact on average (1000 Hz at 44100 Hz is not a whole number of samples).
#include <cstdint>
#include <span>

namespace velmo::platform::window {

struct SquareWave {
  // Position in the current cycle, in 1/sample_rate of a cycle: whole numbers,
  // so the wave neither drifts nor rounds a half cycle a sample short.
  std::int64_t phase = 0;

  // Fills out at sample_rate samples per second; hz 0 gives silence.
  void fill(std::span<std::int16_t> out, int hz, int sample_rate, std::int16_t amplitude);
};

}  // namespace velmo::platform::window
