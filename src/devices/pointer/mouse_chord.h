#pragma once
// Mouse buttons to the kit's key words. Buttons pressed together are one click,
// reported when the last of them is released: left, right, or both (0xED00).
// Reporting at the press would hand the program a lone left click before the
// right button of a two-button click went down.
#include <cstdint>
#include <optional>

namespace velmo::platform::pointer {

enum class Button { left, right };

class MouseChord {
 public:
  // True when this press starts a click (no button was down).
  bool press(Button b);
  // The click's key word once every button of it is up.
  std::optional<std::uint16_t> release(Button b);

 private:
  bool left_down_ = false, right_down_ = false;
  bool left_in_click_ = false, right_in_click_ = false;
};

}  // namespace velmo::platform::pointer
