#!/usr/bin/env bash
# Ensures the Debian packages a command needs are installed.
#   source scripts/deps.sh; need_packages build|test
# As root the missing packages are installed with apt-get; otherwise the exact
# apt-get line is printed and the script stops.
build_packages=(cmake make g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev zlib1g-dev libsdl2-dev console-setup-linux hershey-fonts-data)
test_packages=("${build_packages[@]}" xvfb xauth xdotool x11-apps evilwm tmux)

need_packages() {
  local -n wanted="$1_packages"
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null \
      || { echo "apt-get failed"; exit 1; }
  else
    echo "These Debian packages are needed. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}
