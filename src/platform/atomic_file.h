#pragma once
// Writing the program's output files (snapshots, render's outputs) by one rule: where each
// goes is decided by what its path names (output_place.h). A regular file, or a name not
// there yet, is written to a temporary file beside it, opened exclusively, then flushed to
// the disk and checked, given the old file's mode (and owner and group where permitted;
// never a set-user or set-group id bit), and renamed over the name only then: the old file
// stays whole until the new one is. A temporary file is removed on any failure, and by a
// signal that ends the program (temp_files.h).
#include <string>
#include <string_view>
#include <vector>

#include "platform/output_place.h"
#include "platform/result.h"

namespace velmo::platform {

// The outputs of one run, written together: every file to its temporary file first, then
// the descriptors and streams, then every file renamed into place; when anything fails
// none is renamed and no temporary file is left. Two outputs that are one file are
// refused (kBadArguments) before anything is written.
class OutputFiles {
 public:
  // data must stay valid until write() returns.
  void add(std::string path, std::string_view data);
  Result<void, WriteFailure> write() const;

 private:
  struct Output {
    std::string path;
    std::string_view data;
  };
  std::vector<Output> outputs_;
};

// One output, as OutputFiles writes it; fails with the message.
Result<void> write_file_atomically(const std::string& path, std::string_view data);

// The whole of data to fd (writes cut short or interrupted are carried on); false with errno set.
[[nodiscard]] bool write_whole(int fd, std::string_view data);

}  // namespace velmo::platform
