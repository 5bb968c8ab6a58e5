#!/usr/bin/env bash
# A maximised xterm with sixel graphics (-ti vt340) under Xvfb: 240x80 cells of
# 6x13 pixels on a Full-HD screen, with xterm's own limit on an image
# (maxGraphicSize, 1000x1000 unless set). The program asks for that limit, so
# the sky map and the year chart come at scale 1 (twice would be 1280x960,
# which xterm drops) and show the headless PNGs by palette colour, centred.
#
#   terminal_xterm_large.sh PATH/TO/velmoraati [TESTS_BINARY_DIR]     exit 77: a tool is missing
set -uo pipefail

source "$(dirname "$0")/terminal_x_lib.bash" "$1" "${2:-}" xterm terminal_xterm_large
now=1993-03-21T22:00

(cd "$work" && "$bin" --device headless --now "$now" \
  --keys 'Enter png:sky.png Esc Down Enter Enter png:calendar.png' >/dev/null 2>&1)
for p in sky calendar; do
  [ -s "$work/$p.png" ] || { fail "the headless run wrote no $p.png"; exit 1; }
done

start_xvfb -screen 0 1920x1080x24 -nolisten tcp -noreset -fp built-ins || skip "Xvfb did not start"

columns=240 rows=80 cell_w=6 cell_h=13
start_sixel_xterm velmolarge -xrm 'XTerm*allowSendEvents: true'
size=$(xdotool getwindowgeometry "$win" 2>/dev/null | sed -n 's/.*Geometry: //p')
[ "$size" = "$((columns * cell_w))x$((rows * cell_h))" ] || fail "the xterm is $size, not 240x80 cells"

centre_view
settle ""
menu=$settled
press Return
settle "$menu"
compare_picture sky "the maximised xterm" --by-palette
press Escape
press Down
press Return
press Return
settle ""
compare_picture calendar "the maximised xterm" --by-palette

finish "xterm -ti vt340 at 240x80: the sky map and the year chart within xterm's image limit, as the headless PNGs"
