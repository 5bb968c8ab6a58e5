/*
 * Works out where output to a given name would end up, without creating or changing a file.
 * find_output_place follows symbolic links by hand, one per round, until the name proves to be one
 * of the process's own descriptors, a regular file, a free name or some other stream such as a
 * device. Helpers then build the place and, for regular files and free names, an identity text
 * that is equal when two spellings lead to the same target. Failures carry an exit status and a
 * message with the name as it was asked for, not the link target reached.
 */
#include "platform/output_place.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/exit_status.h"

namespace velmo::platform {
namespace {

namespace fs = std::filesystem;

// As many links in a row as the kernel follows.
constexpr int kMaxLinks = 40;

Failure<WriteFailure> failed(const std::string& asked, int err) {
  // These errors mean the name itself is unusable and count as bad arguments; others, such as
  // EACCES or ELOOP, count as a failed write.
  const bool no_such_file = err == ENOENT || err == ENOTDIR || err == EISDIR || err == ENAMETOOLONG;
  return fail(WriteFailure{no_such_file ? exit_status::kBadArguments : exit_status::kWriteFailed,
                           "cannot write " + asked + ": " + std::strerror(err)});
}

// Inode numbers repeat across file systems, so the device number is needed too. Hard links to one
// file share an identity.
std::string inode_identity(const struct stat& st) {
  return "inode " + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

// The descriptor a name of the program's own descriptors stands for.
std::optional<int> descriptor_named(const std::string& path) {
  // Tidies the spelling without touching the disk, so "/dev//fd/3" also matches.
  const std::string p = fs::path(path).lexically_normal().string();
  if (p == "/dev/stdin") return 0;
  if (p == "/dev/stdout") return 1;
  if (p == "/dev/stderr") return 2;
  const std::string own_proc = "/proc/" + std::to_string(::getpid()) + "/fd/";
  for (const std::string_view folder : {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
                                        std::string_view("/proc/thread-self/fd/"), std::string_view(own_proc)}) {
    if (p.size() <= folder.size() || p.compare(0, folder.size(), folder) != 0) continue;
    const char* first = p.data() + folder.size();
    const char* last = p.data() + p.size();
    int fd = -1;
    const auto [end, ec] = std::from_chars(first, last, fd);
    // The whole remainder must be a number: "/dev/fd/3" gives 3, while "3x" and an overflowing
    // number are rejected. from_chars accepts a minus sign, hence the separate test.
    if (ec == std::errc() && end == last && *first != '-') return fd;
  }
  return std::nullopt;
}

std::string folder_of(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  // A bare "out.txt" has an empty parent, which stands for the current folder.
  return folder.empty() ? "." : folder.string();
}

// The kernel's protected-symlinks rule: in a sticky folder that everyone may write, a link
// is followed only when it belongs to the follower or to the folder's owner.
bool may_follow(const struct stat& link, const struct stat& folder) {
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

Result<OutputPlace, WriteFailure> descriptor_place(const std::string& asked, int fd) {
  const int flags = ::fcntl(fd, F_GETFL);
  // A closed descriptor fails F_GETFL and is reported like a read-only one. The access mode is a
  // field, not single bits, so it is masked before comparing.
  if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) return failed(asked, EBADF);
  OutputPlace place;
  place.kind = OutputPlace::Kind::descriptor;
  place.fd = fd;
  struct stat st {};
  // This is the same form existing_file_place uses, so standard output redirected to a file
  // matches that file's name. Terminals and pipes get no identity here.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) place.identity = inode_identity(st);
  return place;
}

Result<OutputPlace, WriteFailure> existing_file_place(const std::string& asked, const std::string& path) {
  // Opened and closed unchanged: refused as a shell's `>` would be refused.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  // Without O_CREAT or O_TRUNC the open leaves the contents alone. If the name has become a link
  // or a pipe since the lstat, O_NOFOLLOW refuses the link and O_NONBLOCK avoids waiting for a
  // reader.
  if (fd < 0) return failed(asked, errno);
  struct stat st {};
  const int r = ::fstat(fd, &st);
  // Kept before close, which may overwrite errno.
  const int err = errno;
  ::close(fd);
  if (r != 0) return failed(asked, err);
  OutputPlace place;
  place.path = path;
  place.existing = st;
  place.identity = inode_identity(st);
  return place;
}

Result<OutputPlace, WriteFailure> new_file_place(const std::string& asked, const std::string& path) {
  const fs::path name = fs::path(path).filename();
  // A name such as "out/" has an empty last part and cannot become a file.
  if (name.empty() || name == "." || name == "..") return failed(asked, ENOENT);
  // Also fails when the folder does not exist; the buffer it allocates must be freed.
  char* real = ::realpath(folder_of(path).c_str(), nullptr);
  if (!real) return failed(asked, errno);
  const std::string folder(real);
  std::free(real);
  OutputPlace place;
  place.path = path;
  // There is no inode yet, so the resolved folder stands in: from /srv, "x.txt" and "../srv/x.txt"
  // both give "path /srv/x.txt".
  place.identity = "path " + (fs::path(folder) / name).string();
  return place;
}

}  // namespace

Result<OutputPlace, WriteFailure> find_output_place(const std::string& asked) {
  std::string path = asked;
  for (int links = 0;; ++links) {
    // Tested before lstat and again for each link target, because /dev/stdout is itself usually a
    // link and following it would lose the open descriptor.
    if (const std::optional<int> fd = descriptor_named(path)) return descriptor_place(asked, *fd);
    struct stat st {};
    // lstat reports on the link itself. ENOENT after following a link means a dangling link, whose
    // target becomes the new file.
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? new_file_place(asked, path) : failed(asked, errno);
    if (S_ISREG(st.st_mode)) return existing_file_place(asked, path);
    if (S_ISDIR(st.st_mode)) return failed(asked, EISDIR);
    if (!S_ISLNK(st.st_mode)) {
      OutputPlace place;
      place.kind = OutputPlace::Kind::stream;
      place.path = path;
      return place;
    }
    // Forty links are followed; a forty-first gives ELOOP.
    if (links == kMaxLinks) return failed(asked, ELOOP);
    const std::string folder = folder_of(path);
    struct stat folder_st {};
    if (::stat(folder.c_str(), &folder_st) != 0) return failed(asked, errno);
    // readlink is not subject to the kernel's rule, so it has to be applied here before the target
    // is used.
    if (!may_follow(st, folder_st))
      return fail(WriteFailure{exit_status::kWriteFailed, "cannot write " + asked + ": " + path +
                                                              " is another user's link in the shared folder " + folder +
                                                              "; it is not followed"});
    // Some links, as in /proc, report size 0, so PATH_MAX serves instead. The extra byte reveals
    // truncation: for size 7 the buffer holds 8, and a result of 8 may have been cut.
    std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1);
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return failed(asked, errno);
    if (static_cast<std::size_t>(n) >= target.size()) return failed(asked, ENAMETOOLONG);
    const fs::path next(std::string(target.data(), static_cast<std::size_t>(n)));
    // A relative target counts from the link's folder: "out/latest" pointing to "run1.log" becomes
    // "out/run1.log".
    path = next.is_absolute() ? next.string() : (fs::path(folder) / next).string();
  }
}

}  // namespace velmo::platform
