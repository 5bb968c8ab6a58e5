#pragma once
// Bytes from the terminal to the kit's key codes and mouse buttons. Pure: the
// clock comes in as a number, so a lone Esc and a cut sequence can be tested.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devices/pointer/mouse_chord.h"

namespace velmo::platform::terminal {

enum class MouseButton { left, right };

struct TermInput {
  enum class Kind { key, extended, mouse };
  Kind kind = Kind::key;
  std::uint8_t code = 0;  // key code, or the scan code of an extended key
  MouseButton button = MouseButton::left;
  bool pressed = false;     // mouse: press or release
  int column = 0, row = 0;  // mouse: terminal cell, from 1
  bool operator==(const TermInput&) const = default;
};

class KeyDecoder {
 public:
  // An Esc with nothing after it for this long is the Esc key, and a sequence
  // cut off this long ago is given up.
  static constexpr std::uint64_t kEscTimeoutMs = 40;

  // Decodes bytes read at now_ms, appending what they complete to out. Bytes
  // that may start a longer sequence are held for the next call.
  void feed(std::string_view bytes, std::uint64_t now_ms, std::vector<TermInput>& out);
  // Settles held bytes whose time is up: a lone Esc becomes the Esc key, the
  // start of a cut escape sequence becomes Esc and its characters, a cut UTF-8
  // character is dropped.
  void expire(std::uint64_t now_ms, std::vector<TermInput>& out);
  // When held bytes will be settled; nullopt when none are held.
  std::optional<std::uint64_t> deadline_ms() const;

 private:
  void decode(std::vector<TermInput>& out, bool at_timeout);

  std::string held_;
  std::uint64_t last_byte_ms_ = 0;
};

// Buttons pressed together are one click, reported when the last of them is
// released: left, right, or both (0xED00), at the place of the first press
// (pointer/mouse_chord.h, as in the window and the page).
class ClickChord {
 public:
  struct Click {
    std::uint16_t word = 0;
    int column = 0, row = 0;
  };
  std::optional<Click> handle(const TermInput& mouse);

 private:
  pointer::MouseChord chord_;
  int column_ = 0, row_ = 0;
};

}  // namespace velmo::platform::terminal
