#pragma once
// Script tokens of the headless device: keys, typed text, mouse clicks and snapshots.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct ScriptParse {
  std::vector<ScriptToken> tokens;
  std::string error;  // empty on success; names the offending text otherwise
  bool ok() const { return error.empty(); }
};

ScriptParse parse_script(std::string_view utf8);

}  // namespace velmo::platform
