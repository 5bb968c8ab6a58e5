#!/usr/bin/env bash
# The terminal device in a real xterm with sixel graphics (-ti vt340) under Xvfb:
# the sky map, a 20-minute step of it and the year chart, screenshotted, show the
# headless PNGs pixel for pixel (by nearest palette colour: sixel colours are
# given in percent) at scale 1, centred, nothing else in the window; leaving a
# view brings the menu back exactly as it was.
#
#   terminal_xterm.sh PATH/TO/velmoraati [TESTS_BINARY_DIR]     exit 77: a tool is missing
set -uo pipefail

bin=$(readlink -f "$1")
tests_dir=$(readlink -f "${2:-.}")
shot_tool=$tests_dir/window_shot
for tool in Xvfb xterm xdotool xwd; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x "$shot_tool" ] || { echo "SKIP: $shot_tool is not built"; exit 77; }

export LC_ALL=C.UTF-8
now=1993-03-21T22:00
work=$(mktemp -d "${TMPDIR:-/tmp}/terminal_xterm.XXXXXX")
failures=0
xvfb_pid=
xterm_pid=
cleanup() {
  [ -n "$xterm_pid" ] && kill "$xterm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  if [ "$failures" -eq 0 ]; then rm -rf "$work"; else echo "files kept in $work"; fi
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The expected pictures, from the headless device.
(cd "$work" && "$bin" --device headless --now "$now" \
  --keys 'png:menu.png Enter png:sky.png Space png:step.png Esc Down Enter Enter png:calendar.png' >/dev/null 2>&1)
for p in menu sky step calendar; do
  [ -s "$work/$p.png" ] || { fail "the headless run wrote no $p.png"; exit 1; }
done

# -noreset: the server stays up between one xterm and the next.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -fp built-ins 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for i in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "SKIP: Xvfb did not start"; exit 77; }
export DISPLAY=":$(head -n1 "$work/display")"

# The built-in font of 6x13 pixels, no borders or scroll bar: 120x40 cells are
# 720x520 pixels, room for the 640x480 picture at scale 1 above the last row.
columns=120 rows=40 cell_w=6 cell_h=13
xterm -ti vt340 -xrm 'XTerm*allowSendEvents: true' -fn fixed -b 0 -bw 0 +sb -bg black -fg white -geometry ${columns}x${rows}+0+0 -name velmoxterm \
  -e sh -c "cd '$work' && exec '$bin' --device terminal --now $now 2>'$work/program.log'" &
xterm_pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --classname velmoxterm 2>/dev/null | head -n1)
[ -n "$win" ] || { fail "no xterm window"; exit 1; }

# Screenshots until two in a row agree and differ from $1 (up to 20 s).
shot=0
settle() {
  local before=$1 prev="" cur i
  for i in $(seq 100); do
    shot=$((shot + 1))
    cur=$work/shot_$shot.xwd
    xwd -silent -id "$win" >"$cur" 2>/dev/null
    if [ -n "$prev" ] && cmp -s "$prev" "$cur" && { [ -z "$before" ] || ! cmp -s "$before" "$cur"; }; then
      settled=$cur
      return 0
    fi
    prev=$cur
    sleep 0.2
  done
  settled=$cur
}

# Where the picture must be: centred by whole cells (the last row left free).
left_px=$(( (columns * cell_w - 640) / 2 / cell_w * cell_w ))
top_px=$(( ((rows - 1) * cell_h - 480) / 2 / cell_h * cell_h ))
view=$left_px,$top_px,640,480

# The window must come to show the picture (a slow build, a sanitizer's, draws for
# a while): screenshots are compared until one matches or 30 s have passed.
compare_picture() {
  local name=$1 out i
  for i in $(seq 60); do
    out=$("$shot_tool" compare "$settled" "$work/$name.png" --view "$view" --by-palette \
      --diff "$work/$name.diff.png" --actual "$work/$name.actual.png")
    case $out in identical*) break ;; esac
    sleep 0.5
    settle ""
  done
  echo "$name: $out"
  case $out in identical*) ;; *) fail "$name: the xterm does not show the headless picture" ;; esac
}

settle ""
menu=$settled
xdotool key --window "$win" Return 2>/dev/null
settle "$menu"
compare_picture sky
sky=$settled
xdotool key --window "$win" space 2>/dev/null
settle "$sky"
compare_picture step
xdotool key --window "$win" Escape 2>/dev/null
settle "$settled"
cmp -s "$menu" "$settled" || fail "after the sky map the menu is not as it was"
xdotool key --window "$win" Down 2>/dev/null
settle "$settled"
xdotool key --window "$win" Return 2>/dev/null
settle "$settled"
xdotool key --window "$win" Return 2>/dev/null
settle "$settled"
compare_picture calendar

# ---- an 80x24 xterm that allows it is asked to grow to 80x25 --------------------
kill "$xterm_pid" 2>/dev/null
wait "$xterm_pid" 2>/dev/null
xterm -ti vt340 -xrm 'XTerm*allowWindowOps: true' -fn fixed -b 0 -bw 0 +sb -bg black -fg white \
  -geometry 80x24+0+0 -name velmosmall -e sh -c "exec '$bin' --device terminal --now $now" &
xterm_pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --classname velmosmall 2>/dev/null | head -n1)
[ -n "$win" ] || fail "no 80x24 xterm window"
settle ""
size=$(xdotool getwindowgeometry "$win" 2>/dev/null | sed -n 's/.*Geometry: //p')
[ "$size" = "$((80 * cell_w))x$((25 * cell_h))" ] || fail "the 80x24 xterm is $size, not grown to 80x25 cells"
grown=$settled
# It shows what an xterm of 80x25 from the start shows (the pixels: the end of the xwd files).
kill "$xterm_pid" 2>/dev/null
wait "$xterm_pid" 2>/dev/null
xterm -ti vt340 -fn fixed -b 0 -bw 0 +sb -bg black -fg white \
  -geometry 80x25+0+0 -name velmoreference -e sh -c "exec '$bin' --device terminal --now $now" &
xterm_pid=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --classname velmoreference 2>/dev/null | head -n1)
[ -n "$win" ] || fail "no 80x25 xterm window"
settle ""
bytes=$((80 * cell_w * 25 * cell_h * 4))
cmp -s <(tail -c "$bytes" "$grown") <(tail -c "$bytes" "$settled") ||
  fail "the grown xterm does not show the screen an 80x25 xterm shows"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "xterm -ti vt340: sky map, its step and the year chart by sixel as the headless PNGs; the menu comes back; 80x24 grows to 80x25"
