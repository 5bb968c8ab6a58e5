#!/usr/bin/env bash
# SDL2 is mapped only for the window: the program links no SDL2 library; a headless
# run and a terminal run (in tmux) load none; a window run (under Xvfb) maps the
# window module and SDL2; without its module the window device cannot start (status 1).
#
#   device_libraries.sh PATH/TO/velmoraati [SCRATCH_DIR]     exit 77: no tmux
set -uo pipefail

source "$(dirname "$0")/display_lib.bash" "$1"
need_tools tmux
make_work device_libraries "${2:-}"
use_tmux velmo-libraries
window_pid=
kill_on_exit window_pid

# The shared objects in a maps file, by file name.
objects() { awk '$6 ~ /\.so/ { n = split($6, p, "/"); print p[n] }' "$1" | sort -u; }
quit_keys='Down Down Down Down Down Enter'

# Linked.
ldd "$bin" >"$work/ldd"
grep -q libSDL2 "$work/ldd" && fail "the program links SDL2: $(grep libSDL2 "$work/ldd")"
echo "linked: $(grep -c '=>' "$work/ldd") shared libraries"

# Headless: the dynamic loader lists every object it loads, dlopen included.
(cd "$work" && LD_DEBUG=files "$bin" --device headless --keys "Enter Space Esc Down Enter Enter Esc Down Down Down Down Enter") \
  >/dev/null 2>"$work/headless.ld"
status=$?
[ "$status" -eq 0 ] || fail "the headless run ended with $status"
loaded=$(sed -n 's/.*file=\([^ ]*\) \[0\];  \(needed\|dynamically\).*/\1/p' "$work/headless.ld" | sort -u)
[ -n "$loaded" ] || fail "LD_DEBUG listed nothing"
echo "$loaded" | grep -q 'SDL2\|velmoraati-window' && fail "the headless run loaded: $(echo "$loaded" | tr '\n' ' ')"
echo "headless: $(echo "$loaded" | wc -l) objects loaded"

# Terminal, chosen by default with no display: its mapped objects while it waits at the menu.
tm new-session -d -s term -x 80 -y 25 \
  "cd '$work' && sh -c 'echo \$\$ > term.pid; exec env -u DISPLAY -u WAYLAND_DISPLAY \"$bin\"'; echo \$? > term.rc; sleep 600"
wait_until 100 0.05 program_started term
pid=$(cat "$work/term.pid" 2>/dev/null)
# At the menu, waiting for a key: everything it loads for that is loaded.
[ -n "$pid" ] && wait_until 100 0.05 program_idle "$pid"
if [ -n "$pid" ] && cp "/proc/$pid/maps" "$work/term.maps" 2>/dev/null; then
  objects "$work/term.maps" | grep -q 'SDL2\|velmoraati-window' &&
    fail "the terminal run maps: $(objects "$work/term.maps" | tr '\n' ' ')"
  echo "terminal: $(objects "$work/term.maps" | wc -l) objects mapped"
else
  fail "the terminal run did not start"
fi
for k in $quit_keys; do
  read=$(read_bytes "$pid")
  tm send-keys -t term "$k"
  wait_until 100 0.05 has_read "$pid" "${read:-0}"
done
wait_until 100 0.05 test -s "$work/term.rc"
[ "$(cat "$work/term.rc" 2>/dev/null)" = 0 ] || fail "the terminal run did not end through the menu"

# Without its module the window cannot start, and the message says so.
mkdir -p "$work/alone"
cp "$bin" "$work/alone/velmoraati"
"$work/alone/velmoraati" --device window >"$work/alone.out" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "a window without its module ended with $status, wanted 1"
grep -q 'the window device cannot start' "$work/alone.out" || fail "no message without the module: $(cat "$work/alone.out")"

# The window maps its module and SDL2 (under Xvfb, when it is installed).
if command -v Xvfb >/dev/null 2>&1; then
  start_xvfb -screen 0 1600x1200x24 -nolisten tcp
  "$bin" --device window >"$work/window.log" 2>&1 &
  window_pid=$!
  # The module, then SDL2 through it, then the window waiting for input.
  window_ready() { grep -qs velmoraati-window "/proc/$window_pid/maps" && program_waits "$window_pid"; }
  wait_until 100 0.1 window_ready
  cp "/proc/$window_pid/maps" "$work/window.maps" 2>/dev/null
  objects "$work/window.maps" | grep -q '^velmoraati-window.so$' || fail "the window run does not map its module"
  objects "$work/window.maps" | grep -q '^libSDL2' || fail "the window run does not map SDL2"
  echo "window: $(objects "$work/window.maps" | wc -l) objects mapped"
else
  echo "window: not checked (no Xvfb)"
fi

finish
