/*
 * Tracks which buttons are down and which have taken part in the current click, so that the final
 * release can name them all.
 */
#include "devices/pointer/mouse_chord.h"

#include "platform/input.h"

namespace velmo::platform::pointer {

bool MouseChord::press(Button b) {
  const bool starts = !left_down_ && !right_down_;
  // Cleared only when a new click starts, so a button released early still counts: left down,
  // right down, left up, right up gives kMouseBoth.
  if (starts) left_in_click_ = right_in_click_ = false;
  (b == Button::left ? left_down_ : right_down_) = true;
  (b == Button::left ? left_in_click_ : right_in_click_) = true;
  return starts;
}

std::optional<std::uint16_t> MouseChord::release(Button b) {
  bool& down = b == Button::left ? left_down_ : right_down_;
  if (!down) return std::nullopt;  // pressed before the window saw it
  down = false;
  // The click goes on while either button is held, even if the other is pressed again.
  if (left_down_ || right_down_) return std::nullopt;
  if (left_in_click_ && right_in_click_) return kMouseBoth;
  return left_in_click_ ? kMouseLeft : kMouseRight;
}

}  // namespace velmo::platform::pointer
