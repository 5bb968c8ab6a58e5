# Shared by the scripts that run the terminal device in a terminal emulator
# under Xvfb (sourced; display_lib.bash comes with it). Exits 77 (skipped) when
# Xvfb, the terminal, xdotool, xwd or the screenshot helper is missing.
#
#   source terminal_x_lib.bash PATH/TO/velmoraati TESTS_BINARY_DIR TERMINAL NAME
#   term_pid                       the terminal's process: ended at exit
#   program_command ARGS...        a sh command that runs the program with ARGS, its pid in program.pid
#   press KEY                      the key typed into win; then the program has read it and waits
#   settle BEFORE                  screenshots of win: settled
#   centre_view                    view: where the picture must be
#   start_sixel_xterm CLASS [XTERM_OPTION...]   an xterm of columns x rows cells (fixed
#                                  font) running the terminal device at $now: term_pid, win;
#                                  the program has started
#   compare_picture NAME WHO [OPTIONS]   the picture NAME.png in the window, or fail

source "$(dirname "${BASH_SOURCE[0]}")/display_lib.bash" "$1"
need_tools Xvfb "$3" xdotool xwd
need_shot_tool "${2:-.}"
export LC_ALL=C.UTF-8
make_work "$4"
term_pid=
kill_on_exit term_pid

program_command() { echo "echo \$\$ >'$work/program.pid'; exec '$bin' $*"; }
program_pid() { cat "$work/program.pid" 2>/dev/null; }

press() {
  local pid read
  pid=$(program_pid)
  read=$(read_bytes "$pid")
  xdotool key --window "$win" "$1" 2>/dev/null
  wait_until 200 0.05 has_read "$pid" "${read:-0}" || fail "the program did not read $1"
}

# Screenshots until two in a row agree and differ from BEFORE (20 s, scaled), once the
# program waits with all it wrote read by the terminal.
shot=0
shot_settled() {
  shot=$((shot + 1))
  settle_cur=$work/shot_$shot.xwd
  xwd -silent -id "$win" >"$settle_cur" 2>/dev/null
  local prev=$settle_prev
  settle_prev=$settle_cur
  [ -n "$prev" ] && cmp -s "$prev" "$settle_cur" && { [ -z "$1" ] || ! cmp -s "$1" "$settle_cur"; }
}
settle() {
  local pid
  pid=$(program_pid)
  [ -n "$pid" ] && wait_until 200 0.05 program_idle "$pid"
  settle_prev=
  wait_until 100 0.2 shot_settled "$1"
  settled=$settle_cur
}

# A vt340 xterm (sixel) with the built-in 6x13 font, no border or scroll bar, so the
# window is exactly columns x rows cells; it runs the program's terminal device.
start_sixel_xterm() {
  local class=$1
  shift
  rm -f "$work/program.pid"
  xterm -ti vt340 "$@" -fn fixed -b 0 -bw 0 +sb -bg black -fg white \
    -geometry "${columns}x${rows}+0+0" -name "$class" \
    -e sh -c "cd '$work' && $(program_command "--device terminal --now $now 2>'$work/program.log'")" &
  term_pid=$!
  win=$(timeout "$(scaled 20)" xdotool search --sync --onlyvisible --classname "$class" 2>/dev/null | head -n1)
  [ -n "$win" ] || { fail "no ${columns}x$rows xterm window"; exit 1; }
  wait_until 100 0.05 test -s "$work/program.pid"
}

# The 640x480 picture in a window of columns x rows cells of cell_w x cell_h
# pixels: centred by whole cells, the last row left free.
centre_view() {
  local left_px=$(((columns * cell_w - 640) / 2 / cell_w * cell_w))
  local top_px=$((((rows - 1) * cell_h - 480) / 2 / cell_h * cell_h))
  view=$left_px,$top_px,640,480
}

# The window must come to show the picture (a slow build, a sanitizer's, draws for
# a while): screenshots are compared until one matches (30 s, scaled).
# WHO names the terminal in the failure; OPTIONS go to the comparison.
picture_shown() {
  local name=$1
  shift
  out=$("$shot_tool" compare "$settled" "$work/$name.png" --view "$view" "$@" \
    --diff "$work/$name.diff.png" --actual "$work/$name.actual.png")
  case $out in identical*) return 0 ;; esac
  settle ""
  return 1
}
compare_picture() {
  local name=$1 who=$2 out
  shift 2
  wait_until 60 0.5 picture_shown "$name" "$@"
  echo "$name: $out"
  case $out in identical*) ;; *) fail "$name: $who does not show the headless picture" ;; esac
}
