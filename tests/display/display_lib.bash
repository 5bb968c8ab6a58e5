# Shared by the display scripts (sourced first): a scratch folder kept when a
# check failed, failures counted, helpers ended at exit, skips, waits, an X
# server of their own and a tmux server on a private socket.
#
#   source display_lib.bash PATH/TO/velmoraati      sets bin (absolute)
#   skip MESSAGE                  "SKIP: MESSAGE", exit 77
#   need_tools TOOL...            skip unless every TOOL is installed
#   need_shot_tool DIR            shot_tool=DIR/window_shot; skip unless it is built
#   make_work NAME [FOLDER]       work=FOLDER/NAME.XXXXXX (FOLDER: $TMPDIR or /tmp)
#   fail MESSAGE                  "FAIL: MESSAGE", one more failure
#   finish [SUMMARY]              "N failure(s)", exit 1; or SUMMARY (PASS), exit 0
#   kill_on_exit VAR...           at exit, kill the processes whose ids VARs hold then
#   wait_until TRIES PAUSE CMD... runs CMD up to TRIES+1 times, PAUSE seconds apart
#   start_xvfb XVFB_ARGS...       Xvfb on a free display, exported as DISPLAY
#   use_tmux NAME                 tm: tmux on socket NAME-PID, its server ended at exit
#   program_started SESSION       $work/SESSION.pid written, the pane on the alternate screen
#   settle_pane TARGET BEFORE CHANGE_TRIES STEADY_TRIES STEADY_COUNT
# At exit: tmux server, then the VARs' processes, then Xvfb; the scratch folder
# is removed unless a check failed ("files kept in ...").

bin=$(readlink -f "$1")
display_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=
failures=0
xvfb_pid=
tmux_socket=
exit_pids=()

cleanup() {
  [ -n "$tmux_socket" ] && tm kill-server >/dev/null 2>&1
  local var
  for var in "${exit_pids[@]}" xvfb_pid; do
    [ -n "${!var:-}" ] && kill "${!var}" 2>/dev/null
  done
  wait 2>/dev/null
  [ -n "$work" ] || return 0
  if [ "$failures" -eq 0 ]; then rm -rf "$work"; else echo "files kept in $work"; fi
}
trap cleanup EXIT

skip() {
  echo "SKIP: $*"
  exit 77
}

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
  done
}

need_shot_tool() {
  shot_tool=$(readlink -f "${1:-.}")/window_shot
  [ -x "$shot_tool" ] || skip "$shot_tool is not built"
}

make_work() {
  local folder=${2:-${TMPDIR:-/tmp}}
  mkdir -p "$folder"
  work=$(mktemp -d "$folder/$1.XXXXXX")
}

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "${1:-PASS}"
  exit 0
}

kill_on_exit() { exit_pids+=("$@"); }

# The command is tried, then tried again after each pause; its status is the last try's.
wait_until() {
  local wait_tries=$1 wait_pause=$2 wait_try
  shift 2
  for ((wait_try = 0; wait_try < wait_tries; wait_try++)); do
    "$@" && return 0
    sleep "$wait_pause"
  done
  "$@"
}

# True once the process has ended.
exited() { ! kill -0 "$1" 2>/dev/null; }

# The server picks the display number itself (-displayfd); 10 s to start, or
# its log is printed and the status is 1.
start_xvfb() {
  Xvfb -displayfd 3 "$@" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  wait_until 100 0.1 test -s "$work/display" || { cat "$work/xvfb.log"; return 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  unset WAYLAND_DISPLAY
}

use_tmux() { tmux_socket="$1-$$"; }
tm() { tmux -L "$tmux_socket" -f /dev/null "$@"; }
program_started() { [ -s "$work/$1.pid" ] && [ "$(tm display -p -t "$1" '#{alternate_on}')" = 1 ]; }

# Waits (every 0.05 s, up to CHANGE_TRIES times) for the script's "pane TARGET"
# to differ from BEFORE, then (up to STEADY_TRIES times) for it to read the same
# STEADY_COUNT times in a row.
settle_pane() {
  local target=$1 before=$2 change_tries=$3 steady_tries=$4 steady_count=$5 cur prev same=0 i
  for i in $(seq "$change_tries"); do
    cur=$(pane "$target")
    [ "$cur" != "$before" ] && break
    sleep 0.05
  done
  prev=$cur
  for i in $(seq "$steady_tries"); do
    sleep 0.05
    cur=$(pane "$target")
    if [ "$cur" == "$prev" ]; then
      same=$((same + 1))
      [ "$same" -ge "$steady_count" ] && return 0
    else
      same=0
      prev=$cur
    fi
  done
}
