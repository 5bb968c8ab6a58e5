#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/output_place.h"
#include "platform/temp_files.h"

namespace velmo::platform {
namespace {

Failure<WriteFailure> failure(const std::string& path, int err) {
  return {{exit_status::kWriteFailed, "cannot write " + path + ": " + std::strerror(err)}};
}

// The data in a new temporary file beside the place, flushed to the disk and closed, with
// the old file's mode, owner and group. Its path, or nothing with errno set (and no file).
std::optional<std::string> write_temporary(const OutputPlace& place, std::string_view data) {
  std::string temp;
  // Private while it is written when it replaces a file; else the usual mode, umask applied.
  const int fd = create_temporary_file(place.path, place.existing ? 0600 : 0666, temp);
  if (fd < 0) return std::nullopt;
  bool ok = write_whole(fd, data);
  if (ok && place.existing) {
    const struct stat& old = *place.existing;
    // The owner first: changing it would clear bits that chmod sets. Where the user may
    // not give the file away, the group alone may still be kept.
    const bool kept =
        ::fchown(fd, old.st_uid, old.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    (void)kept;  // else the new file is the user's own
    ok = ::fchmod(fd, old.st_mode & 01777) == 0;
  }
  ok = ok && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok) return temp;
  remove_temporary_file(temp);
  errno = err;
  return std::nullopt;
}

bool write_stream(const OutputPlace& place, std::string_view data) {
  const int fd = ::open(place.path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = write_whole(fd, data);
  const int err = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok && err) errno = err;
  return ok;
}

}  // namespace

bool write_whole(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void OutputFiles::add(std::string path, std::string_view data) { outputs_.push_back({std::move(path), data}); }

Result<void, WriteFailure> OutputFiles::write() const {
  std::vector<OutputPlace> places;
  for (const Output& o : outputs_) {
    Result<OutputPlace, WriteFailure> place = find_output_place(o.path);
    if (!place) return platform::fail(place.error());
    for (std::size_t i = 0; i < places.size(); ++i)
      if (!place->identity.empty() && place->identity == places[i].identity)
        return platform::fail(
            WriteFailure{exit_status::kBadArguments, outputs_[i].path + " and " + o.path + " name the same file"});
    places.push_back(std::move(*place));
  }

  std::vector<std::string> temps(places.size());
  const auto fail = [&](std::size_t i, int err) {
    for (const std::string& t : temps)
      if (!t.empty()) remove_temporary_file(t);
    return failure(outputs_[i].path, err);
  };
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i].kind != OutputPlace::Kind::file) continue;
    const std::optional<std::string> temp = write_temporary(places[i], outputs_[i].data);
    if (!temp) return fail(i, errno);
    temps[i] = *temp;
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    const OutputPlace& p = places[i];
    if (p.kind == OutputPlace::Kind::descriptor && !write_whole(p.fd, outputs_[i].data)) return fail(i, errno);
    if (p.kind == OutputPlace::Kind::stream && !write_stream(p, outputs_[i].data)) return fail(i, errno);
  }
  // Renamed together: a signal meanwhile waits until all are in place.
  const HeldSignals held;
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (temps[i].empty()) continue;
    if (rename_temporary_file(temps[i], places[i].path) != 0) return fail(i, errno);
    temps[i].clear();
  }
  return {};
}

Result<void> write_file_atomically(const std::string& path, std::string_view data) {
  OutputFiles files;
  files.add(path, data);
  const auto written = files.write();
  if (!written) return platform::fail(written.error().message);
  return {};
}

}  // namespace velmo::platform
