#pragma once
// Keyboard and mouse queues, filled by the devices, read by the program.
#include <cstdint>
#include <deque>

#include "platform/keys.h"

namespace velmo::platform {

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
