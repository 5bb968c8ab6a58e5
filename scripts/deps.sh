#!/usr/bin/env bash
# Ensures the Debian packages a command needs are installed.
#   source scripts/deps.sh; need_packages build|lint|test|package|measure|web|web_measure|accuracy
# As root the missing packages are installed with apt-get; otherwise the exact
# apt-get line is printed and the script stops.
build_packages=(cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev libsdl2-dev libcli11-dev libnova-dev console-setup-linux hershey-fonts-data)
package_packages=(build-essential dpkg-dev debhelper)
lint_packages=(cmake git clang-format clang-tidy)
test_packages=("${build_packages[@]}" "${package_packages[@]}" "${lint_packages[@]}" xvfb xauth xdotool x11-apps
  evilwm tmux xterm kitty lintian desktop-file-utils appstream man-db zsh faketime clang libclang-rt-14-dev
  emscripten chromium nodejs)
measure_packages=("${build_packages[@]}" time tmux xvfb xauth)
# The web page: emscripten, which brings the python3 that serves it.
web_packages=("${build_packages[@]}" emscripten)
web_measure_packages=("${build_packages[@]}" emscripten chromium nodejs)
accuracy_packages=("${build_packages[@]}" nodejs)
# npm for the web page's test driver and the accuracy measurement's reference library;
# a Node.js from elsewhere brings its own.
command -v npm >/dev/null 2>&1 || test_packages+=(npm) web_measure_packages+=(npm) accuracy_packages+=(npm)

# A command line as this system runs it as root: sudo where it is installed, else su -c.
as_root() {
  if command -v sudo >/dev/null 2>&1; then echo "sudo $1"; else echo "su -c '$1'"; fi
}

need_packages() {
  local -n wanted="$1_packages"
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing ${#missing[@]} Debian packages and what they need: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    local log
    log=$(mktemp "${TMPDIR:-/tmp}/velmo-apt.XXXXXX")
    echo "  reading the package lists (apt-get update)"
    apt-get update -q >"$log" 2>&1 || { tail -20 "$log"; echo "apt-get update failed (log: $log)"; exit 1; }
    # The download's size, then each package as it is set up: on a terminal in one
    # line that counts up, else a line each.
    local tty=0
    [ -t 1 ] && tty=1
    apt-get install -y -q --no-install-recommends "${missing[@]}" 2>&1 | tee -a "$log" | awk -v tty=$tty '
      /^Need to get/ { print "  downloading " $4 " " $5; fflush() }
      /^Setting up / {
        n++
        if (tty) printf "\r\033[K  set up %d: %s", n, $3; else print "  set up " $3
        fflush()
      }
      END { if (tty && n) printf "\r\033[K  set up %d packages\n", n }'
    [ "${PIPESTATUS[0]}" -eq 0 ] || { tail -20 "$log"; echo "apt-get install failed (log: $log)"; exit 1; }
    rm -f "$log"
  else
    echo "These Debian packages are needed. Install them with:"
    echo "  $(as_root "apt-get install -y ${missing[*]}")"
    exit 1
  fi
}
