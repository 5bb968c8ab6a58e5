#!/usr/bin/env bash
# The terminal device in tmux: after each step of keys and clicks the pane shows
# what the headless device's text snapshot shows for the same script; SIGTERM
# ends the program with 143, Ctrl+C with 130 and "VÄLJA" with 0, and each time
# the terminal is left as it was (line settings, main screen, mouse, cursor).
#
#   terminal_tmux.sh PATH/TO/velmoraati [SCRATCH_DIR]     exit 77: no tmux
set -uo pipefail

source "$(dirname "$0")/display_lib.bash" "$1"
need_tools tmux
export LC_ALL=C.UTF-8
make_work terminal_tmux "${2:-}"
use_tmux velmo-terminal
now=1996-03-31T12:00

# The visible pane, trailing spaces dropped (as in the compared snapshots).
pane() { tm capture-pane -p -N -t "$1" | sed 's/ *$//'; }

# The pane shows the text of the file (trailing spaces dropped).
pane_is() { [ "$(pane "$1")" = "$(sed 's/ *$//' "$2")" ]; }
# The program of session $1 waits for input, all it wrote shown in the pane.
idle() { program_idle "$(cat "$work/$1.pid")"; }

# Starts the program in a new 80x25 session; it writes its pid, then its exit
# status and the line settings before and after.
# A second argument replaces "--device terminal"; a third is put before the program (env).
# The shell traps Ctrl+C so that it lives on to write the status of a program the
# signal ended (a shell that did not would end with it, as shells do).
start() {
  local name=$1 device=${2---device terminal} before=${3-}
  tm new-session -d -s "$name" -x 80 -y 25 \
    "trap : INT; cd '$work' && stty -g > $name.stty_before && sh -c 'echo \$\$ > $name.pid; exec $before \"$bin\" $device --now $now'; echo \$? > $name.rc; stty -g > $name.stty_after; sleep 600"
  wait_until 100 0.05 program_started "$name"
  wait_until 100 0.05 drawn "$name"
}
# Something is on the pane (the terminal's queries are answered by then) and the
# program waits for input.
drawn() { [ -n "$(pane "$1" | tr -d ' \n')" ] && idle "$1"; }

# The program has ended and the line settings after it are written.
ended() { [ -s "$work/$1.rc" ] && [ -s "$work/$1.stty_after" ]; }

# Waits for the program to end; checks its status and that the terminal is restored.
expect_end() {
  local name=$1 status=$2
  wait_until 100 0.05 ended "$name"
  [ -s "$work/$name.rc" ] || { fail "$name: the program did not end"; return; }
  [ "$(cat "$work/$name.rc")" = "$status" ] || fail "$name: exit status $(cat "$work/$name.rc"), wanted $status"
  cmp -s "$work/$name.stty_before" "$work/$name.stty_after" ||
    fail "$name: line settings not restored: $(cat "$work/$name.stty_before") -> $(cat "$work/$name.stty_after")"
  local modes
  modes=$(tm display -p -t "$name" \
    'alt=#{alternate_on} cursor=#{cursor_flag} wrap=#{wrap_flag} mouse=#{mouse_standard_flag}#{mouse_button_flag}#{mouse_any_flag}#{mouse_sgr_flag}')
  [ "$modes" = "alt=0 cursor=1 wrap=1 mouse=0000" ] || fail "$name: terminal left with $modes"
}

# Sends one item: a tmux key name, text:STRING typed as it is, or
# click:L|R:COLUMN:ROW, a mouse click in the SGR form; then waits for the program
# to have read it and to wait for input again.
send_item() {
  local target=$1 item=$2 pid read
  pid=$(cat "$work/$target.pid")
  read=$(read_bytes "$pid")
  case $item in
    text:*) tm send-keys -t "$target" -l "${item#text:}" ;;
    click:*)
      local b c r
      IFS=: read -r _ b c r <<<"$item"
      local code=0
      [ "$b" = R ] && code=2
      tm send-keys -t "$target" -l $'\e'"[<$code;$c;${r}M"
      tm send-keys -t "$target" -l $'\e'"[<$code;$c;${r}m"
      ;;
    *) tm send-keys -t "$target" "$item" ;;
  esac
  wait_until 200 0.05 has_read "$pid" "${read:-0}" || fail "$target: the program did not read $item"
}

