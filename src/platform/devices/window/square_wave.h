#pragma once
// The tone's samples: a square wave from a phase accumulator, so its frequency
// is exact on average (1000 Hz at 44100 Hz is not a whole number of samples).
#include <cstdint>
#include <span>

namespace velmo::platform::window {

struct SquareWave {
  double phase = 0.0;  // position in the current cycle, 0 to 1

  // Fills out at sample_rate samples per second; hz 0 gives silence.
  void fill(std::span<std::int16_t> out, int hz, int sample_rate, std::int16_t amplitude);
};

}  // namespace velmo::platform::window
