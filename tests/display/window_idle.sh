#!/usr/bin/env bash
# The window at rest uses (almost) no CPU: the program waits at the main menu
# (its cursor blinking) for 10 seconds, and the CPU time it used then, from
# /proc, is printed; the check is a generous bound far below a polling loop,
# not a timing of the program's speed.
#
#   window_idle.sh PATH/TO/velmoraati TESTS_BINARY_DIR     exit 77: no Xvfb
set -uo pipefail
source "$(dirname "$0")/window_lib.bash" "$1" "${2:-}" window_idle
start_x

headless_pngs "png:$work/menu.png"
start_program || finish
expect menu "$work/menu.png" --cursor

ticks_per_s=$(getconf CLK_TCK)
# CPU time of every thread of the process: ticks from stat, nanoseconds from schedstat.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ s += $1 } END { printf "%d\n", s }'; }
wakeups() { cat /proc/"$pid"/task/*/schedstat | awk '{ s += $3 } END { printf "%d\n", s }'; }

t0=$(cpu_ticks) n0=$(cpu_ns) w0=$(wakeups) s0=$(date +%s%N)
sleep 10  # the span measured
t1=$(cpu_ticks) n1=$(cpu_ns) w1=$(wakeups) s1=$(date +%s%N)

elapsed_ms=$(((s1 - s0) / 1000000))
used_us=$(((n1 - n0) / 1000))
ticks=$((t1 - t0))
echo "idle at the menu for ${elapsed_ms} ms: ${used_us} us of CPU" \
  "($(awk -v u="$used_us" -v e="$elapsed_ms" 'BEGIN { printf "%.3f", u / e / 10 }')% of one core)," \
  "$ticks ticks of 1/${ticks_per_s} s, $((w1 - w0)) times on a CPU"
# A loop that polls without waiting would use about 1000 ticks here; 3% of one
# core leaves room for a sanitizer build on a busy machine.
bound=$((ticks_per_s * 10 * 3 / 100))
[ "$ticks" -le "$bound" ] || fail "the idle window used $ticks ticks in 10 s (bound $bound)"

# Still answering after the rest: Enter opens the sky map at once.
headless_pngs "Enter png:$work/sky.png"
keys Return
expect sky "$work/sky.png"
"$shot_tool" close "$win"
wait_exit
[ "$status" -eq 0 ] || fail "the close button ended the program with $status"
finish
