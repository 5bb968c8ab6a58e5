#include "platform/temp_files.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace velmo::platform {
namespace {

// A run writes at most a few files at once (its outputs, or one snapshot).
constexpr std::size_t kSlots = 16;
constexpr std::size_t kMaxPath = 4096;
// Room in a file name (255 bytes) for the dot, the process id, the count and ".tmp".
constexpr std::size_t kMaxStem = 200;

// A slot's path is written before it is listed and left alone while it is listed, so a
// handler that sees `listed` reads a whole path.
struct Slot {
  std::atomic<bool> listed{false};
  std::array<char, kMaxPath> path{};
};
static_assert(std::atomic<bool>::is_always_lock_free);

// The one list of the process: a signal handler has no other way to find it.
std::array<Slot, kSlots> g_slots;

Slot* listed_slot(const std::string& path) {
  for (Slot& s : g_slots)
    if (s.listed.load(std::memory_order_acquire) && path == s.path.data()) return &s;
  return nullptr;
}

Slot* free_slot() {
  for (Slot& s : g_slots)
    if (!s.listed.load(std::memory_order_acquire)) return &s;
  return nullptr;
}

void unlist(const std::string& path) {
  if (Slot* s = listed_slot(path)) s->listed.store(false, std::memory_order_release);
}

}  // namespace

HeldSignals::HeldSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kCleanupSignals) sigaddset(&set, s);
  pthread_sigmask(SIG_BLOCK, &set, &old_);
}

HeldSignals::~HeldSignals() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }

int create_temporary_file(const std::string& beside, mode_t mode, std::string& temp_path) {
  static unsigned counter = 0;
  const std::filesystem::path p(beside);
  const std::string stem = p.filename().string().substr(0, kMaxStem);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = "." + stem + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
    temp_path = (p.parent_path() / name).string();
    if (temp_path.size() >= kMaxPath) {
      errno = ENAMETOOLONG;
      return -1;
    }
    const HeldSignals held;
    Slot* slot = free_slot();
    if (!slot) {
      errno = EMFILE;
      return -1;
    }
    const int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      std::memcpy(slot->path.data(), temp_path.c_str(), temp_path.size() + 1);
      slot->listed.store(true, std::memory_order_release);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

int rename_temporary_file(const std::string& temp_path, const std::string& to) {
  const HeldSignals held;
  const int r = ::rename(temp_path.c_str(), to.c_str());
  const int err = errno;
  if (r == 0) unlist(temp_path);
  errno = err;
  return r;
}

void remove_temporary_file(const std::string& temp_path) {
  const HeldSignals held;
  ::unlink(temp_path.c_str());
  unlist(temp_path);
}

void remove_temporary_files_now() noexcept {
  for (Slot& s : g_slots)
    if (s.listed.load(std::memory_order_acquire)) ::unlink(s.path.data());
}

}  // namespace velmo::platform
