#include "devices/terminal/terminal_session.h"

#include "devices/terminal/terminal_caps.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <poll.h>
#include <time.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

namespace velmo::platform::terminal {
namespace {

// Alternate screen, no autowrap (the last cell can be written without a
// scroll), button reports in the SGR form, a blinking underline cursor.
constexpr char kEnter[] = "\x1b[?1049h\x1b[?7l\x1b[?1000h\x1b[?1006h\x1b[3 q";
// It starts by ending a sixel image that may have been cut off.
constexpr char kLeave[] = "\x1b\\\x1b[0m\x1b[?1006l\x1b[?1000l\x1b[0 q\x1b[?7h\x1b[?25h\x1b[?1049l";

// Every signal whose default ends the program (the faults of a crash among
// them): the terminal is restored first. The real-time ones are added at run time.
constexpr int kRestoringSignals[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,
                                     SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU,
                                     SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

// How long the restoring and re-entering writes may wait for a terminal that
// does not read: they are sent without blocking, and what has not gone by then is dropped.
constexpr long kRestoreDeadlineMs = 200;

// Process-wide because a signal handler has to reach it: there is one
// terminal, so at most one open session.
struct Saved {
  volatile std::sig_atomic_t active = 0;
  volatile std::sig_atomic_t stopped = 0;  // restored by a stop, to be taken back in the foreground
  int in_fd = -1, out_fd = -1;
  termios mode{}, raw{};
  int wake[2] = {-1, -1};
  struct sigaction previous[NSIG] {};
  struct sigaction previous_winch {
  }, previous_stop{}, previous_continue{};
  bool at_exit_registered = false;
};
Saved saved;

long monotonic_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

// Async-signal-safe; never blocks for longer than the deadline. False when not all went.
bool write_bounded(int fd, const char* data, std::size_t len) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0 && !(flags & O_NONBLOCK)) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  const long end = monotonic_ms() + kRestoreDeadlineMs;
  while (len > 0) {
    const ssize_t n = ::write(fd, data, len);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      const long left = end - monotonic_ms();
      if (left <= 0) break;
      pollfd out{fd, POLLOUT, 0};
      poll(&out, 1, static_cast<int>(left));
      continue;
    }
    if (n <= 0) break;
    data += n;
    len -= static_cast<std::size_t>(n);
  }
  if (flags >= 0 && !(flags & O_NONBLOCK)) fcntl(fd, F_SETFL, flags);
  return len == 0;
}

// Async-signal-safe. TCSANOW: waiting for the output to drain could wait for ever.
void restore_terminal() {
  if (!saved.active) return;
  saved.active = 0;
  // A terminal that does not read: what it has not taken is dropped, so that
  // the restoring sequence fits.
  if (!write_bounded(saved.out_fd, kLeave, sizeof kLeave - 1)) {
    tcflush(saved.out_fd, TCOFLUSH);
    write_bounded(saved.out_fd, kLeave, sizeof kLeave - 1);
  }
  tcsetattr(saved.in_fd, TCSANOW, &saved.mode);
}

bool in_foreground() { return tcgetpgrp(saved.in_fd) == getpgrp(); }

// Back from a stop: the mode the shell left is kept for the end, raw mode and
// the program's screen come back, and the wake pipe asks for a repaint.
void reenter_terminal() {
  tcgetattr(saved.in_fd, &saved.mode);
  tcsetattr(saved.in_fd, TCSANOW, &saved.raw);
  saved.active = 1;
  write_bounded(saved.out_fd, kEnter, sizeof kEnter - 1);
  const char byte = 'c';
  const ssize_t ignored = ::write(saved.wake[1], &byte, 1);
  (void)ignored;
}

// A stop from outside (Ctrl+Z is a key of the program's): the terminal is
// restored while the program is stopped and taken back when it goes on.
extern "C" void on_stop(int) {
  const int saved_errno = errno;
  const bool was_active = saved.active;
  restore_terminal();
  struct sigaction ours {};
  sigaction(SIGTSTP, nullptr, &ours);
  signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  // Stopped here until SIGCONT.
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
  // Gone on in the background (bg): the terminal stays the shell's until fg.
  if (was_active) saved.stopped = 1;
  if (saved.stopped && in_foreground()) {
    saved.stopped = 0;
    reenter_terminal();
  }
  errno = saved_errno;
}

// Going on after a stop of another kind (SIGSTOP, a background read): raw
// mode again, and a repaint over whatever was written meanwhile.
extern "C" void on_continue(int) {
  const int saved_errno = errno;
  if (saved.stopped && in_foreground()) {
    saved.stopped = 0;
    reenter_terminal();
  } else if (saved.active) {
    tcsetattr(saved.in_fd, TCSANOW, &saved.raw);
    const char byte = 'c';
    const ssize_t ignored = ::write(saved.wake[1], &byte, 1);
    (void)ignored;
  }
  errno = saved_errno;
}

extern "C" void restore_at_exit() { restore_terminal(); }

