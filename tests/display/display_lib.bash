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
#   wait_until TRIES PAUSE CMD... runs CMD every PAUSE seconds until it succeeds, for up to
#                                 TRIES x PAUSE seconds times the load factor (time_factor)
#   scaled SECONDS                SECONDS times the load factor, whole (for timeout)
#   program_waits PID             its main thread sleeps in poll or select: it waits for input
#   terminal_drained PID          nothing typed to its terminal is unread, nothing it wrote unsent
#   program_idle PID              both: a key sent now is read by the screen's own wait
#   read_bytes PID                bytes the process has read so far
#   has_read PID BYTES            it has read more than BYTES and is idle again, or has ended
#   start_xvfb XVFB_ARGS...       Xvfb on a free display, exported as DISPLAY
#   use_tmux NAME                 tm: tmux on socket NAME-PID, its server ended at exit
#   program_started SESSION       $work/SESSION.pid written, the pane on the alternate screen
#   settle_pane TARGET BEFORE CHANGE_TRIES STEADY_TRIES STEADY_COUNT
# At exit, also on SIGTERM, SIGINT or SIGHUP: tmux server, then the VARs' processes,
# then Xvfb; the scratch folder is removed unless a check failed ("files kept in ...").
# Tests wait for conditions, never for a fixed time: a deadline is a base time that
# grows with the machine's load, and VELMO_TIME_SCALE (a sanitizer build's tests set it)
# multiplies it.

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
# A signal ends the script through exit, so that cleanup runs.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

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

# Milliseconds since the epoch.
now_ms() {
  local t=${EPOCHREALTIME//[!0-9]/}
  echo $((t / 1000))
}

source "$display_dir/time_factor.bash"

# The command is tried, then again after each pause until the deadline (TRIES x PAUSE
# seconds, scaled by the load at each try) has passed; its status is the last try's.
wait_until() {
  local base_ms wait_pause=$2 wait_start
  base_ms=$(awk -v t="$1" -v p="$2" 'BEGIN { printf "%d", t * p * 1000 }')
  shift 2
  wait_start=$(now_ms)
  while :; do
    "$@" && return 0
    (($(now_ms) - wait_start >= base_ms * $(time_factor) / 100)) && break
    sleep "$wait_pause"
  done
  "$@"
}

# SECONDS scaled as wait_until scales its deadlines, in whole seconds (for timeout).
scaled() { echo $((($1 * $(time_factor) + 99) / 100)); }

# The system calls of a wait for input, on this machine's architecture.
case $(uname -m) in
  x86_64) wait_calls=" 7 23 232 270 271 281 " ;;  # poll select epoll_wait pselect6 ppoll epoll_pwait
  aarch64) wait_calls=" 22 72 73 " ;;               # epoll_pwait pselect6 ppoll
  *) wait_calls= ;;                               # not known: the sleeping state alone
esac
program_waits() {
  local stat call
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat%% *}" = S ] || return 1
  [ -z "$wait_calls" ] && return 0
  read -r call _ <"/proc/$1/syscall" 2>/dev/null || return 1
  [[ $wait_calls == *" $call "* ]]
}
# The terminal on the process's standard input: no bytes in its input queue
# (FIONREAD) or its output queue (TIOCOUTQ).
terminal_drained() {
  local tty
  tty=$(readlink "/proc/$1/fd/0" 2>/dev/null) || return 1
  perl -MFcntl -e 'sysopen(my $t, $ARGV[0], O_RDONLY | O_NOCTTY | O_NONBLOCK) or exit 2;
    for my $request (0x541B, 0x5411) {
      my $n = pack("i", 0);
      ioctl($t, $request, $n) or exit 2;
      exit 1 if unpack("i", $n);
    }' "$tty"
}
program_idle() { program_waits "$1" && terminal_drained "$1"; }
read_bytes() { awk '$1 == "rchar:" { print $2 }' "/proc/$1/io" 2>/dev/null; }
has_read() {
  local n
  exited "$1" && return 0
  n=$(read_bytes "$1")
  [ -n "$n" ] && [ "$n" -gt "$2" ] && program_idle "$1"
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

# Waits for the script's "pane TARGET" to differ from BEFORE (polled every 0.05 s, for
# CHANGE_TRIES polls' time), then for it to read the same STEADY_COUNT times in a row
# (for STEADY_TRIES polls' time); both deadlines scaled as wait_until's. For a program
# whose pid is known, has_read and program_idle are the sure conditions.
pane_differs() {
  settle_cur=$(pane "$1")
  [ "$settle_cur" != "$2" ]
}
pane_steady() {
  settle_cur=$(pane "$1")
  if [ "$settle_cur" == "$settle_prev" ]; then
    settle_same=$((settle_same + 1))
  else
    settle_same=0
    settle_prev=$settle_cur
  fi
  [ "$settle_same" -ge "$2" ]
}
settle_pane() {
  local target=$1 before=$2 change_tries=$3 steady_tries=$4 steady_count=$5
  wait_until "$change_tries" 0.05 pane_differs "$target" "$before"
  settle_prev=$settle_cur settle_same=0
  wait_until "$steady_tries" 0.05 pane_steady "$target" "$steady_count"
}
