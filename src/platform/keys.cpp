/*
 * Polls the console until a key or a mapped click passes the wait's filter. Clicks are turned into
 * key codes first, so one accepted list judges both.
 */
#include "platform/keys.h"

#include <algorithm>

#include "platform/console.h"

namespace velmo::platform {

KeyPress next_key_or_click(Console& console, const KeyWait& wait) {
  const auto ends_wait = [&](std::uint8_t k) {
    return wait.accepted.empty() || std::find(wait.accepted.begin(), wait.accepted.end(), k) != wait.accepted.end();
  };
  for (;;) {
    std::optional<KeyPress> got;
    if (console.mouse_event_pending()) {
      const std::uint16_t word = console.read_mouse_event();
      if (word == kMouseLeft && wait.left_click) got = KeyPress{*wait.left_click, 0, true};
      if (word == kMouseRight && wait.right_click) got = KeyPress{*wait.right_click, 0, true};
    }
    // A key waiting in the same pass takes the place of the click just read.
    if (console.key_pressed()) {
      got = KeyPress{console.read_key(), 0, false};
      if (got->key == key::extended) {
        if (wait.extended == ExtendedKey::dropped) {
          // Takes the scan code too, or it would be read next as an ordinary key.
          if (console.key_pressed()) console.read_key();
          got.reset();
        } else if (wait.extended == ExtendedKey::read_whole) {
          got->scan_code = console.read_key();
        }
      }
    }
    if (got && ends_wait(got->key)) return *got;
  }
}

}  // namespace velmo::platform
