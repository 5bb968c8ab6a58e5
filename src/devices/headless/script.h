#pragma once
// Script tokens of the headless device: keys, typed text, mouse clicks and snapshots.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace velmo::platform {

// Every pointer position of a click lies below these, in cells or in pixels.
inline constexpr int kLargestScreenWidth = 720;
inline constexpr int kLargestScreenHeight = 480;

struct ScriptToken {
  enum class Kind { keys, click, text_snapshot, attr_snapshot, png_snapshot };
  Kind kind = Kind::keys;
  std::vector<std::uint8_t> keys;  // key codes in order (an extended key as 0 and its scan code)
  std::uint16_t mouse_word = 0;
  std::optional<std::pair<int, int>> at;  // pointer position: text cells from 1,1 or pixels from 0,0
  std::string path;
  std::string source;  // the token as written, for messages
};

// The tokens of a script, or the message that names the offending text.
Result<std::vector<ScriptToken>> parse_script(std::string_view utf8);

// The token that starts at or after at in utf8 (after white space and comments), with at
// moved past it; nothing at the end; fails at a bad token with the message.
Result<std::optional<ScriptToken>> read_script_token(std::string_view utf8, std::size_t& at);

// A script read one token at a time as it runs, so that memory stays that of its text:
// the whole is checked first (error), then next() hands out the tokens in order.
class ScriptReader {
 public:
  explicit ScriptReader(std::string utf8);
  const std::string& error() const { return error_; }  // empty when every token is good
  bool ok() const { return error_.empty(); }
  // The next token; false at the end (or for a script that is not ok).
  bool next(ScriptToken& token);
  bool at_end() const;

 private:
  std::string text_;
  std::size_t at_ = 0;
  std::string error_;
};

}  // namespace velmo::platform
