#!/usr/bin/env bash
# The window device under Xvfb: keys and clicks typed into the window from
# outside, and at every step a screenshot that, scaled back, shows the pixels of
# the headless PNG of the same state (the text cursor aside): the main menu, the
# coordinates dialog with "õäöü°" typed into its template (reaching the program
# as CP437), its message box, the tables view (opened by a click on its item),
# the sky map and a 20-minute step, the year dialog, the year chart (left by a
# right click); the sky map in the EGA and monochrome modes; F11 and Alt+Enter
# to fullscreen and back, and a resized window, the picture kept at 4:3 and at
# a whole scale where that fills it; the blinking cursor; both buttons as one
# click; a held key repeating; the close button ending the program with 0; a
# run without arguments opening the window.
#
#   window_screens.sh PATH/TO/velmoraati TESTS_BINARY_DIR     exit 77: no Xvfb
set -uo pipefail
source "$(dirname "$0")/window_lib.bash" "$1" "${2:-}" window_screens
start_x

h=$work/headless
headless_pngs "png:$h.menu.png Down Down Down Down Enter Down Enter Enter png:$h.coord.png
  õ \"äöü°\" png:$h.typed.png Enter png:$h.message.png Esc png:$h.again.png Esc Esc png:$h.back.png
  LeftClick@8,7 png:$h.tables.png Esc Up Up Enter png:$h.sky.png Space png:$h.sky2.png
  Esc Down Enter png:$h.year.png Enter png:$h.calendar.png RightClick@100,50 png:$h.end.png"

VELMO_KEY_LOG=$work/keys.log start_program || finish

# The default size on this 1600x1200 screen: the whole scale 2.
window_size
[ "$win_w" -eq 1280 ] && [ "$win_h" -eq 960 ] || fail "the window opened at ${win_w}x${win_h}, not 1280x960"
expect menu "$h.menu.png" --cursor

# Fullscreen and back: F11, then Alt+Enter. At 1600x1200 the picture is the
# largest whole scale that fills 80% of the screen, 1280x960, in black bars.
keys F11
expect fullscreen.f11 "$h.menu.png" --cursor --view 160,120,1280,960
keys F11
expect windowed.f11 "$h.menu.png" --cursor --view 0,0,1280,960
keys alt+Return
expect fullscreen.alt_enter "$h.menu.png" --cursor --view 160,120,1280,960
keys alt+Return
expect windowed.alt_enter "$h.menu.png" --cursor
# Resized: 1000x700 is not 4:3 and no whole scale fills it: 933x699, centred, in
# sharp bilinear (1.46x: every frame pixel as large as the next to one screen pixel).
xdotool windowsize --sync "$win" 1000 700
expect resized "$h.menu.png" --cursor --view 33,0,933,699
xdotool windowsize --sync "$win" 1280 960

keys Down Down Down Down Return Down Return Return
expect coordinates "$h.coord.png" --cursor

# The cursor blinks in the field: some screenshots show it, some do not.
shown=0 hidden=0
for i in $(seq 40); do
  [ "$shown" -gt 1 ] && [ "$hidden" -gt 1 ] && break
  xwd -id "$win" -silent >"$work/blink.xwd"
  out=$("$shot_tool" compare "$work/blink.xwd" "$h.coord.png" --cursor --sharp)
  case $out in
    "the cursor is shown at"*) shown=$((shown + 1)) ;;
    identical*) hidden=$((hidden + 1)) ;;
    *) fail "blink: $out" ;;
  esac
  sleep 0.05
done
echo "blink: cursor shown in $shown and hidden in $hidden screenshots"
[ "$shown" -gt 0 ] && [ "$hidden" -gt 0 ] || fail "the cursor does not blink"

# Estonian letters through text input, into the template as CP437.
: >"$work/keys.log"
type_text "õäöü°"
expect typed "$h.typed.png" --cursor
typed=$(tr '\n' ' ' <"$work/keys.log")
[ "$typed" == "key 147 key 132 key 148 key 129 key 248 " ] || fail "typed õäöü° reached the program as: $typed"

