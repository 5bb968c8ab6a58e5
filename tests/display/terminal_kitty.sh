#!/usr/bin/env bash
# The terminal device in a real kitty under Xvfb: the sky map and its 20-minute
# step, sent by kitty graphics, show the headless PNGs pixel for pixel in the
# exact palette colours, at scale 1, centred on the cells, nothing else in the window.
#
#   terminal_kitty.sh PATH/TO/velmoraati [TESTS_BINARY_DIR]     exit 77: a tool is missing or kitty cannot start
set -uo pipefail

bin=$(readlink -f "$1")
tests_dir=$(readlink -f "${2:-.}")
shot_tool=$tests_dir/window_shot
for tool in Xvfb kitty xdotool xwd; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x "$shot_tool" ] || { echo "SKIP: $shot_tool is not built"; exit 77; }

export LC_ALL=C.UTF-8
now=1993-03-21T22:00
work=$(mktemp -d "${TMPDIR:-/tmp}/terminal_kitty.XXXXXX")
failures=0
xvfb_pid=
kitty_pid=
cleanup() {
  [ -n "$kitty_pid" ] && kill "$kitty_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  if [ "$failures" -eq 0 ]; then rm -rf "$work"; else echo "files kept in $work"; fi
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

(cd "$work" && "$bin" --device headless --now "$now" --keys 'Enter png:sky.png Space png:step.png' >/dev/null 2>&1)
[ -s "$work/step.png" ] || { fail "the headless run wrote no pictures"; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for i in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "SKIP: Xvfb did not start"; exit 77; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY

# A window of 1000x700 pixels without padding, its cells from the top left.
width=1000 height=700
HOME=$work kitty --config NONE -o remember_window_size=no -o initial_window_width=$width \
  -o initial_window_height=$height -o window_padding_width=0 -o placement_strategy=top-left \
  --class velmokitty sh -c "stty size >'$work/size'; exec '$bin' --device terminal --now $now 2>'$work/program.log'" \
  >"$work/kitty.log" 2>&1 &
kitty_pid=$!
win=$(timeout 30 xdotool search --sync --onlyvisible --classname velmokitty 2>/dev/null | head -n1)
[ -n "$win" ] || { echo "SKIP: kitty did not open a window here: $(tail -3 "$work/kitty.log")"; exit 77; }
for i in $(seq 50); do [ -s "$work/size" ] && break; sleep 0.1; done
read -r rows columns <"$work/size"
cell_w=$((width / columns)) cell_h=$((height / rows))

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

# Centred by whole cells, the last row left free.
left_px=$(( (columns * cell_w - 640) / 2 / cell_w * cell_w ))
top_px=$(( ((rows - 1) * cell_h - 480) / 2 / cell_h * cell_h ))
# The window must come to show the picture (a slow build, a sanitizer's, draws for
# a while): screenshots are compared until one matches or 30 s have passed.
compare_picture() {
  local name=$1 out i
  for i in $(seq 60); do
    out=$("$shot_tool" compare "$settled" "$work/$name.png" --view "$left_px,$top_px,640,480" \
      --diff "$work/$name.diff.png" --actual "$work/$name.actual.png")
    case $out in identical*) break ;; esac
    sleep 0.5
    settle ""
  done
  echo "$name: $out"
  case $out in identical*) ;; *) fail "$name: kitty does not show the headless picture" ;; esac
}

settle ""
xdotool key --window "$win" Return 2>/dev/null
settle "$settled"
compare_picture sky
xdotool key --window "$win" space 2>/dev/null
settle "$settled"
compare_picture step

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "kitty: the sky map and its step by kitty graphics as the headless PNGs, in the exact colours"
