#pragma once
// The one small interface every device sits behind. A device shows finished
// pictures and hands in input; it never draws.
#include "platform/frame.h"
#include "platform/text_screen.h"

namespace velmo::platform {

class Console;
class Input;

// What the screen shows: the text screen, or the graphics framebuffer while graphics is open.
struct Picture {
  const TextScreen* text = nullptr;
  const Frame* graphics = nullptr;
};

class Device {
 public:
  virtual ~Device() = default;
  // At every poll: move input the device has received into the queues (never blocks).
  virtual void pump(Input&) {}
  // When the program polls after drawing: show the picture.
  virtual void present(const Picture&) {}
  // When the program is idle (see Console): a live device waits up to about 100 ms
  // for input; the headless device hands out its next script token.
  virtual void idle(Console& console) = 0;
  virtual void delay_ms(int ms) = 0;
  virtual void tone(int hz) = 0;
  virtual void tone_off() = 0;
  // The user closed the device (the window): the program ends with status 0. The
  // console ends it, so no exception leaves a device loaded as a module.
  virtual bool closed() const { return false; }
  // The device speaks to a screen reader: views then put each graphics picture into
  // words (Frame::description) besides drawing it.
  virtual bool wants_descriptions() const { return false; }
};

}  // namespace velmo::platform
