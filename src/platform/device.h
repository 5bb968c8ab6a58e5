#pragma once
// The one small interface every device sits behind. A device shows finished
// pictures and hands in input; it never draws.
#include "platform/frame.h"
#include "platform/text_screen.h"

namespace velmo::platform {

class Console;
class Input;

// What the screen shows: the text screen, or the graphics framebuffer while graphics is open.
// It is the program's: a device reads it during the call it is handed to and keeps
// a copy of what it needs.
struct Picture {
  const TextScreen* text = nullptr;
  const Frame* graphics = nullptr;
};

class Device {
 public:
  virtual ~Device() = default;
  // At every poll: move input the device has received into the queues (never blocks).
  virtual void pump(Input&) {}
  // When the program polls after drawing: show the picture (a live device may
  // show it when the program settles instead).
  virtual void present(const Picture&) {}
  // When the program is idle (see Console), with console.picture() on the screen: a
  // live device waits for input (the window at most until the cursor's next blink or
  // 1000 ms, the terminal 1000 ms, the page until input comes); the headless device
  // hands out its next script token.
  virtual void idle(Console& console) = 0;
  // The program waits ms with picture on the screen.
  virtual void delay_ms(int ms, const Picture& picture) = 0;
  virtual void tone(int hz) = 0;
  virtual void tone_off() = 0;
  // The title of the window, or of the terminal while the program runs; ASCII. Called
  // before the first picture, when the title says more than the program's name.
  virtual void set_title(const char* /*title*/) {}
  // The user closed the device (the window): the program ends with status 0. The
  // console ends it, so no exception leaves a device loaded as a module.
  virtual bool closed() const { return false; }
  // The device speaks to a screen reader: views then put each graphics picture into
  // words (Frame::description) besides drawing it.
  virtual bool wants_descriptions() const { return false; }
};

}  // namespace velmo::platform
