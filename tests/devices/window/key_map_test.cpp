/*
 * Exercises the two halves of keyboard input in the window. map_key_down turns an SDL key code and
 * modifier bits into one KeyAction, and map_text_input turns UTF-8 text into CP437 bytes. A
 * printable key gives no action on key down because its character arrives as text, and control
 * characters are dropped from text because their keys were already handled. If both halves
 * answered for one key, it would be typed twice.
 */
#include "devices/window/key_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input.h"

namespace velmo::platform::window {
namespace {

using Kind = KeyAction::Kind;

KeyAction code(std::uint8_t c) { return {Kind::code, c}; }
// The action holds the scan code without a leading 0. Only the kind tells Up, scan code 72, from
// the character 'H', which is also 72.
KeyAction extended(std::uint8_t s) { return {Kind::extended, s}; }
constexpr KeyAction kFullscreen{Kind::toggle_fullscreen, 0};
// The default action stands for a key press that gives nothing.
constexpr KeyAction kNone{};

TEST(WindowKeyMap, KeysGiveTheKitsCodes) {
  struct Case {
    SDL_Keycode key;
    std::uint16_t mods;
    KeyAction want;
  } cases[] = {
      {SDLK_RETURN, KMOD_NONE, code(13)},
      {SDLK_KP_ENTER, KMOD_NONE, code(13)},
      {SDLK_ESCAPE, KMOD_NONE, code(27)},
      {SDLK_BACKSPACE, KMOD_NONE, code(8)},
      {SDLK_TAB, KMOD_NONE, code(9)},
      {SDLK_UP, KMOD_NONE, extended(72)},
      {SDLK_DOWN, KMOD_NONE, extended(80)},
      {SDLK_LEFT, KMOD_NONE, extended(75)},
      {SDLK_RIGHT, KMOD_NONE, extended(77)},
      {SDLK_HOME, KMOD_NONE, extended(71)},
      {SDLK_END, KMOD_NONE, extended(79)},
      {SDLK_PAGEUP, KMOD_NONE, extended(73)},
      {SDLK_PAGEDOWN, KMOD_NONE, extended(81)},
      {SDLK_INSERT, KMOD_NONE, extended(82)},
      {SDLK_DELETE, KMOD_NONE, extended(83)},
      {SDLK_F1, KMOD_NONE, extended(59)},
      {SDLK_F5, KMOD_NONE, extended(63)},
      {SDLK_F10, KMOD_NONE, extended(68)},
      // Shift and num lock do not change the navigation keys.
      {SDLK_DOWN, KMOD_LSHIFT | KMOD_NUM, extended(80)},
  };
  for (const Case& c : cases) EXPECT_EQ(map_key_down(c.key, c.mods), c.want) << SDL_GetKeyName(c.key);
}

TEST(WindowKeyMap, CtrlLettersAreOneToTwentySix) {
  EXPECT_EQ(map_key_down(SDLK_a, KMOD_LCTRL), code(1));
  EXPECT_EQ(map_key_down(SDLK_q, KMOD_RCTRL), code(17));
  // Caps lock does not disturb the match, and z, the 26th letter, gives the last code of the
  // range.
  EXPECT_EQ(map_key_down(SDLK_z, KMOD_LCTRL | KMOD_CAPS), code(26));
  // Ctrl+Alt is AltGr on many layouts: its character comes as text input.
  EXPECT_EQ(map_key_down(SDLK_q, KMOD_LCTRL | KMOD_RALT), kNone);
  // Digits have no control code, so Ctrl with 1 gives nothing.
  EXPECT_EQ(map_key_down(SDLK_1, KMOD_LCTRL), kNone);
}

// Num lock is held in the loop so that keypad 5 counts as a digit key. Shift alone must not turn a
// letter into an action either, since the capital also arrives as text.
TEST(WindowKeyMap, PrintableKeysWaitForTheirTextInput) {
  for (SDL_Keycode k : {SDLK_a, SDLK_SPACE, SDLK_5, SDLK_PERIOD, SDLK_KP_5})
    EXPECT_EQ(map_key_down(k, KMOD_NUM), kNone) << SDL_GetKeyName(k);
  EXPECT_EQ(map_key_down(SDLK_a, KMOD_LSHIFT), kNone);
}

// Without num lock no digit is typed, so the key down must give the navigation code itself: 8 is
// Up, 3 is Page Down and the period is Delete. Keypad 5 has no navigation meaning and stays
// silent.
TEST(WindowKeyMap, KeypadWithoutNumLockActsAsTheNavigationKeys) {
  EXPECT_EQ(map_key_down(SDLK_KP_8, KMOD_NONE), extended(72));
  EXPECT_EQ(map_key_down(SDLK_KP_3, KMOD_NONE), extended(81));
  EXPECT_EQ(map_key_down(SDLK_KP_PERIOD, KMOD_NONE), extended(83));
  EXPECT_EQ(map_key_down(SDLK_KP_5, KMOD_NONE), kNone);
  EXPECT_EQ(map_key_down(SDLK_KP_8, KMOD_NUM), kNone);  // the digit comes as text
}

// Alt with Enter has to be recognised ahead of the plain Enter rule, which would otherwise send 13
// to the program. Either Alt key and either Enter key count, while Ctrl leaves Enter as 13.
TEST(WindowKeyMap, F11AndAltEnterToggleFullscreenAndReachNoScreen) {
  EXPECT_EQ(map_key_down(SDLK_F11, KMOD_NONE), kFullscreen);
  EXPECT_EQ(map_key_down(SDLK_RETURN, KMOD_LALT), kFullscreen);
  EXPECT_EQ(map_key_down(SDLK_RETURN, KMOD_RALT), kFullscreen);
  EXPECT_EQ(map_key_down(SDLK_KP_ENTER, KMOD_LALT), kFullscreen);
  EXPECT_EQ(map_key_down(SDLK_RETURN, KMOD_LCTRL), code(13));
}

TEST(WindowKeyMap, F12TakesAScreenshotAndReachesNoScreen) {
  // The value is 0 because the kind alone says what to do.
  const KeyAction shot{Kind::screenshot, 0};
  EXPECT_EQ(map_key_down(SDLK_F12, KMOD_NONE), shot);
  EXPECT_EQ(map_key_down(SDLK_F12, KMOD_LSHIFT), shot);
  EXPECT_EQ(map_key_down(SDLK_F10, KMOD_NONE), extended(68));  // F10 is still the program's
}

TEST(WindowKeyMap, TextInputBecomesCp437) {
  using Bytes = std::vector<std::uint8_t>;
  // Each of these characters is two bytes in UTF-8 and must shrink to one, so ten bytes in give
  // five out.
  EXPECT_EQ(map_text_input("õäöü°"), (Bytes{0x93, 0x84, 0x94, 0x81, 0xF8}));
  EXPECT_EQ(map_text_input("ÕÄÖÜ"), (Bytes{0x93, 0x8E, 0x99, 0x9A}));
  EXPECT_EQ(map_text_input(" +58'"), (Bytes{' ', '+', '5', '8', '\''}));
}

TEST(WindowKeyMap, TextWithoutACp437ByteIsDropped) {
  using Bytes = std::vector<std::uint8_t>;
  // The euro sign is three UTF-8 bytes and is dropped as a whole, while the letters on both sides
  // of it are kept.
  EXPECT_EQ(map_text_input("a€b"), (Bytes{'a', 'b'}));
  EXPECT_EQ(map_text_input("\r\t\x1b\x7f"), Bytes{});  // keys handled as key presses
  // 0xC3 announces a second byte that is not there, so decoding has to stop at the end of the
  // text.
  EXPECT_EQ(map_text_input("\xC3"), Bytes{});          // a truncated sequence
  EXPECT_EQ(map_text_input(""), Bytes{});
}

}  // namespace
}  // namespace velmo::platform::window
