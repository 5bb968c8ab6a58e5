#pragma once
// Keyboard and mouse queues, filled by the devices, read by the program.
#include <cstdint>
#include <deque>

namespace velmo::platform {

// Mouse key words.
inline constexpr std::uint16_t kMouseLeft = 0xEF00;
inline constexpr std::uint16_t kMouseRight = 0xEE00;
inline constexpr std::uint16_t kMouseBoth = 0xED00;

// Scan codes of extended keys (read as 0, then the scan code).
namespace scan {
inline constexpr std::uint8_t f1 = 59, f10 = 68, home = 71, up = 72, pgup = 73, left = 75,
                              right = 77, end = 79, down = 80, pgdn = 81, ins = 82, del = 83;
}

struct MouseEvent {
  std::uint16_t word = 0;
  int column = 1, row = 1;  // text cell under the pointer, from 1
  int x = 0, y = 0;         // graphics pixel under the pointer, from 0
};

class Input {
 public:
  void push_char(std::uint8_t code) { keys_.push_back(code); }
  void push_extended(std::uint8_t scan_code) {
    keys_.push_back(0);
    keys_.push_back(scan_code);
  }
  void push_mouse(const MouseEvent& event) { mouse_.push_back(event); }

  bool key_waiting() const { return !keys_.empty(); }
  bool mouse_waiting() const { return !mouse_.empty(); }
  std::uint8_t pop_key() {
    const std::uint8_t k = keys_.front();
    keys_.pop_front();
    return k;
  }
  MouseEvent pop_mouse() {
    const MouseEvent e = mouse_.front();
    mouse_.pop_front();
    return e;
  }
  void clear() {
    keys_.clear();
    mouse_.clear();
  }

 private:
  std::deque<std::uint8_t> keys_;
  std::deque<MouseEvent> mouse_;
};

}  // namespace velmo::platform
