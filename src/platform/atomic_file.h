#pragma once
// Writing a file whole or not at all.
#include <cstdio>
#include <string>
#include <string_view>

namespace velmo::platform {

// A regular file (or a new one) is written to a temporary file in the same folder and renamed
// over the path only after every write, the flush and the close succeeded; on failure the
// temporary file is removed and the old file, if any, is left as it was. A symbolic link keeps
// pointing where it did: the regular file it leads to is the one replaced, or created when
// the link names a file not there yet in a folder that is. Anything else (a
// device, a FIFO, whatever lies under /dev or /proc, such as /dev/stdout) is written in place,
// never created or replaced, with the same checks.
class AtomicFile {
 public:
  AtomicFile() = default;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();

  bool open(const std::string& path, std::string& error);
  std::FILE* stream() const { return file_; }
  // Flushes, closes and renames; false with a message in error when any step failed.
  bool commit(std::string& error);

 private:
  void discard();

  std::FILE* file_ = nullptr;
  std::string path_;       // the file as asked for, symbolic links resolved
  std::string temp_path_;  // empty when writing in place
};

// The whole of data into path by an AtomicFile.
bool write_file_atomically(const std::string& path, std::string_view data, std::string& error);

}  // namespace velmo::platform
