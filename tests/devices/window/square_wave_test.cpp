#include "devices/window/square_wave.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmo::platform::window {
namespace {

constexpr std::int16_t kAmp = 6000;

// Rising edges (low to high) in the samples.
int rising_edges(const std::vector<std::int16_t>& s) {
  int n = 0;
  for (std::size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] > 0;
  return n;
}

TEST(WindowSquareWave, ExactlyAThousandCyclesASecondAtEveryRate) {
  // 44100 / 1000 is not a whole number of samples: a period of 44 would give 1002 cycles.
  for (int rate : {44100, 48000, 22050, 11025}) {
    SquareWave wave;
    // One second and a little under half a cycle more: rounding cannot move the last edge out.
    std::vector<std::int16_t> s(static_cast<std::size_t>(rate + rate / 2500));
    wave.fill(s, 1000, rate, kAmp);
    EXPECT_EQ(rising_edges(s), 1000) << rate;
  }
}

TEST(WindowSquareWave, HalfHighHalfLowAtTheGivenAmplitude) {
  SquareWave wave;
  std::vector<std::int16_t> s(96);
  wave.fill(s, 1000, 48000, kAmp);
  for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s[i], i % 48 < 24 ? kAmp : -kAmp) << i;
}

TEST(WindowSquareWave, BuffersJoinWithoutAGlitch) {
  // The audio callback asks for 512 samples at a time; the phase carries over.
  SquareWave whole, parts;
  std::vector<std::int16_t> a(44100), b(44100);
  whole.fill(a, 1000, 44100, kAmp);
  for (std::size_t at = 0; at < b.size(); at += 512)
    parts.fill(std::span<std::int16_t>(b).subspan(at, std::min<std::size_t>(512, b.size() - at)), 1000, 44100, kAmp);
  EXPECT_EQ(a, b);
}

TEST(WindowSquareWave, SilenceWhenOffAndTheNextToneStartsHigh) {
  SquareWave wave;
  std::vector<std::int16_t> s(30);
  wave.fill(s, 1000, 44100, kAmp);  // stops in the low half of a cycle
  ASSERT_EQ(s.back(), -kAmp);
  wave.fill(s, 0, 44100, kAmp);
  EXPECT_EQ(s, std::vector<std::int16_t>(30, 0));
  wave.fill(s, 1000, 44100, kAmp);
  EXPECT_EQ(s.front(), kAmp);
}

}  // namespace
}  // namespace velmo::platform::window