keys Return
expect message "$h.message.png" --cursor
keys Escape
expect again "$h.again.png" --cursor
keys Escape Escape
expect back "$h.back.png" --cursor

# A click on "TABELID" (column 8, row 7) at the window's scale.
: >"$work/keys.log"
click_cell 8 7
expect tables "$h.tables.png" --cursor
grep -q '^mouse EF00 8,7 ' "$work/keys.log" || fail "the click reached the program as: $(cat "$work/keys.log")"

keys Escape Up Up Return
expect sky "$h.sky.png"
keys space
expect sky.step "$h.sky2.png"
keys F11
expect sky.fullscreen "$h.sky2.png" --view 160,120,1280,960
keys F11
keys Escape Down Return
expect year "$h.year.png" --cursor
keys Return
expect calendar "$h.calendar.png"
# The right button stands for Esc; the pointer is at graphics pixel (100, 50).
: >"$work/keys.log"
click_pixel 100 50 640 480 3
expect end "$h.end.png" --cursor
grep -q '^mouse EE00 13,4 100,50$' "$work/keys.log" || fail "the right click reached the program as: $(cat "$work/keys.log")"
# Both buttons held together are one click of both; the menu ignores it.
: >"$work/keys.log"
xdotool mousedown 1 mousedown 3 mouseup 1 mouseup 3
expect end.both "$h.end.png" --cursor
grep -q '^mouse ED00 ' "$work/keys.log" || fail "both buttons reached the program as: $(cat "$work/keys.log")"

# The close button (what a window manager sends for it): exit status 0.
"$shot_tool" close "$win" || fail "could not ask the window to close"
wait_exit
[ "$status" -eq 0 ] || fail "the close button ended the program with $status"

# The other graphics modes: EGA 640x350 and the monochrome 720x348.
for mode in ega herc; do
  headless_pngs "Enter png:$h.sky.$mode.png" --graphics "$mode"
  start_program --graphics "$mode" || continue
  keys Return
  expect "sky.$mode" "$h.sky.$mode.png"
  "$shot_tool" close "$win"
  wait_exit
done

# A key held down repeats.
VELMO_KEY_LOG=$work/repeat.log start_program && {
  expect repeat.menu "$h.menu.png" --cursor
  repeated() { [ "$(grep -c '^key 80$' "$work/repeat.log")" -ge 3 ]; }
  xdotool keydown Down
  wait_until 30 0.05 repeated
  xdotool keyup Down
  downs=$(grep -c '^key 80$' "$work/repeat.log")
  echo "repeat: Down held came $downs times"
  [ "$downs" -ge 3 ] || fail "a held key does not repeat"
  "$shot_tool" close "$win"
  wait_exit
}

# No arguments: the window opens on the display.
"$bin" >"$work/default.log" 2>&1 &
pid=$!
win=$(timeout "$(scaled 30)" xdotool search --all --sync --onlyvisible --pid "$pid" --name "^$title\$" 2>/dev/null |
  head -n1)
if [ -n "$win" ]; then
  echo "default run: window $win"
  "$shot_tool" close "$win"
  wait_exit
  [ "$status" -eq 0 ] || fail "the default run ended with $status"
else
  fail "a run without arguments opened no window: $(cat "$work/default.log")"
fi

# The modern ephemeris says so in the window's title.
"$bin" --device window --now "$now" --ephemeris modern >"$work/modern.log" 2>&1 &
pid=$!
win=$(timeout 30 xdotool search --all --sync --onlyvisible --pid "$pid" \
  --name "^$title \\(ephemeris: modern\\)\$" 2>/dev/null | head -n1)
if [ -n "$win" ]; then
  "$shot_tool" close "$win"
  wait_exit
  [ "$status" -eq 0 ] || fail "the modern run ended with $status"
else
  fail "no window titled \"$title (ephemeris: modern)\": $(cat "$work/modern.log")"
  kill "$pid" 2>/dev/null
fi

finish
