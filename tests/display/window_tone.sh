#!/usr/bin/env bash
# The message box's tone through SDL audio, recorded with SDL's disk driver:
# a 1000 Hz square wave (to a hundredth of a hertz or so: a whole-sample period
# would give 1002.27 Hz at 44100 Hz), at a moderate volume, sounding while the
# red bar grows (about a quarter of a second) and silent after. Without any
# audio device the message box works the same, silently, and the program ends
# normally.
#
#   window_tone.sh PATH/TO/velmoraati TESTS_BINARY_DIR     exit 77: no Xvfb
set -uo pipefail
source "$(dirname "$0")/window_lib.bash" "$1" "${2:-}" window_tone
start_x

rate=44100
h=$work/headless
# The coordinates dialog, an "x" over the sign, Enter: "Ei saa aru!".
headless_pngs "Down Down Down Down Enter Down Enter Enter x Enter png:$h.message.png Esc png:$h.again.png"

silence_recorded() {
  local out
  out=$("$shot_tool" tone "$work/tone.raw" "$rate" 2>/dev/null) && eval "$out" && [ "${silent_after_ms%.*}" -ge 500 ]
}

message_box_run() {
  start_program || return 1
  keys Down Down Down Down Return Down Return Return
  type_text x
  keys Return
  expect "$1.message" "$h.message.png" --cursor
  # The tone has stopped: the recording holds the silence after it.
  [ "$1" = disk ] && { wait_until 100 0.1 silence_recorded || fail "no silence recorded after the tone"; }
  keys Escape
  expect "$1.again" "$h.again.png" --cursor
  "$shot_tool" close "$win"
  wait_exit
  [ "$status" -eq 0 ] || fail "$1: the close button ended the program with $status"
}

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/tone.raw message_box_run disk
if [ -s "$work/tone.raw" ]; then
  if out=$("$shot_tool" tone "$work/tone.raw" "$rate"); then
    echo "tone: $out"
    eval "$out"
    awk -v f="$frequency_hz" 'BEGIN { exit !(f > 999.5 && f < 1000.5) }' || fail "the tone is $frequency_hz Hz"
    [ "$amplitude" -ge 2000 ] && [ "$amplitude" -le 16000 ] || fail "the tone's amplitude is $amplitude"
    # The bar takes 45 steps of 5 ms; drawing them is slower in a sanitizer build.
    [ "$sounding_ms" -ge 200 ] && [ "$sounding_ms" -le 5000 ] || fail "the tone sounded $sounding_ms ms"
    # The audio device stays open a while after the tone: the silence is recorded.
    [ "$silent_after_ms" -ge 500 ] || fail "no silence recorded after the tone ($silent_after_ms ms)"
  else
    fail "tone: $out"
  fi
else
  fail "no samples were recorded"
fi

SDL_AUDIODRIVER=no_such_driver message_box_run silent
finish
