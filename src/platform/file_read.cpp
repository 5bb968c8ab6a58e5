/*
 * Reads a file into a string through a descriptor that is closed on every return. The open does
 * not block; the flag is then cleared, and a loop collects chunks until end of file, an error or
 * the size bound.
 */
#include "platform/file_read.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace velmo::platform {
namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  // A copy would close the same descriptor twice.
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

Result<std::string, ReadFailure> read_all(int fd, std::size_t max_bytes) {
  std::string out;
  std::array<char, 64 * 1024> buf{};
  for (;;) {
    const ssize_t n = ::read(fd, buf.data(), buf.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(ReadFailure::failed);
    if (n == 0) return out;
    // out never grows past max_bytes, so the subtraction cannot wrap. With a bound of 10 and 8
    // bytes held, reading 2 more fits and 3 fails.
    if (static_cast<std::size_t>(n) > max_bytes - out.size()) return fail(ReadFailure::too_large);
    out.append(buf.data(), static_cast<std::size_t>(n));
  }
}

}  // namespace

Result<std::string, ReadFailure> read_file_bounded(const std::string& path, std::size_t max_bytes) {
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return fail(ReadFailure::cannot_open);
  // Blocking reads from here on, so a pipe with a writer is read to its end.
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) < 0) return fail(ReadFailure::failed);
  return read_all(fd.get(), max_bytes);
}

}  // namespace velmo::platform
