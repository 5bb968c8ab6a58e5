#pragma once
// A started program on a headless device.
#include <string>

#include "devices/headless/headless_device.h"
#include "shell/main_loop.h"
#include "shell/startup.h"
#include "support/harness.h"

namespace velmo::testing {

struct ProgramFixture {
  explicit ProgramFixture(const model::Moment& now = {1993, 3, 21, 12, 0}) : program(harness.console) {
    harness.console.set_fixed_now(now);
    shell::start_up(program);
  }
  // Runs the main loop over the script; returns the exit status (3 when the script ran out).
  int run_main_loop(const std::string& tokens) {
    harness.script(tokens);
    return harness.run([&] { shell::main_loop(program); });
  }
  const platform::TextScreen& screen() const { return harness.console.screen(); }

  Harness harness;
  shell::Program program;
};

}  // namespace velmo::testing
