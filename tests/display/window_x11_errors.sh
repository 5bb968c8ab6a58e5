#!/usr/bin/env bash
# The window device's X error handler under Xvfb: the error of SDL's late wake-up
# message (BadWindow on X_SendEvent, which ended runs with status 1 after "VÄLJA" or
# the close button) passes; every other X error still ends the process as Xlib does.
#
#   window_x11_errors.sh PATH/TO/velmoraati TESTS_BINARY_DIR     exit 77: no Xvfb
set -uo pipefail
source "$(dirname "$0")/window_lib.bash" "$1" "${2:-}" window_x11_errors
start_x

"$shot_tool" x11-errors >"$work/errors.log" 2>&1
status=$?
cat "$work/errors.log"
[ "$status" -eq 1 ] || fail "the map of a window that is gone ended with $status, not Xlib's 1"
grep -q "window that is gone: passed$" "$work/errors.log" || fail "the late message did not pass"
grep -q "passed too" "$work/errors.log" && fail "another X error passed as well"
grep -q "X_MapWindow" "$work/errors.log" || fail "Xlib did not report the map"
finish
