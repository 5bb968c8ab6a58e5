# Shared by the scripts that run the terminal device in a terminal emulator
# under Xvfb (sourced; display_lib.bash comes with it). Exits 77 (skipped) when
# Xvfb, the terminal, xdotool, xwd or the screenshot helper is missing.
#
#   source terminal_x_lib.bash PATH/TO/velmoraati TESTS_BINARY_DIR TERMINAL NAME
#   term_pid                       the terminal's process: ended at exit
#   settle BEFORE                  screenshots of win: settled
#   centre_view                    view: where the picture must be
#   compare_picture NAME WHO [OPTIONS]   the picture NAME.png in the window, or fail

source "$(dirname "${BASH_SOURCE[0]}")/display_lib.bash" "$1"
need_tools Xvfb "$3" xdotool xwd
need_shot_tool "${2:-.}"
export LC_ALL=C.UTF-8
make_work "$4"
term_pid=
kill_on_exit term_pid

# Screenshots until two in a row agree and differ from BEFORE (up to 20 s).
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

# The 640x480 picture in a window of columns x rows cells of cell_w x cell_h
# pixels: centred by whole cells, the last row left free.
centre_view() {
  local left_px=$(((columns * cell_w - 640) / 2 / cell_w * cell_w))
  local top_px=$((((rows - 1) * cell_h - 480) / 2 / cell_h * cell_h))
  view=$left_px,$top_px,640,480
}

# The window must come to show the picture (a slow build, a sanitizer's, draws for
# a while): screenshots are compared until one matches or 30 s have passed.
# WHO names the terminal in the failure; OPTIONS go to the comparison.
compare_picture() {
  local name=$1 who=$2 out i
  shift 2
  for i in $(seq 60); do
    out=$("$shot_tool" compare "$settled" "$work/$name.png" --view "$view" "$@" \
      --diff "$work/$name.diff.png" --actual "$work/$name.actual.png")
    case $out in identical*) break ;; esac
    sleep 0.5
    settle ""
  done
  echo "$name: $out"
  case $out in identical*) ;; *) fail "$name: $who does not show the headless picture" ;; esac
}
