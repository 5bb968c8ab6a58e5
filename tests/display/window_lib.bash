# Shared by the window display scripts (sourced; display_lib.bash comes with
# it): an X server of their own (Xvfb) with a small window manager, the program
# in a window, keys and clicks typed into it from outside, and screenshots
# compared with headless PNGs.
#
#   source window_lib.bash PATH/TO/velmoraati TESTS_BINARY_DIR NAME
# Exits 77 (skipped) when Xvfb, xdotool, xwd, the window manager or the
# screenshot helper is missing, or the program was built without the window.

source "$(dirname "${BASH_SOURCE[0]}")/display_lib.bash" "$1"
now=1993-03-21T22:00
title='VELMORAATI ja MURSELOKANTIV'
# The screen: room for the window at its default whole scale of 2 (1280x960).
screen_w=1600
screen_h=1200

need_tools Xvfb xdotool xwd evilwm
need_shot_tool "${2:-.}"

export LC_ALL=C.UTF-8
# A sanitizer build: the system libraries' own leaks at exit are not the program's.
export LSAN_OPTIONS="suppressions=$display_dir/window_lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
make_work "$3"
wm_pid=
pid=
win=
kill_on_exit pid wm_pid

# An X server on a free display (it picks the number itself) and the window
# manager; `start_x bare`: the server alone.
start_x() {
  # The server's built-in "fixed" font is the one the window manager needs.
  start_xvfb -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp -fp built-ins || skip "Xvfb did not start"
  [ "${1:-}" = bare ] && return 0
  # A window manager: fullscreen is a request to it.
  evilwm -fn fixed >"$work/wm.log" 2>&1 &
  wm_pid=$!
  wait_until 100 0.05 "$shot_tool" wm || { fail "the window manager did not start: $(cat "$work/wm.log")"; finish; }
}

# Starts the program in a window (extra arguments follow --device window --now);
# sets pid and win. Environment for it can be given before the call as usual.
start_program() {
  "$bin" --device window --now "$now" "$@" >"$work/program.log" 2>&1 &
  pid=$!
  win=$(timeout "$(scaled 30)" xdotool search --all --sync --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null |
    head -n1)
  if [ -z "$win" ]; then
    grep -q 'no window device' "$work/program.log" && skip "built without SDL2"
    fail "no window titled \"$title\" appeared"
    cat "$work/program.log"
    return 1
  fi
  xdotool windowfocus --sync "$win"
}

# Waits for the program to end; sets status.
wait_exit() {
  status=
  wait_until 200 0.1 exited "$pid" || {
    fail "the program did not end"
    kill "$pid"
  }
  wait "$pid"
  status=$?
  pid=
}

# Headless PNGs of the same states: headless_pngs "TOKENS" [ARGUMENTS] (png: tokens inside).
headless_pngs() {
  local tokens=$1
  shift
  "$bin" --device headless --now "$now" "$@" --keys "$tokens" >"$work/headless.log" 2>&1
  local rc=$?
  # 3: the script ran out at a state the window run goes on from.
  [ "$rc" -eq 0 ] || [ "$rc" -eq 3 ] || { fail "headless run ended with $rc"; cat "$work/headless.log"; }
}

keys() {
  xdotool windowfocus --sync "$win"
  xdotool key --delay 40 "$@"
}

# Characters outside the server's key map are put on keycodes of their own first
# (window_shot keysyms), so xdotool never remaps a key while the program reads it.
type_text() {
  "$shot_tool" keysyms otilde adiaeresis odiaeresis udiaeresis degree Otilde Adiaeresis Odiaeresis Udiaeresis ||
    fail "the test's characters could not be put on the key map"
  xdotool windowfocus --sync "$win"
  xdotool type --delay 40 "$1"
}

# The window's size in pixels: sets win_w and win_h (and win_x, win_y: its place).
window_size() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  win_w=$WIDTH
  win_h=$HEIGHT
  win_x=$X
  win_y=$Y
}

# A click of button 1 (left) or 3 (right) on a text cell (column, row from 1):
# the window pixel at the middle of the cell's frame pixel, whatever the scale.
click_cell() {
  window_size
  local fx=$((($1 - 1) * 8 + 4)) fy=$((($2 - 1) * 16 + 8))
  local x=$(((2 * fx + 1) * win_w / 1280)) y=$(((2 * fy + 1) * win_h / 800))
  xdotool mousemove --window "$win" "$x" "$y" click "${3:-1}"
}

# A click on a graphics pixel: click_pixel X Y FRAME_W FRAME_H [BUTTON].
click_pixel() {
  window_size
  local x=$(((2 * $1 + 1) * win_w / (2 * $3))) y=$(((2 * $2 + 1) * win_h / (2 * $4)))
  xdotool mousemove --window "$win" "$x" "$y" click "${5:-1}"
}

# One screenshot of the window compared with the PNG: shot_matches NAME PNG [compare options].
shot_matches() {
  local name=$1 png=$2
  shift 2
  xwd -id "$win" -silent >"$work/$name.xwd" 2>/dev/null && shot_out=$("$shot_tool" compare "$work/$name.xwd" "$png" "$@" 2>/dev/null)
}

# expect NAME PNG [compare options]: waits (30 s, scaled) for the window to show
# the PNG, scaled as the window scales (--sharp: sharp bilinear between whole
# scales, which the text screen's 4:3 always is), and for the program to wait for input, so that a key sent next
# reaches the screen's own wait and not the emptying of the keyboard before it;
# prints the helper's verdict, or fails with a diff image.
expect() {
  local name=$1 png=$2
  shift 2
  [ -f "$png" ] || { fail "$name: no headless picture $png"; return 1; }
  if wait_until 150 0.2 shot_matches "$name" "$png" --sharp "$@"; then
    echo "$name: $shot_out" | tr '\n' ' '
    echo
    [ -z "$pid" ] || wait_until 100 0.05 program_waits "$pid" || fail "$name: the program does not wait for input"
    return 0
  fi
  "$shot_tool" compare "$work/$name.xwd" "$png" --sharp "$@" --diff "$work/$name.diff.png" --actual "$work/$name.actual.png"
  fail "$name: the window does not show $png (see $work/$name.diff.png and $name.actual.png)"
  return 1
}
