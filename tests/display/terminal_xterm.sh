#!/usr/bin/env bash
# The terminal device in a real xterm with sixel graphics (-ti vt340) under Xvfb:
# the sky map, a 20-minute step of it and the year chart, screenshotted, show the
# headless PNGs pixel for pixel (by nearest palette colour: sixel colours are
# given in percent) at scale 1, centred, nothing else in the window; leaving a
# view brings the menu back exactly as it was.
#
#   terminal_xterm.sh PATH/TO/velmoraati [TESTS_BINARY_DIR]     exit 77: a tool is missing
set -uo pipefail

source "$(dirname "$0")/terminal_x_lib.bash" "$1" "${2:-}" xterm terminal_xterm
now=1993-03-21T22:00

# The expected pictures, from the headless device.
(cd "$work" && "$bin" --device headless --now "$now" \
  --keys 'png:menu.png Enter png:sky.png Space png:step.png Esc Down Enter Enter png:calendar.png' >/dev/null 2>&1)
for p in menu sky step calendar; do
  [ -s "$work/$p.png" ] || { fail "the headless run wrote no $p.png"; exit 1; }
done

# -noreset: the server stays up between one xterm and the next.
start_xvfb -screen 0 1024x768x24 -nolisten tcp -noreset -fp built-ins || skip "Xvfb did not start"

# The built-in font of 6x13 pixels, no borders or scroll bar: 120x40 cells are
# 720x520 pixels, room for the 640x480 picture at scale 1 above the last row.
columns=120 rows=40 cell_w=6 cell_h=13
start_sixel_xterm velmoxterm -xrm 'XTerm*allowSendEvents: true'

centre_view

settle ""
menu=$settled
press Return
settle "$menu"
compare_picture sky "the xterm" --by-palette
sky=$settled
press space
settle "$sky"
compare_picture step "the xterm" --by-palette
press Escape
menu_again() { settle "" && cmp -s "$menu" "$settled"; }
wait_until 20 0.5 menu_again || fail "after the sky map the menu is not as it was"
press Down
press Return
press Return
settle ""
compare_picture calendar "the xterm" --by-palette

# ---- an 80x24 xterm that allows it is asked to grow to 80x25 --------------------
kill "$term_pid" 2>/dev/null
wait "$term_pid" 2>/dev/null
columns=80 rows=24
start_sixel_xterm velmosmall -xrm 'XTerm*allowWindowOps: true'
grown() {
  size=$(xdotool getwindowgeometry "$win" 2>/dev/null | sed -n 's/.*Geometry: //p')
  [ "$size" = "$((80 * cell_w))x$((25 * cell_h))" ]
}
wait_until 100 0.1 grown || fail "the 80x24 xterm is $size, not grown to 80x25 cells"
settle ""
grown=$settled
# It shows what an xterm of 80x25 from the start shows (the pixels: the end of the xwd files).
kill "$term_pid" 2>/dev/null
wait "$term_pid" 2>/dev/null
columns=80 rows=25
start_sixel_xterm velmoreference
settle ""
bytes=$((80 * cell_w * 25 * cell_h * 4))
cmp -s <(tail -c "$bytes" "$grown") <(tail -c "$bytes" "$settled") ||
  fail "the grown xterm does not show the screen an 80x25 xterm shows"

finish "xterm -ti vt340: sky map, its step and the year chart by sixel as the headless PNGs; the menu comes back; 80x24 grows to 80x25"
