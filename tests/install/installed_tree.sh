#!/usr/bin/env bash
# cmake --install into a fresh prefix: every file where it belongs, and the installed
# program, started from another folder, finds its help pages.
#   installed_tree.sh BUILD_DIR
set -u
build=$(readlink -f "$1")
source "$(dirname "$0")/install_lib.bash" velmo-install
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
  || { fail "cmake --install failed:"; cat "$work/install.log"; exit 1; }
check_file_list "$prefix"
check_installed_tree "$prefix"
# Built without VELMO_SCREENSHOTS_URL: no screenshot addresses of a home page that is not there.
grep -q '<screenshot' "$prefix"/share/metainfo/*.metainfo.xml && fail "the metadata names screenshots without an address"
cmp -s "$build/velmorat.hlp" "$prefix/share/velmoraati/velmorat.hlp" || fail "the installed help file differs"
# The manual page is written by hand: every option the program's help lists has an
# entry of its own (the line after a .TP).
zcat "$prefix/share/man/man1/velmoraati.1.gz" | sed 's/\\-/-/g' | awk 'tp { print } { tp = /^\.TP/ }' >"$work/man.roff"
options=$({ "$prefix/bin/velmoraati" --help; "$prefix/bin/velmoraati" render --help; } | grep -o -- '--[a-z][a-z-]*' | sort -u)
[ "$(wc -w <<<"$options")" -ge 15 ] || fail "the help lists only: $options"
for option in $options; do
  grep -q -- "$option\b" "$work/man.roff" || fail "the manual page does not document $option"
done
version=$("$prefix/bin/velmoraati" --version)
[[ "$version" =~ ^velmoraati\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version is not one line of name and version: $version"

# Help page 1 through the menu, then out through VÄLJA.
help_keys() { echo "Down Down Down Enter text:$1 Esc Down Down Enter"; }
run_from() {  # run_from FOLDER PROGRAM SNAPSHOT
  (cd "$1" && "$2" --device headless --now 1993-03-21T22:00 --keys "$(help_keys "$3")") >"$work/run.log" 2>&1
}

mkdir -p "$work/elsewhere" "$work/beside" "$work/alone"
cp "$prefix/bin/velmoraati" "$prefix/share/velmoraati/velmorat.hlp" "$work/beside/"
cp "$prefix/bin/velmoraati" "$work/alone/"
# Where the program is, and whether it finds its pages from another folder.
while read -r program expect; do
  snapshot=$work/elsewhere/$(basename "$(dirname "$program")").txt
  run_from "$work/elsewhere" "$program" "$snapshot"
  status=$?
  [ "$status" -eq 0 ] || { fail "$program: exit $status"; cat "$work/run.log"; }
  grep -q "$expect" "$snapshot" || { fail "$program: no \"$expect\" on the screen"; cat "$snapshot"; }
done <<LIST
$prefix/bin/velmoraati Kui tekib  probleeme  programmi
$work/beside/velmoraati Kui tekib  probleeme  programmi
$work/alone/velmoraati Pole faili: VELMORAT.HLP
LIST

# The current folder's file comes first.
printf '#MINU\r\nx\r\n' >"$work/elsewhere/velmorat.hlp"
for n in 2 3 4 5 6 7 8 9 10; do printf '#P%d\r\nx\r\n' "$n" >>"$work/elsewhere/velmorat.hlp"; done
run_from "$work/elsewhere" "$prefix/bin/velmoraati" "$work/own.txt"
grep -q " MINU " "$work/own.txt" || { fail "the current folder's help file was not used"; cat "$work/own.txt"; }

# The installed window loads its module from lib/velmoraati/devices (under Xvfb, when installed).
if command -v Xvfb >/dev/null 2>&1 && [ -e "$prefix/lib/velmoraati/devices/velmoraati-window.so" ]; then
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  DISPLAY=":$(head -n1 "$work/display")" "$prefix/bin/velmoraati" --device window >"$work/window.log" 2>&1 &
  window=$!
  for _ in $(seq 100); do grep -q velmoraati-window "/proc/$window/maps" 2>/dev/null && break; sleep 0.1; done
  grep -q "$prefix/lib/velmoraati/devices/velmoraati-window.so" "/proc/$window/maps" 2>/dev/null ||
    { fail "the installed window did not load its module"; cat "$work/window.log"; }
  kill "$window" "$xvfb" 2>/dev/null
  wait "$window" "$xvfb" 2>/dev/null
fi

[ "$failures" -eq 0 ] && echo "ok: $(wc -l <"$expected_files") files installed and checked"
exit $((failures > 0))
