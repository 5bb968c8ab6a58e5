/*
 * Plays a script through the whole program and returns the last graphics picture that stood while
 * it waited for input.
 */
#include "support/settled_frame.h"

#include <gtest/gtest.h>

#include "devices/headless/headless_device.h"
#include "devices/headless/script.h"
#include "platform/console.h"
#include "shell/program.h"

namespace velmo::testing {
namespace {

class FrameKeeper : public platform::HeadlessDevice {
 public:
  using HeadlessDevice::HeadlessDevice;
  void idle(platform::Console& console) override {
    // Copied before the base class acts on the idle, so it is the picture as the program left it.
    // Text screens do not replace it; without any graphics the frame stays as constructed.
    if (console.graphics()) frame = console.graphics()->frame();
    HeadlessDevice::idle(console);
  }
  platform::Frame frame;
};

}  // namespace

platform::Frame settled_frame(const std::string& tokens) {
  const auto parsed = platform::parse_script(tokens);
  EXPECT_TRUE(parsed) << parsed.error();
  FrameKeeper device(*parsed);
  platform::Console console(device);
  // A fixed clock keeps pictures that depend on the time the same from run to run.
  console.set_fixed_now({1993, 3, 21, 22, 0});
  try {
    shell::run_program(console);
  } catch (const platform::ProgramExit&) {
  }
  return device.frame;
}

}  // namespace velmo::testing
