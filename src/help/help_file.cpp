/*
 * Loads the help text whole at open, then hands it out line by line from a moving position, so
 * reading lines needs no further disk access.
 */
#include "help/help_file.h"

#include <algorithm>

#include "platform/file_read.h"

namespace velmo::help {
namespace {

constexpr char kEndOfFile = '\x1a';

}  // namespace

platform::Result<void, HelpFileProblem> HelpFileReader::open(const std::string& path) {
  pos_ = 0;
  text_.clear();
  auto read = platform::read_file_bounded(path, kMaxFileBytes);
  if (!read)
    return platform::fail(read.error() == platform::ReadFailure::cannot_open ? HelpFileProblem::missing
                                                                             : HelpFileProblem::unusable);
  text_ = std::move(read).value();
  // Cutting at the first Ctrl-Z lets at_end() compare sizes only.
  if (const std::size_t z = text_.find(kEndOfFile); z != std::string::npos) text_.resize(z);
  return {};
}

bool HelpFileReader::read_line(std::string& line) {
  line.clear();
  if (at_end()) return false;
  std::size_t end = text_.find('\r', pos_);
  if (end == std::string::npos) end = text_.size();
  // Only the stored copy is cut: pos_ still passes the whole line, so 300 characters yield 255 and
  // the next call starts on the following line.
  line.assign(text_, pos_, std::min(end - pos_, kMaxStoredLine));
  pos_ = end;
  if (pos_ < text_.size()) {
    ++pos_;  // the CR
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }
  return true;
}

}  // namespace velmo::help
