#pragma once
// SDL wakes its own event wait by sending the window a client message over a second X
// connection. When the program ends right after such a wait, the server can handle that
// message after the window is gone, and Xlib's default error handler then ends the
// program with status 1 ("BadWindow ... X_SendEvent"), whatever the user chose.

namespace velmo::platform::window {

// Installs, before SDL starts, an X error handler that lets exactly that error pass
// (BadWindow on X_SendEvent) and hands every other one to Xlib's own handler. Nothing
// happens where the X library is not installed.
void let_late_wakeups_pass();

}  // namespace velmo::platform::window
