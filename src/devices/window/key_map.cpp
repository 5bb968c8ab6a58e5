/*
 * Turns SDL key-down events and typed text into the program's key codes, in two separate paths.
 * map_key_down handles keys that do not type a character, window commands and Ctrl+letter, while
 * map_text_input converts typed UTF-8 to CP437 bytes. A plain printable key yields an empty action
 * in the first path, so its character has to come through the second. Neither path keeps state
 * between calls.
 */
#include "devices/window/key_map.h"

#include <SDL.h>

#include "platform/cp437.h"
#include "platform/input.h"

namespace velmo::platform::window {
namespace {

KeyAction code(std::uint8_t c) { return {KeyAction::Kind::code, c}; }
KeyAction extended(std::uint8_t s) { return {KeyAction::Kind::extended, s}; }

// Keypad keys without num lock act as the navigation keys printed on them.
KeyAction keypad_navigation(std::int32_t k) {
  switch (k) {
    case SDLK_KP_8:
      return extended(scan::up);
    case SDLK_KP_2:
      return extended(scan::down);
    case SDLK_KP_4:
      return extended(scan::left);
    case SDLK_KP_6:
      return extended(scan::right);
    case SDLK_KP_7:
      return extended(scan::home);
    case SDLK_KP_1:
      return extended(scan::end);
    case SDLK_KP_9:
      return extended(scan::pgup);
    case SDLK_KP_3:
      return extended(scan::pgdn);
    case SDLK_KP_0:
      return extended(scan::ins);
    case SDLK_KP_PERIOD:
      return extended(scan::del);
    // Keypad 5 ends here, and so does any unmatched non-keypad key, since the caller passes on
    // whatever is left over.
    default:
      return {};
  }
}

}  // namespace

KeyAction map_key_down(std::int32_t k, std::uint16_t mods) {
  const bool alt = (mods & KMOD_ALT) != 0;
  const bool ctrl = (mods & KMOD_CTRL) != 0;
  if (k == SDLK_F11) return {KeyAction::Kind::toggle_fullscreen, 0};
  if (k == SDLK_F12) return {KeyAction::Kind::screenshot, 0};
  // Tested before the switch, which ignores Alt and would return the plain Enter code.
  if ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && alt) return {KeyAction::Kind::toggle_fullscreen, 0};
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return code(key::enter);
    case SDLK_ESCAPE:
      return code(key::esc);
    case SDLK_BACKSPACE:
      return code(key::backspace);
    case SDLK_TAB:
      return code(key::tab);
    case SDLK_UP:
      return extended(scan::up);
    case SDLK_DOWN:
      return extended(scan::down);
    case SDLK_LEFT:
      return extended(scan::left);
    case SDLK_RIGHT:
      return extended(scan::right);
    case SDLK_HOME:
      return extended(scan::home);
    case SDLK_END:
      return extended(scan::end);
    case SDLK_PAGEUP:
      return extended(scan::pgup);
    case SDLK_PAGEDOWN:
      return extended(scan::pgdn);
    case SDLK_INSERT:
      return extended(scan::ins);
    case SDLK_DELETE:
      return extended(scan::del);
    default:
      break;
  }
  // Relies on SDL numbering F1 to F10 consecutively: F3 gives scan::f1 + 2.
  if (k >= SDLK_F1 && k <= SDLK_F10) return extended(static_cast<std::uint8_t>(scan::f1 + (k - SDLK_F1)));
  // Ctrl+letter gives 1..26; SDL reports letters by their lower-case key code.
  // Alt with it is AltGr on some layouts, which types a character instead.
  if (ctrl && !alt && k >= SDLK_a && k <= SDLK_z) return code(static_cast<std::uint8_t>(k - SDLK_a + 1));
  // With num lock on, keypad digits give an empty action here and arrive as text instead.
  if (!(mods & KMOD_NUM)) return keypad_navigation(k);
  return {};
}

std::vector<std::uint8_t> map_text_input(std::string_view utf8) {
  std::vector<std::uint8_t> out;
  std::size_t pos = 0;
  // next_utf8 moves pos forward. Characters without a CP437 byte are dropped, so the result may
  // hold fewer codes than characters typed, or none.
  while (pos < utf8.size()) {
    // unicode_to_cp437 gives no byte for control characters.
    if (const auto b = unicode_to_cp437(next_utf8(utf8, pos))) out.push_back(*b);
  }
  return out;
}

}  // namespace velmo::platform::window
