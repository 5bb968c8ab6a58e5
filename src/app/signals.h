#pragma once
// How the program ends on a signal: SIGINT, SIGTERM, SIGHUP, and SIGPIPE when a reader of
// its output has gone (a closed pipe ends it quietly, as it ends a Unix filter).

namespace velmo::app {

// From here on those signals remove the temporary files being written, restore a
// terminal left in raw mode or alternate screen, and end the program with the signal's
// own status (128 + its number to a shell: 130, 143, 129, 141).
void end_cleanly_on_signals();

// A further list of temporary files to remove (the window module keeps its own):
// an async-signal-safe function.
void also_remove_on_signal(void (*remove)());

}  // namespace velmo::app
