/*
 * Plays a tone through an SDL callback: start opens the device and sets the pitch, and SDL's audio
 * thread pulls samples through fill. The atomic hz_ carries the pitch between the threads, so stop
 * merely sets it to 0 and the open device plays silence. release_if_quiet closes the device later,
 * and the next tone opens it again.
 */
#include "devices/window/tone_player.h"

#include <SDL.h>

#include "devices/window/quiet_stderr.h"

namespace velmo::platform::window {
namespace {

void audio_callback(void* self, Uint8* stream, int len) {
  static_cast<TonePlayer*>(self)->fill(
      std::span<std::int16_t>(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(len) / 2));
}

}  // namespace

TonePlayer::~TonePlayer() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool TonePlayer::open() {
  if (device_) return true;
  if (unavailable_) return false;
  const QuietStderr quiet;  // the sound libraries' complaints of missing devices
  if (!subsystem_started_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      // Remembered, so later tones return at once instead of trying audio again.
      unavailable_ = true;
      return false;
    }
    subsystem_started_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;  // about 12 ms: the tone starts and stops promptly
  want.callback = audio_callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    unavailable_ = true;
    return false;
  }
  // Only the frequency may differ from the request. The device opens paused, so the rate and wave
  // are set before the callback first runs.
  sample_rate_ = have.freq;
  wave_ = {};
  return true;
}

void TonePlayer::start(int hz) {
  hz_.store(hz > 0 ? hz : 0);
  if (hz <= 0 || !open()) return;
  sounding_ = true;
  SDL_PauseAudioDevice(device_, 0);
}

void TonePlayer::stop(std::uint64_t now_ms) {
  hz_.store(0);
  if (!sounding_) return;
  sounding_ = false;
  stopped_at_ms_ = now_ms;
}

void TonePlayer::release_if_quiet(std::uint64_t now_ms) {
  if (!device_ || sounding_ || now_ms - stopped_at_ms_ < kReleaseAfterMs) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void TonePlayer::fill(std::span<std::int16_t> out) { wave_.fill(out, hz_.load(), sample_rate_, kAmplitude); }

}  // namespace velmo::platform::window
