#pragma once
// The tone through SDL audio. The audio device opens at the first tone and
// closes again a while after the tone stops, so a program at rest keeps no
// audio thread busy. Without audio the tone is silent, not an error.
#include <atomic>
#include <cstdint>
#include <span>

#include "devices/window/square_wave.h"

namespace velmo::platform::window {

class TonePlayer {
 public:
  TonePlayer() = default;
  ~TonePlayer();
  TonePlayer(const TonePlayer&) = delete;
  TonePlayer& operator=(const TonePlayer&) = delete;

  void start(int hz);
  void stop(std::uint64_t now_ms);
  // Closes the audio device once the tone has been off for kReleaseAfterMs.
  void release_if_quiet(std::uint64_t now_ms);
  bool device_open() const { return device_ != 0; }

  // Called on SDL's audio thread.
  void fill(std::span<std::int16_t> out);

 private:
  static constexpr std::uint64_t kReleaseAfterMs = 2000;
  static constexpr std::int16_t kAmplitude = 6000;  // about a fifth of full scale

  bool open();

  std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 while closed
  bool subsystem_started_ = false;
  bool unavailable_ = false;
  int sample_rate_ = 0;
  std::atomic<int> hz_{0};
  bool sounding_ = false;
  std::uint64_t stopped_at_ms_ = 0;
  SquareWave wave_;  // touched only on the audio thread while the device is open
};

}  // namespace velmo::platform::window
