#pragma once
// Reading a whole file with a size bound, every failure reported as a result.
#include <cstddef>
#include <string>

namespace velmo::platform {

enum class FileRead {
  ok,
  cannot_open,  // missing, or no permission
  failed,       // opened, but a read failed (a directory, an I/O error)
  too_large,    // more than the bound: read only up to it
};

// Reads path into out; on any result but ok, out is empty. A FIFO without a writer reads
// as empty instead of blocking at the open.
FileRead read_file_bounded(const std::string& path, std::size_t max_bytes, std::string& out);

}  // namespace velmo::platform
