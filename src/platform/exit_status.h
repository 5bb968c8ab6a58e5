#pragma once
// The program's exit statuses, shared by the command line and the devices.

namespace velmo::platform::exit_status {

inline constexpr int kDone = 0;          // "VÄLJA", or the window's close button
inline constexpr int kNoDevice = 1;      // the device cannot start, or fails (a window call, a hung-up terminal)
inline constexpr int kBadArguments = 2;  // bad arguments, script tokens or script file
inline constexpr int kScriptRanOut = 3;  // the script ended before the program did
inline constexpr int kWriteFailed = 4;   // a snapshot, or --help/--version text, could not be written

}  // namespace velmo::platform::exit_status
