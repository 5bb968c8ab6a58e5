#!/usr/bin/env bash
# The window's icon and its screenshot key under Xvfb: the window carries the
# program's icon; F12 saves the picture shown, byte for byte the headless PNG of
# the same state, in the pictures folder of the user's XDG folders file, a second
# one in the same second under a new name, and without a pictures folder in the
# current folder; the title names the file until the next key; the screens never
# see the key.
#
#   window_screenshot.sh PATH/TO/velmoraati TESTS_BINARY_DIR     exit 77: no Xvfb
set -uo pipefail
source "$(dirname "$0")/window_lib.bash" "$1" "${2:-}" window_screenshot
start_x

h=$work/headless
headless_pngs "png:$h.menu.png Enter png:$h.sky.png"

# A user whose pictures folder is ~/Pildid.
export HOME=$work/home
unset XDG_CONFIG_HOME XDG_PICTURES_DIR
mkdir -p "$HOME/.config" "$HOME/Pildid" "$work/cwd"
echo 'XDG_PICTURES_DIR="$HOME/Pildid"' >"$HOME/.config/user-dirs.dirs"

# shots FOLDER COUNT: waits for COUNT screenshots in FOLDER, sets "taken" to them.
shots_taken() {
  mapfile -t taken < <(ls "$1"/velmoraati-*.png 2>/dev/null | LC_ALL=C sort)
  [ "${#taken[@]}" -ge "$2" ]
}
shots() {
  wait_until 100 0.1 shots_taken "$1" "$2" && return 0
  fail "$2 screenshot(s) expected in $1, found ${#taken[@]}: $(ls -a "$1")"
  return 1
}

cd "$work/cwd"
VELMO_KEY_LOG=$work/keys.log start_program || finish
"$shot_tool" icon "$win" 64 || fail "the window does not show the program's icon"

expect menu "$h.menu.png" --cursor
keys F12
shots "$HOME/Pildid" 1 && { cmp -s "${taken[0]}" "$h.menu.png" || fail "the menu's screenshot is not its headless PNG"; }
[[ "$(basename "${taken[0]:-}")" =~ ^velmoraati-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "name: ${taken[0]:-none}"
[ -s "$work/keys.log" ] && fail "F12 reached the program: $(cat "$work/keys.log")"
# The title names the file until the next key.
want="$title - pilt salvestatud: $(basename "${taken[0]:-}")"
title_is_want() {
  name=$(xdotool getwindowname "$win")
  [ "$name" = "$want" ]
}
wait_until 50 0.1 title_is_want || fail "title after F12: $name"
mv "${taken[0]}" "$work/menu-shot.png"

keys Return
expect sky "$h.sky.png"
[ "$(xdotool getwindowname "$win")" = "$title" ] || fail "the title still tells of the picture: $(xdotool getwindowname "$win")"
keys F12 F12
shots "$HOME/Pildid" 2 && for shot in "${taken[@]}"; do
  cmp -s "$shot" "$h.sky.png" || fail "$shot is not the sky map's headless PNG"
done
ls -a "$HOME/Pildid" | grep -v '^velmoraati-' | grep -qv '^\.\.\?$' && fail "other files left: $(ls -a "$HOME/Pildid")"
keys Escape Up Return
wait_exit
[ "$status" -eq 0 ] || fail "the program ended with $status: $(cat "$work/program.log")"
grep -q "picture saved as $HOME/Pildid/velmoraati-" "$work/program.log" || fail "no message: $(cat "$work/program.log")"

# No pictures folder: the current folder.
rm "$HOME/.config/user-dirs.dirs"
start_program || finish
expect menu.again "$h.menu.png" --cursor
keys F12
shots "$work/cwd" 1 && { cmp -s "${taken[0]}" "$h.menu.png" || fail "the screenshot in the current folder differs"; }
keys Up Return
wait_exit

finish
