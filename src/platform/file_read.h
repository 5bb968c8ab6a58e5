#pragma once
// Reading a whole file with a size bound, every failure reported as a result.
#include <cstddef>
#include <string>

#include "platform/result.h"

namespace velmo::platform {

enum class ReadFailure {
  cannot_open,  // missing, or no permission
  failed,       // opened, but a read failed (a directory, an I/O error)
  too_large,    // more than the bound
};

// The whole file at path, of at most max_bytes. A FIFO without a writer reads as empty
// instead of blocking at the open.
Result<std::string, ReadFailure> read_file_bounded(const std::string& path, std::size_t max_bytes);

}  // namespace velmo::platform
