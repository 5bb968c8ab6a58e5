#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace velmo::platform {
namespace {

std::string failure(const std::string& path, int err) { return "cannot write " + path + ": " + std::strerror(err); }

// A fresh file beside path, created with the usual permissions (umask applied).
int create_temp(const std::string& path, std::string& temp_path) {
  static unsigned counter = 0;
  const std::filesystem::path p(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name =
        "." + p.filename().string() + "." + std::to_string(::getpid()) + "." + std::to_string(counter++) + ".tmp";
    temp_path = (p.parent_path() / name).string();
    const int fd = ::open(temp_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::discard() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (!temp_path_.empty()) ::unlink(temp_path_.c_str());
  temp_path_.clear();
}

namespace {

// Files under /dev and /proc (/dev/stdout, /dev/full, /proc/self/fd/1) stand for something
// else: they are written where they are, never replaced.
bool is_special(const std::string& path) { return path.rfind("/dev/", 0) == 0 || path.rfind("/proc/", 0) == 0; }

// The file a link names when that file does not exist yet but its folder does (so writing
// creates it, as a shell's redirection would); empty otherwise.
std::string new_file_a_link_names(const std::string& link) {
  std::error_code ec;
  std::filesystem::path target = std::filesystem::read_symlink(link, ec);
  if (ec) return {};
  if (target.is_relative()) target = std::filesystem::path(link).parent_path() / target;
  struct stat st {};
  if (::lstat(target.c_str(), &st) == 0 || errno != ENOENT) return {};
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  char* real = ::realpath(folder.c_str(), nullptr);
  if (!real) return {};
  const std::string resolved = (std::filesystem::path(real) / target.filename()).string();
  std::free(real);
  return is_special(resolved) ? std::string() : resolved;
}

// The regular file to replace: path itself, or the file a symbolic link leads to (so the link
// stays); empty when path names anything else and is to be written in place.
std::string file_to_replace(const std::string& path) {
  if (is_special(path)) return {};
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? path : std::string();
  if (S_ISREG(st.st_mode)) return path;
  if (!S_ISLNK(st.st_mode)) return {};
  char* real = ::realpath(path.c_str(), nullptr);
  if (!real) return errno == ENOENT ? new_file_a_link_names(path) : std::string();
  std::string target(real);
  std::free(real);
  if (is_special(target) || ::lstat(target.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  return target;
}

}  // namespace

bool AtomicFile::open(const std::string& path, std::string& error) {
  discard();
  path_ = file_to_replace(path);
  const bool in_place = path_.empty();
  if (in_place) path_ = path;
  const int fd = in_place ? ::open(path_.c_str(), O_WRONLY | O_CLOEXEC) : create_temp(path_, temp_path_);
  if (fd < 0) {
    error = failure(path, errno);
    temp_path_.clear();
    return false;
  }
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    error = failure(path, errno);
    ::close(fd);
    discard();
    return false;
  }
  return true;
}

bool AtomicFile::commit(std::string& error) {
  if (!file_) {
    error = "cannot write " + path_;
    return false;
  }
  const bool written = std::fflush(file_) == 0 && !std::ferror(file_);
  const int write_errno = errno;
  const bool closed = std::fclose(file_) == 0;
  const int close_errno = errno;
  file_ = nullptr;
  if (!written || !closed) {
    error = failure(path_, !written ? write_errno : close_errno);
    discard();
    return false;
  }
  if (!temp_path_.empty() && ::rename(temp_path_.c_str(), path_.c_str()) != 0) {
    error = failure(path_, errno);
    discard();
    return false;
  }
  temp_path_.clear();
  return true;
}

bool write_file_atomically(const std::string& path, std::string_view data, std::string& error) {
  AtomicFile file;
  if (!file.open(path, error)) return false;
  if (std::fwrite(data.data(), 1, data.size(), file.stream()) != data.size()) {
    error = failure(path, errno);
    return false;
  }
  return file.commit(error);
}

}  // namespace velmo::platform
