#pragma once
// SDL and the libraries under it print to standard error while they start (Wayland's
// "XDG_RUNTIME_DIR is invalid or not set", ALSA's missing cards): noise on the terminal
// the program was started from, or under the terminal interface that a failed window
// falls back to. What matters reaches the program through SDL_GetError instead.

namespace velmo::platform::window {

// Standard error goes to /dev/null for the object's lifetime, then back.
class QuietStderr {
 public:
  QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
  ~QuietStderr();

 private:
  int saved_ = -1;
};

}  // namespace velmo::platform::window
