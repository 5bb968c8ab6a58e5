#include "app/signals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

#include "platform/temp_files.h"

namespace velmo::app {
namespace {

std::atomic<void (*)()> g_also_remove{nullptr};

extern "C" void on_signal(int sig) {
  platform::remove_temporary_files_now();
  if (void (*remove)() = g_also_remove.load()) remove();
  static const char kReset[] = "\x1b[0m\x1b[?25h\x1b[?1049l";
  if (sig != SIGPIPE && isatty(STDOUT_FILENO)) {
    const ssize_t ignored = write(STDOUT_FILENO, kReset, sizeof kReset - 1);
    (void)ignored;
  }
  // Ended by the signal itself, as if it had never been caught.
  std::signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  _exit(128 + sig);
}

}  // namespace

void end_cleanly_on_signals() {
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  for (int s : platform::kCleanupSignals) sigaddset(&action.sa_mask, s);
  for (int s : platform::kCleanupSignals) {
    // A signal the program was started ignoring (nohup, a background job) stays ignored;
    // a closed pipe always ends it quietly.
    struct sigaction inherited {};
    if (s != SIGPIPE && sigaction(s, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
    sigaction(s, &action, nullptr);
  }
}

void also_remove_on_signal(void (*remove)()) { g_also_remove.store(remove); }

}  // namespace velmo::app
