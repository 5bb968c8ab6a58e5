#!/usr/bin/env bash
# Full screen on an X server with no window manager, where no one answers a
# request for it: F11 makes the window cover the screen with the whole picture
# in it (the largest whole scale that fills 80% of 1600x1200: 1280x960 in black
# bars), and F11 again brings it back to its place and size with the whole
# picture; twice over, then Alt+Enter on the sky map.
#
#   window_fullscreen_bare.sh PATH/TO/velmoraati TESTS_BINARY_DIR     exit 77: no Xvfb
set -uo pipefail
source "$(dirname "$0")/window_lib.bash" "$1" "${2:-}" window_fullscreen_bare
start_x bare

h=$work/headless
headless_pngs "png:$h.menu.png Enter png:$h.sky.png"
start_program || finish

# True once the window is at X,Y and W x H.
window_at() {
  window_size
  [ "$win_x" -eq "$1" ] && [ "$win_y" -eq "$2" ] && [ "$win_w" -eq "$3" ] && [ "$win_h" -eq "$4" ]
}
# toggle KEY NAME X Y W H PNG VIEW: the key, the window's new place, and the whole picture in it.
toggle() {
  keys "$1"
  wait_until 100 0.1 window_at "$3" "$4" "$5" "$6" ||
    fail "$2: the window is ${win_w}x${win_h} at $win_x,$win_y, not $5x$6 at $3,$4"
  expect "$2" "$7" --cursor --view "$8"
}

window_size
x0=$win_x y0=$win_y w0=$win_w h0=$win_h
[ "$w0" -eq 1280 ] && [ "$h0" -eq 960 ] || fail "the window opened at ${w0}x${h0}, not 1280x960"
expect menu "$h.menu.png" --cursor
for round in 1 2; do
  toggle F11 "full.$round" 0 0 "$screen_w" "$screen_h" "$h.menu.png" 160,120,1280,960
  toggle F11 "windowed.$round" "$x0" "$y0" "$w0" "$h0" "$h.menu.png" 0,0,1280,960
done

keys Return
expect sky "$h.sky.png"
toggle alt+Return sky.full 0 0 "$screen_w" "$screen_h" "$h.sky.png" 160,120,1280,960
toggle alt+Return sky.windowed "$x0" "$y0" "$w0" "$h0" "$h.sky.png" 0,0,1280,960

finish
