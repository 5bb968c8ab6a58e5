#pragma once
// Key and mouse codes by name, and the one wait for a key or a click that the screens share.
#include <cstdint>
#include <optional>
#include <span>

namespace velmo::platform {

class Console;

// Key codes as the console reads them.
namespace key {
inline constexpr std::uint8_t extended = 0;  // an extended key: its scan code follows
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t tab = 9;
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t esc = 27;
inline constexpr std::uint8_t space = 32;
// Control keys: Ctrl+letter is letter - 'A' + 1.
constexpr std::uint8_t ctrl(char letter) { return static_cast<std::uint8_t>(letter - 'A' + 1); }
// What a menu reports as its key for the right button.
inline constexpr int menu_right_click = 238;
}  // namespace key

// Mouse key words.
inline constexpr std::uint16_t kMouseLeft = 0xEF00;
inline constexpr std::uint16_t kMouseRight = 0xEE00;
inline constexpr std::uint16_t kMouseBoth = 0xED00;

// Scan codes of extended keys (read as key::extended, then the scan code).
namespace scan {
inline constexpr std::uint8_t f1 = 59, f10 = 68, home = 71, up = 72, pgup = 73, left = 75, right = 77, end = 79,
                              down = 80, pgdn = 81, ins = 82, del = 83;
}

// What becomes of an extended key in a wait.
enum class ExtendedKey {
  dropped,     // its 0 and its scan code are read and dropped, with a click of the same poll
  two_keys,    // its 0 is read as a key; the scan code is the next key
  read_whole,  // its 0 and its scan code are read together and returned
};

// The choices in which the screens' waits differ.
struct KeyWait {
  std::optional<std::uint8_t> left_click = key::enter;  // the key a left click stands for; none: ignored
  std::optional<std::uint8_t> right_click = key::esc;
  ExtendedKey extended = ExtendedKey::dropped;
  std::span<const std::uint8_t> accepted = {};  // the keys that end the wait; empty: every key
};

struct KeyPress {
  std::uint8_t key = 0;        // the key, or the key the click stands for
  std::uint8_t scan_code = 0;  // with ExtendedKey::read_whole, after a key of 0
  bool click = false;          // it came from a mouse button
  bool operator==(const KeyPress&) const = default;
};

// Polls the mouse, then the keyboard, until a click or a key ends the wait. A key read
// in the same poll as a click replaces it; the both-buttons word stands for nothing.
KeyPress next_key_or_click(Console& console, const KeyWait& wait);

}  // namespace velmo::platform
