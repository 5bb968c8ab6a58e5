#pragma once
// The whole program on a headless device, with the rules that must hold on every
// input checked as it runs:
// - whenever the main menu waits for a choice, the observer state is one the
//   dialogs accept (each field read back through its dialog step);
// - no text write falls outside the 80x25 cells, no pixel outside the mode;
// - the program keeps coming back to wait for input, and ends only through "VÄLJA".
// Shared by the key-stream fuzz target and the soak test; no test framework here.
#include <cstdint>
#include <string>
#include <vector>

#include "astro/observer.h"
#include "devices/headless/script.h"
#include "platform/dates.h"
#include "platform/graphics/mode.h"

namespace velmo::testing {

struct CheckedRun {
  std::string violation;              // empty when every rule held; else the first rule broken
  int status = 0;                     // exit status: 0 after "VÄLJA", 3 when the tokens ran out
  std::uint64_t idles = 0;            // idle polls, one per token handed out
  std::uint64_t graphics_idles = 0;   // of those, with a graphics screen shown
  std::uint64_t main_menu_idles = 0;  // of those, with the main menu waiting
  std::string final_screen;           // the text screen at the end, when asked for

  bool operator==(const CheckedRun&) const = default;
};

struct CheckedRunOptions {
  platform::GraphicsMode adapter = platform::GraphicsMode::vga;
  std::string help_dir;  // where the help file is found
  // Polls in a row without the program waiting for input that count as a hang.
  std::uint64_t poll_bound = 20'000'000;
  platform::LocalDateTime now{1993, 3, 21, 22, 0};
  bool keep_final_screen = false;
};

// Snapshot tokens are refused (a violation): the checked program writes no files.
CheckedRun run_checked(const std::vector<platform::ScriptToken>& tokens, const CheckedRunOptions& options);

// The first observer field the dialogs would refuse, with its value; empty when all pass.
std::string observer_fault(const astro::Observer& observer);

}  // namespace velmo::testing
