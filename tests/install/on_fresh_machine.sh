#!/usr/bin/env bash
# Run as root on a fresh Debian 12, in a checkout of the project: builds the source
# package, removes what the build installed, installs velmoraati alone (no SDL library
# may come with it), renders and starts it in a terminal, adds velmoraati-window and
# opens the window under Xvfb, removes both (nothing may be left), and runs the
# package's autopkgtest tests.
#   tests/install/on_fresh_machine.sh
set -uo pipefail
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
checkout=$(cd "$(dirname "$0")/../.." && pwd)
work=/tmp/velmo-fresh
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
step() { echo "== $(date -u +%T) $*"; }
apt_get() {  # apt-get quietly; its output only when it fails
  apt-get -q -y "$@" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; echo "FAIL: apt-get $*"; exit 1; }
}
installed() { dpkg-query -W -f='${binary:Package}\n' | sort; }
# The files outside the package system's own records, for what an install leaves.
files_now() {
  find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /tmp -o -path /root -o -path /home \
    -o -path /var/lib/dpkg -o -path /var/lib/apt -o -path /var/cache -o -path /var/log \) -prune -o -print | sort
}

# The fresh-machine tool's root folder is a mktemp folder (0700): make it a root
# folder as on any machine, or nobody but root can reach a library (the tests run the
# program as another user).
chmod 755 /
mkdir -p "$work"
step "reading the package lists"
apt_get update
installed >"$work/packages.before"

step "installing the build dependencies (apt-get build-dep)"
apt_get build-dep "$checkout"
version=$(dpkg-parsechangelog -l "$checkout/debian/changelog" -S Version)
source=$work/build/velmoraati-$version
mkdir -p "$source"
tar -C "$checkout" --exclude=./.git -cf - . | tar -C "$source" -xf -
step "building the source and binary packages (dpkg-buildpackage -us -uc)"
(cd "$source" && DEB_BUILD_OPTIONS="parallel=6" dpkg-buildpackage -us -uc) >"$work/build.log" 2>&1 ||
  { tail -40 "$work/build.log"; echo "FAIL: dpkg-buildpackage"; exit 1; }
ls "$work/build"
program_deb=$work/build/velmoraati_${version}_amd64.deb
window_deb=$work/build/velmoraati-window_${version}_amd64.deb

step "removing the build dependencies"
comm -13 "$work/packages.before" <(installed) >"$work/build-packages"
echo "the build installed $(wc -l <"$work/build-packages") packages"
apt_get purge $(cat "$work/build-packages")
diff "$work/packages.before" <(installed) >"$work/packages.diff" ||
  { fail "the build's packages are not all removed:"; cat "$work/packages.diff"; }
files_now >"$work/files.before"

step "installing velmoraati alone"
apt_get install --no-install-recommends "$program_deb"
comm -13 "$work/packages.before" <(installed) >"$work/added"
echo "installed with it: $(tr '\n' ' ' <"$work/added")"
grep -i sdl "$work/added" && fail "an SDL library came with velmoraati"

step "render and the terminal"
cd "$work"
velmoraati render skymap --city Tartu --at 1993-03-21T22:00 -o map.png || fail "render skymap: exit $?"
[ "$(head -c 8 map.png | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "render skymap wrote no PNG"
velmoraati --device window >window-missing.log 2>&1
status=$?
[ "$status" -eq 1 ] || fail "--device window without its package: exit $status, not 1"
grep -q "install the package velmoraati-window$" window-missing.log || fail "--device window without its package says: $(cat window-missing.log)"
apt_get install --no-install-recommends tmux
tmux new-session -d -s velmo -x 80 -y 25 "velmoraati --now 1993-03-21T22:00; echo exit \$? >$work/terminal.status; sleep 30"
for _ in $(seq 50); do tmux capture-pane -p -t velmo | grep -q VELMORAATI && break; sleep 0.1; done
tmux capture-pane -p -t velmo >terminal.txt
grep -q "VÄLJA" terminal.txt || { fail "the terminal shows no main menu:"; cat terminal.txt; }
tmux send-keys -t velmo End Enter
for _ in $(seq 50); do [ -s terminal.status ] && break; sleep 0.1; done
[ "$(cat terminal.status 2>/dev/null)" = "exit 0" ] || fail "End Enter did not leave the program: $(cat terminal.status 2>/dev/null)"
tmux kill-server
apt_get purge tmux
apt_get autoremove --purge

step "adding velmoraati-window and opening the window under Xvfb"
apt_get install --no-install-recommends xvfb xauth
apt_get install --no-install-recommends "$window_deb"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>display 2>xvfb.log &
xvfb=$!
for _ in $(seq 100); do [ -s display ] && break; sleep 0.1; done
DISPLAY=":$(head -n1 display)" velmoraati --now 1993-03-21T22:00 >window.log 2>&1 &
window=$!
for _ in $(seq 100); do grep -q libSDL2 "/proc/$window/maps" 2>/dev/null && break; sleep 0.1; done
grep -q /usr/lib/velmoraati/devices/velmoraati-window.so "/proc/$window/maps" 2>/dev/null ||
  { fail "the window did not load its module:"; cat window.log; }
sleep 1
kill -0 "$window" 2>/dev/null || { fail "the window ended by itself:"; cat window.log; }
kill "$window" "$xvfb" 2>/dev/null
wait "$window" "$xvfb" 2>/dev/null

step "removing both with dpkg -r"
dpkg -L velmoraati velmoraati-window | sort -u >"$work/package-files"
dpkg -r velmoraati-window velmoraati >"$work/remove.log" 2>&1 || { fail "dpkg -r:"; cat "$work/remove.log"; }
dpkg-query -W velmoraati velmoraati-window 2>/dev/null | grep . && fail "dpkg still lists the packages"
apt_get purge xvfb xauth
apt_get autoremove --purge
diff "$work/files.before" <(files_now) >"$work/files.diff" || { fail "dpkg -r left files behind:"; cat "$work/files.diff"; }
diff "$work/packages.before" <(installed) >"$work/packages.diff" ||
  { fail "packages are left:"; cat "$work/packages.diff"; }

step "autopkgtest (debian/tests)"
apt_get install --no-install-recommends autopkgtest
autopkgtest "$program_deb" "$window_deb" "$source" -- null >"$work/autopkgtest.log" 2>&1
status=$?
sed -n '/@@@@@@@@@@@@@@@@@@@@ summary/,/resetting testbed/p' "$work/autopkgtest.log"
[ "$status" -eq 0 ] || { fail "autopkgtest: exit $status"; grep -vE '^(Get|Setting up|Selecting|Preparing|Unpacking|Processing|\(Reading)' "$work/autopkgtest.log"; }

step "done"
[ "$failures" -eq 0 ] && echo "ok: built, installed alone without SDL, rendered, terminal, window, removed, autopkgtest"
exit $((failures > 0))
