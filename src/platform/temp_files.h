#pragma once
// The temporary files the program is writing, listed so that a signal that ends the
// program removes them first. The list is fixed storage that a signal handler may read.
#include <signal.h>
#include <sys/types.h>

#include <string>

namespace velmo::platform {

// The signals that end the program after removing the listed files: SIGINT, SIGTERM,
// SIGHUP and SIGPIPE. They are held off while a file joins or leaves the list.
inline constexpr int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Holds the cleanup signals off on this thread for its lifetime: what happens meanwhile
// happens whole before a signal ends the program.
class HeldSignals {
 public:
  HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;
  ~HeldSignals();

 private:
  sigset_t old_{};
};

// A new empty file beside `beside` (".NAME.PID.N.tmp" in its folder), created exclusively
// with mode (the umask applied) and listed. The descriptor, or -1 with errno set.
int create_temporary_file(const std::string& beside, mode_t mode, std::string& temp_path);

// rename(temp_path, to), the file leaving the list at the same moment; -1 with errno set.
int rename_temporary_file(const std::string& temp_path, const std::string& to);

// Removes a listed file and takes it off the list.
void remove_temporary_file(const std::string& temp_path);

// Removes every listed file. Async-signal-safe: for signal handlers.
void remove_temporary_files_now() noexcept;

}  // namespace velmo::platform