extern "C" void on_fatal_signal(int sig, siginfo_t* info, void* context) {
  const int saved_errno = errno;
  restore_terminal();
  const struct sigaction& prev = saved.previous[sig];
  const bool own = (prev.sa_flags & SA_SIGINFO) ? prev.sa_sigaction != nullptr
                                                : prev.sa_handler != SIG_DFL && prev.sa_handler != SIG_IGN;
  if (own) {
    // The program's handler may write to the terminal too (a reset, which is
    // done): it gets /dev/null in its place meanwhile, so that a terminal that
    // does not read cannot hold it.
    const int kept = dup(saved.out_fd);
    if (kept >= 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, saved.out_fd);
        ::close(null);
      }
    }
    if (prev.sa_flags & SA_SIGINFO)
      prev.sa_sigaction(sig, info, context);
    else
      prev.sa_handler(sig);
    if (kept >= 0) {
      dup2(kept, saved.out_fd);
      ::close(kept);
    }
  } else {
    // No handler of the program's own: end by the signal as if none was caught.
    signal(sig, SIG_DFL);
    raise(sig);
  }
  errno = saved_errno;
}

extern "C" void on_resize(int) {
  const int saved_errno = errno;
  const char byte = 'w';
  const ssize_t ignored = ::write(saved.wake[1], &byte, 1);
  (void)ignored;
  errno = saved_errno;
}

bool is_ours(const struct sigaction& a) { return (a.sa_flags & SA_SIGINFO) && a.sa_sigaction == on_fatal_signal; }

template <typename F>
void for_each_restoring_signal(F f) {
  for (const int sig : kRestoringSignals) f(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) f(sig);
}

}  // namespace

Result<void> TerminalSession::open(int in_fd, int out_fd) {
  if (saved.active) return fail("the terminal is already in use");
  termios mode{};
  if (tcgetattr(in_fd, &mode) != 0) return fail(std::string("cannot use the terminal: ") + std::strerror(errno));
  if (saved.wake[0] < 0) {
    if (pipe(saved.wake) != 0) return fail(std::string("cannot use the terminal: ") + std::strerror(errno));
    for (int fd : saved.wake) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  saved.in_fd = in_fd;
  saved.out_fd = out_fd;
  saved.mode = mode;

  termios raw = mode;
  raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  // Reads return at once with what there is; waiting is done with poll().
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  raw.c_cc[VQUIT] = _POSIX_VDISABLE;
  raw.c_cc[VSUSP] = _POSIX_VDISABLE;
  if (tcsetattr(in_fd, TCSAFLUSH, &raw) != 0)
    return fail(std::string("cannot set the terminal to raw mode: ") + std::strerror(errno));
  saved.raw = raw;
  saved.active = 1;
  open_ = true;
  if (!saved.at_exit_registered) {
    std::atexit(restore_at_exit);
    saved.at_exit_registered = true;
  }
  arm_signals();
  struct sigaction winch {};
  winch.sa_handler = on_resize;
  sigemptyset(&winch.sa_mask);
  winch.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &winch, &saved.previous_winch);
  struct sigaction stop {};
  stop.sa_handler = on_stop;
  sigfillset(&stop.sa_mask);
  stop.sa_flags = SA_RESTART;
  sigaction(SIGTSTP, &stop, &saved.previous_stop);
  stop.sa_handler = on_continue;
  sigaction(SIGCONT, &stop, &saved.previous_continue);
  write_bounded(out_fd, kEnter, sizeof kEnter - 1);
  return {};
}

TerminalSession::~TerminalSession() {
  if (!open_) return;
  restore_terminal();
  sigaction(SIGWINCH, &saved.previous_winch, nullptr);
  sigaction(SIGTSTP, &saved.previous_stop, nullptr);
  sigaction(SIGCONT, &saved.previous_continue, nullptr);
  for_each_restoring_signal([](int sig) {
    struct sigaction current {};
    sigaction(sig, nullptr, &current);
    if (is_ours(current)) sigaction(sig, &saved.previous[sig], nullptr);
  });
}

void TerminalSession::arm_signals() {
  for_each_restoring_signal([](int sig) {
    struct sigaction current {};
    sigaction(sig, nullptr, &current);
    if (is_ours(current) || current.sa_handler == SIG_IGN) return;
    saved.previous[sig] = current;
    struct sigaction ours {};
    ours.sa_sigaction = on_fatal_signal;
    sigfillset(&ours.sa_mask);
    ours.sa_flags = SA_SIGINFO | SA_RESTART;
    sigaction(sig, &ours, nullptr);
  });
}

int TerminalSession::resize_fd() const { return saved.wake[0]; }

bool TerminalSession::take_resize() {
  char buf[64];
  bool any = false;
  while (::read(saved.wake[0], buf, sizeof buf) > 0) any = true;
  return any;
}

void TerminalSession::size(int& columns, int& rows, int& width_px, int& height_px) const {
  winsize ws{};
  WindowSize w;
  if (ioctl(saved.out_fd, TIOCGWINSZ, &ws) == 0) w = plausible_window(ws.ws_col, ws.ws_row, ws.ws_xpixel, ws.ws_ypixel);
  if (w.columns == 0) w = WindowSize{80, 25, 0, 0};
  columns = w.columns;
  rows = w.rows;
  width_px = w.width_px;
  height_px = w.height_px;
}

}  // namespace velmo::platform::terminal