# ---- run 1: steps compared with the headless snapshots, then SIGTERM ---------
# name | items sent to tmux (separated by spaces) | the same as script tokens
steps=(
  "start||"
  "tables|Down Down Enter|Down Down Enter"
  "next_day|Space|Space"
  "back_by_esc|Escape|Esc"
  "ctrl_letters_move|C-z C-x C-w|Ctrl+Z Ctrl+X Ctrl+W"
  "tables_by_click|click:L:8:7|LeftClick@8,7"
  "back_by_right_click|click:R:40:12|RightClick@40,12"
  "options_by_letter|U|U"
  "date_dialog|Enter|Enter"
  "date_typed|text:01.04.1996|\"01.04.1996\""
  "time_dialog|Enter|Enter"
  "time_typed|BSpace BSpace text:45|Backspace Backspace \"45\""
  "time_cancelled|Escape|Esc"
  "date_again|Enter|Enter"
  "bad_date_message|text:99.99.1996 Enter|\"99.99.1996\" Enter"
)
bell_step=bad_date_message  # its message box sounds the tone: the terminal bell

tokens=""
for i in "${!steps[@]}"; do
  IFS='|' read -r name _ keys <<<"${steps[$i]}"
  tokens+=" $keys text:$work/head_$i.txt"
done
(cd "$work" && "$bin" --device headless --now "$now" --keys "$tokens" >/dev/null 2>&1)
[ -s "$work/head_$((${#steps[@]} - 1)).txt" ] || fail "the headless run did not write its snapshots"

start run
tm set-hook -t run alert-bell "run-shell 'touch $work/bell'"
[ "$(tm display -p -t run '#{alternate_on} #{mouse_sgr_flag}')" = "1 1" ] ||
  fail "run: not on the alternate screen with SGR mouse reports"
for i in "${!steps[@]}"; do
  IFS='|' read -r name items _ <<<"${steps[$i]}"
  rm -f "$work/bell"
  for item in $items; do send_item run "$item"; done
  # The hook runs its command on its own: the bell step waits for it.
  [ "$name" = "$bell_step" ] && { wait_until 40 0.05 test -e "$work/bell" || fail "step $i ($name): no bell"; }
  [ -e "$work/bell" ] && echo "step $i ($name): bell"
  sed 's/ *$//' "$work/head_$i.txt" >"$work/head_$i.trimmed"
  wait_until 40 0.05 pane_is run "$work/head_$i.trimmed"
  pane run >"$work/pane_$i.txt"
  if ! diff -u "$work/head_$i.trimmed" "$work/pane_$i.txt" >"$work/diff_$i.txt"; then
    fail "step $i ($name): the pane differs from the text snapshot"
    head -40 "$work/diff_$i.txt"
  fi
done
# A terminal too small for the text screen says so; made large again, it shows the screen.
last=$((${#steps[@]} - 1))
pane_says_small() { pane run | grep -q "The terminal is 60x20"; }
tm resize-window -t run -x 60 -y 20
wait_until 200 0.05 pane_says_small || fail "a 60x20 terminal does not say it is too small"
tm resize-window -t run -x 80 -y 25
wait_until 200 0.05 pane_is run "$work/head_$last.trimmed" ||
  fail "after the resize back the pane differs from the text snapshot"

kill -TERM "$(cat "$work/run.pid")"
expect_end run 143

# ---- run 2: Ctrl+C -------------------------------------------------------------
start interrupt
tm send-keys -t interrupt C-c
expect_end interrupt 130

# ---- run 3: the exit item --------------------------------------------------------
start quit
# The start-up queries leave the pane's title alone.
case "$(tm display -p -t quit '#{pane_title}')" in
*Gi=* | *$'\e'*) fail "a start-up query became the pane's title: $(tm display -p -t quit '#{pane_title}')" ;;
esac
send_item quit Up
send_item quit Enter
expect_end quit 0

# ---- run 3b: the modern ephemeris says so in the terminal's title -----------------
start modern "--device terminal --ephemeris modern"
title_shown=$(tm display -p -t modern '#{pane_title}')
[ "$title_shown" = "VELMORAATI ja MURSELOKANTIV (ephemeris: modern)" ] ||
  fail "the modern ephemeris's title is \"$title_shown\""
send_item modern Up
send_item modern Enter
expect_end modern 0

# ---- run 4: no device named and a display that is gone: the terminal is used ------
# (SDL is tried first: LeakSanitizer is told about the D-Bus connection it keeps.)
supp=$display_dir/window_lsan.supp
start stale "" "env -u WAYLAND_DISPLAY DISPLAY=:4711 LSAN_OPTIONS=suppressions=$supp:print_suppressions=0"
wait_until 40 0.05 pane_is stale "$work/head_0.trimmed" || fail "stale DISPLAY: the pane is not the start screen"
send_item stale Up
send_item stale Enter
expect_end stale 0

finish "terminal device in tmux: ${#steps[@]} screens as the text snapshots; exits 143, 130, 0 restore the terminal; a stale DISPLAY falls back to it"
