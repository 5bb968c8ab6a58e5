#pragma once
// The graphics frame a whole program run shows when it settles, for tests of
// what the devices make of it.
#include <string>

#include "platform/frame.h"

namespace velmo::testing {

// Runs the program headless at 21 March 1993 22:00 with the script tokens and
// returns the last graphics frame that was on screen at an idle poll.
platform::Frame settled_frame(const std::string& tokens);

}  // namespace velmo::testing
