#pragma once
// The help file: a DOS text file in CP437, read line by line.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace velmo::help {

inline constexpr std::string_view kHelpFileName = "velmorat.hlp";
inline constexpr std::size_t kMaxStoredLine = 255;  // longer lines are cut
inline constexpr std::size_t kMaxLine = 100;        // longer lines make the file invalid

inline constexpr std::size_t kMaxFileBytes = std::size_t{4} << 20;  // far beyond any help text

enum class HelpFileProblem {
  missing,   // cannot be opened: "Pole faili"
  unusable,  // opened, but a read failed or it passed kMaxFileBytes: "Vigane fail"
};

class HelpFileReader {
 public:
  // Reads the whole file up to kMaxFileBytes; the rules on its lines are checked later.
  platform::Result<void, HelpFileProblem> open(const std::string& path);
  // The next line without its end (CR, or CR LF), cut to kMaxStoredLine; false at the end
  // of the file or after a read failure.
  bool read_line(std::string& line);
  // Nothing is left to read: the physical end or a Ctrl-Z.
  bool at_end() const { return pos_ >= text_.size(); }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

// A header line starts a page; the rest of it is the page's title.
inline bool is_header(std::string_view line) { return !line.empty() && line.front() == '#'; }

}  // namespace velmo::help
