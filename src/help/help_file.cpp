#include "help/help_file.h"

#include <algorithm>

#include "platform/file_read.h"

namespace velmo::help {
namespace {

constexpr char kEndOfFile = '\x1a';

}  // namespace

HelpFileOpen HelpFileReader::open(const std::string& path) {
  pos_ = 0;
  switch (platform::read_file_bounded(path, kMaxFileBytes, text_)) {
    case platform::FileRead::ok:
      break;
    case platform::FileRead::cannot_open:
      return HelpFileOpen::missing;
    default:
      return HelpFileOpen::unusable;
  }
  if (const std::size_t z = text_.find(kEndOfFile); z != std::string::npos) text_.resize(z);
  return HelpFileOpen::ok;
}

bool HelpFileReader::read_line(std::string& line) {
  line.clear();
  if (at_end()) return false;
  std::size_t end = text_.find('\r', pos_);
  if (end == std::string::npos) end = text_.size();
  line.assign(text_, pos_, std::min(end - pos_, kMaxStoredLine));
  pos_ = end;
  if (pos_ < text_.size()) {
    ++pos_;  // the CR
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  }
  return true;
}

}  // namespace velmo::help
