// A device the user closed (the window) ends the program with status 0 at the
// console's next poll; the device itself never throws.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/device.h"

namespace velmo::platform {
namespace {

// Closes after `after` pumps; every idle period passes without input.
class ClosingDevice : public Device {
 public:
  explicit ClosingDevice(int after) : after_(after) {}
  void pump(Input&) override { ++pumps; }
  void idle(Console&) override { ++idles; }
  void delay_ms(int, const Picture&) override {}
  void tone(int) override {}
  void tone_off() override {}
  bool closed() const override { return pumps >= after_; }

  int pumps = 0;
  int idles = 0;

 private:
  int after_;
};

int status_of(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramExit& e) {
    return e.status;
  }
  return -1;
}

TEST(DeviceClosed, EndsTheProgramWithZeroWhereverItWaits) {
  struct Case {
    const char* what;
    int after;
    std::function<void(Console&)> wait;
  };
  const Case cases[] = {
      {"a key wait, at once", 1, [](Console& c) { c.read_key(); }},
      {"a key wait, after idle periods", 2500, [](Console& c) { c.read_key(); }},
      {"a mouse wait", 3, [](Console& c) { c.read_mouse_event(); }},
      {"a key poll", 1, [](Console& c) { c.key_pressed(); }},
  };
  for (const Case& k : cases) {
    ClosingDevice device(k.after);
    Console console(device, GraphicsMode::vga);
    EXPECT_EQ(status_of([&] { k.wait(console); }), 0) << k.what;
    EXPECT_EQ(device.pumps, k.after) << k.what << ": ended at the first poll after closing";
  }
}

TEST(DeviceClosed, AnOpenDeviceKeepsWaiting) {
  ClosingDevice device(1 << 30);
  Console console(device, GraphicsMode::vga);
  for (int i = 0; i < 5000; ++i) EXPECT_FALSE(console.key_pressed());
  EXPECT_GT(device.idles, 0);
}

}  // namespace
}  // namespace velmo::platform
