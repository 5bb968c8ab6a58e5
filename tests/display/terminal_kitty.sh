#!/usr/bin/env bash
# The terminal device in a real kitty under Xvfb: the sky map and its 20-minute
# step, sent by kitty graphics, show the headless PNGs pixel for pixel in the
# exact palette colours, at scale 1, centred on the cells, nothing else in the window.
#
#   terminal_kitty.sh PATH/TO/velmoraati [TESTS_BINARY_DIR]     exit 77: a tool is missing or kitty cannot start
set -uo pipefail

source "$(dirname "$0")/terminal_x_lib.bash" "$1" "${2:-}" kitty terminal_kitty
now=1993-03-21T22:00

(cd "$work" && "$bin" --device headless --now "$now" --keys 'Enter png:sky.png Space png:step.png' >/dev/null 2>&1)
[ -s "$work/step.png" ] || { fail "the headless run wrote no pictures"; exit 1; }

start_xvfb -screen 0 1280x1024x24 -nolisten tcp -noreset || skip "Xvfb did not start"

# A window of 1000x700 pixels without padding, its cells from the top left.
width=1000 height=700
HOME=$work kitty --config NONE -o remember_window_size=no -o initial_window_width=$width \
  -o initial_window_height=$height -o window_padding_width=0 -o placement_strategy=top-left \
  --class velmokitty sh -c "stty size >'$work/size'; $(program_command "--device terminal --now $now 2>'$work/program.log'")" \
  >"$work/kitty.log" 2>&1 &
term_pid=$!
win=$(timeout "$(scaled 30)" xdotool search --sync --onlyvisible --classname velmokitty 2>/dev/null | head -n1)
[ -n "$win" ] || skip "kitty did not open a window here: $(tail -3 "$work/kitty.log")"
wait_until 50 0.1 test -s "$work/size"
wait_until 100 0.05 test -s "$work/program.pid"
read -r rows columns <"$work/size"
cell_w=$((width / columns)) cell_h=$((height / rows))

centre_view

settle ""
press Return
settle "$settled"
compare_picture sky kitty
press space
settle "$settled"
compare_picture step kitty

finish "kitty: the sky map and its step by kitty graphics as the headless PNGs, in the exact colours"
