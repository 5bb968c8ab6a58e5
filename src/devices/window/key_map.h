#pragma once
// SDL keyboard events to the kit's key codes. Pure: SDL's key codes and
// modifier bits come in as plain integers, so the mapping is testable alone.
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmo::platform::window {

struct KeyAction {
  enum class Kind { none, code, extended, toggle_fullscreen, screenshot };
  Kind kind = Kind::none;
  std::uint8_t value = 0;  // the key code, or the scan code of an extended key
  bool operator==(const KeyAction&) const = default;
};

// A key press: SDL_Keycode and SDL_Keymod values. Printable keys give none:
// their characters arrive as text input, in the user's layout.
KeyAction map_key_down(std::int32_t sdl_keycode, std::uint16_t sdl_mods);

// Text input (UTF-8) to CP437 key codes; control characters and characters
// without a CP437 byte are dropped.
std::vector<std::uint8_t> map_text_input(std::string_view utf8);

}  // namespace velmo::platform::window
