#include "devices/terminal/terminal_session.h"

#include "devices/terminal/terminal_caps.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace velmo::platform::terminal {
namespace {

// Alternate screen, no autowrap (the last cell can be written without a
// scroll), button reports in the SGR form, a blinking underline cursor.
constexpr char kEnter[] = "\x1b[?1049h\x1b[?7l\x1b[?1000h\x1b[?1006h\x1b[3 q";
constexpr char kLeave[] = "\x1b[0m\x1b[?1006l\x1b[?1000l\x1b[0 q\x1b[?7h\x1b[?25h\x1b[?1049l";

// Ending signals, and the faults of a crash: the terminal is restored first.
constexpr int kRestoringSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE};

// Process-wide because a signal handler has to reach it: there is one
// terminal, so at most one open session.
struct Saved {
  volatile std::sig_atomic_t active = 0;
  int in_fd = -1, out_fd = -1;
  termios mode{};
  int wake[2] = {-1, -1};
  struct sigaction previous[NSIG] {};
  struct sigaction previous_winch {};
  bool at_exit_registered = false;
};
Saved saved;

void write_all(int fd, const char* data, std::size_t len) {
  while (len > 0) {
    const ssize_t n = ::write(fd, data, len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    len -= static_cast<std::size_t>(n);
  }
}

// Async-signal-safe.
void restore_terminal() {
  if (!saved.active) return;
  saved.active = 0;
  write_all(saved.out_fd, kLeave, sizeof kLeave - 1);
  tcsetattr(saved.in_fd, TCSADRAIN, &saved.mode);
}

extern "C" void restore_at_exit() { restore_terminal(); }

extern "C" void on_fatal_signal(int sig, siginfo_t* info, void* context) {
  const int saved_errno = errno;
  restore_terminal();
  const struct sigaction& prev = saved.previous[sig];
  if (prev.sa_flags & SA_SIGINFO) {
    if (prev.sa_sigaction) prev.sa_sigaction(sig, info, context);
  } else if (prev.sa_handler != SIG_DFL && prev.sa_handler != SIG_IGN) {
    prev.sa_handler(sig);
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

}  // namespace

bool TerminalSession::open(int in_fd, int out_fd, std::string& error) {
  if (saved.active) {
    error = "the terminal is already in use";
    return false;
  }
  termios mode{};
  if (tcgetattr(in_fd, &mode) != 0) {
    error = std::string("cannot use the terminal: ") + std::strerror(errno);
    return false;
  }
  if (saved.wake[0] < 0) {
    if (pipe(saved.wake) != 0) {
      error = std::string("cannot use the terminal: ") + std::strerror(errno);
      return false;
    }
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
  if (tcsetattr(in_fd, TCSAFLUSH, &raw) != 0) {
    error = std::string("cannot set the terminal to raw mode: ") + std::strerror(errno);
    return false;
  }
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
  write_all(out_fd, kEnter, sizeof kEnter - 1);
  return true;
}

TerminalSession::~TerminalSession() {
  if (!open_) return;
  restore_terminal();
  sigaction(SIGWINCH, &saved.previous_winch, nullptr);
  for (int sig : kRestoringSignals) {
    struct sigaction current {};
    sigaction(sig, nullptr, &current);
    if (is_ours(current)) sigaction(sig, &saved.previous[sig], nullptr);
  }
}

void TerminalSession::arm_signals() {
  for (int sig : kRestoringSignals) {
    struct sigaction current {};
    sigaction(sig, nullptr, &current);
    if (is_ours(current) || current.sa_handler == SIG_IGN) continue;
    saved.previous[sig] = current;
    struct sigaction ours {};
    ours.sa_sigaction = on_fatal_signal;
    sigfillset(&ours.sa_mask);
    ours.sa_flags = SA_SIGINFO | SA_RESTART;
    sigaction(sig, &ours, nullptr);
  }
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
