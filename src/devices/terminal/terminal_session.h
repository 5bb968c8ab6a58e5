#pragma once
// The terminal in raw mode on the alternate screen, with mouse reports, for
// the life of the session. The terminal is restored when the session ends, at
// exit() and on every signal whose default ends the program (SIGINT, SIGTERM,
// SIGHUP, a crash's SIGSEGV ...), so a killed or failed program leaves a usable
// shell; the restoring writes never block, so a terminal that does not read
// cannot hold the program. SIGTSTP restores the terminal while the program is
// stopped; going on (SIGCONT) takes it back and asks for a repaint through
// resize_fd.
#include "platform/result.h"

namespace velmo::platform::terminal {

class TerminalSession {
 public:
  TerminalSession() = default;
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Raw mode on in_fd, the set-up sequences to out_fd. Keys go to the program
  // (Ctrl+S, Ctrl+Q, Ctrl+Z included); only Ctrl+C stays the interrupt. Fails with
  // a message, the terminal left as it was.
  Result<void> open(int in_fd, int out_fd);

  // Puts the restoring handlers of those signals in front of whatever
  // handlers are installed now (they are called after the terminal is
  // restored). Cheap when nothing changed; called again by the device once the
  // program's own handlers are in place.
  void arm_signals();

  // Readable after the terminal was resized or the program went on after a
  // stop (the screen has to be drawn again); take_resize empties it.
  int resize_fd() const;
  bool take_resize();

  // The terminal's size in cells, 80x25 when it cannot be told, and in pixels, 0 when not given.
  void size(int& columns, int& rows, int& width_px, int& height_px) const;

 private:
  bool open_ = false;
};

}  // namespace velmo::platform::terminal
