#include "help/help_file.h"

#include <fstream>
#include <iterator>

namespace velmo::help {
namespace {

constexpr std::size_t kMaxFileBytes = 4u << 20;  // far beyond any help text
constexpr char kEndOfFile = '\x1a';

}  // namespace

bool HelpFileReader::open(const std::string& path) {
  text_.clear();
  pos_ = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad() || text_.size() > kMaxFileBytes) {
    text_.clear();
    return false;
  }
  if (const std::size_t z = text_.find(kEndOfFile); z != std::string::npos) text_.resize(z);
  return true;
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
