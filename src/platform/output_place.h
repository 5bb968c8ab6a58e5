#pragma once
// Where a file the program writes goes, decided by what its path names:
// - one of the program's own descriptors (/dev/stdout, /dev/stderr, /dev/fd/N,
//   /proc/self/fd/N) is written as it stands, so `>>` appends and `>` has truncated;
// - an existing device, FIFO or socket is opened and written, as a shell's `>` would;
// - a regular file, or a name not there yet, is replaced: see atomic_file.h. A file the
//   user may not write is refused, as a shell refuses it.
// A symbolic link is followed only where the kernel's protected-symlinks rule would follow
// it: in a sticky folder that everyone may write, only a link of the user's own or of the
// folder's owner. The file replaced is the one the links lead to, so the links stay.
#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/exit_status.h"
#include "platform/result.h"

namespace velmo::platform {

struct OutputPlace {
  enum class Kind { descriptor, stream, file };
  Kind kind = Kind::file;
  int fd = -1;                          // descriptor
  std::string path;                     // stream: what to open; file: the file replaced or created, links followed
  std::optional<struct stat> existing;  // file: the file replaced, when there is one
  // Equal for two places that are one file (a regular file, or a name not there yet);
  // empty for streams and descriptors that are not regular files.
  std::string identity;
};

// Why a path cannot be written, and the exit status that says so.
// Why an output cannot be written, and the exit status that says so.
struct WriteFailure {
  int status = exit_status::kWriteFailed;  // kBadArguments for a name that cannot be a file
                                           // (its folder is missing, it is a folder)
  std::string message;                     // "cannot write PATH: why"
};

// Looks at path without changing anything (an existing regular file is opened for writing
// and closed, to learn whether the user may write it).
Result<OutputPlace, WriteFailure> find_output_place(const std::string& path);

}  // namespace velmo::platform
