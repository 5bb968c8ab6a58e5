#!/usr/bin/env bash
# The web page in the system's Chromium, driven through playwright-core: the
# page served on 127.0.0.1, keys typed and the pointer clicked and tapped, and at
# every step a screenshot of the canvas that, scaled back, shows the pixels of
# the headless PNG of the same state: the main menu, the options window, a dialog
# with Estonian letters typed, its message box (and its tone), the tables view,
# the sky map, the year chart, the help pages; F12 and the button's PNGs; a
# smaller page; a tap and a long press; VÄLJA and a new start; the sky map in
# the EGA and monochrome modes (see page_test.mjs). Then the page as an app
# (page_app_test.mjs): its sharpness at common window sizes, a phone, offline
# use and a new build, the manifest and icons, the live region and axe-core's
# WCAG 2.1 A and AA rules. Prints the
# page's size (gzip) and its time from load to the main menu (its CPU at rest is
# measured by scripts/measure-web-idle).
#
#   page_test.sh PAGE_DIR PATH/TO/native/velmoraati WORK_DIR
# Exits 77 (skipped) without chromium, node or npm, or when npm cannot install the driver.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page_dir=$(readlink -f "$1")
bin=$(readlink -f "$2")
work=$3

for tool in chromium node npm; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -f "$page_dir/index.html" ] && [ -f "$page_dir/velmoraati.wasm" ] || { echo "FAIL: no page in $page_dir"; exit 1; }

rm -rf "$work/refs" && mkdir -p "$work/npm" "$work/refs" || exit 1
cp "$here/package.json" "$here/package-lock.json" "$work/npm/"
# The driver comes from the npm cache when it is there; without it and without the
# registry the test cannot run (as without a browser).
(cd "$work/npm" && npm ci --prefer-offline --no-audit --no-fund --loglevel=error) ||
  { echo "SKIP: npm ci could not install the test driver (playwright-core)"; exit 77; }

# The headless PNGs of the states the page goes through, in the same order.
r=$work/refs
export LC_ALL=C.UTF-8
"$bin" --device headless --now 1993-03-21T22:00 --keys "png:$r/menu.png
  Down Down Down Down Enter png:$r/options.png Down Enter Enter png:$r/coord.png
  õ \"äöü°\" png:$r/typed.png Enter png:$r/message.png Esc png:$r/again.png Esc Esc png:$r/back.png
  LeftClick@8,7 png:$r/tables.png Esc Up Up Enter png:$r/sky.png Space png:$r/sky2.png
  Esc Down Enter png:$r/year.png Enter png:$r/calendar.png RightClick@100,50 png:$r/end.png
  LeftClick@8,7 png:$r/tables2.png RightClick@8,7 png:$r/back2.png Down Enter png:$r/help.png Enter png:$r/help_page.png" \
  >"$work/headless.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || [ "$rc" -eq 3 ] || { echo "FAIL: headless run ended with $rc"; cat "$work/headless.log"; exit 1; }
# The sky map in the other graphics modes.
for mode in ega herc; do
  "$bin" --device headless --now 1993-03-21T22:00 --graphics $mode --keys "Enter png:$r/sky.$mode.png" \
    >"$work/headless.$mode.log" 2>&1
  rc=$?
  [ "$rc" -eq 3 ] || { echo "FAIL: headless $mode run ended with $rc"; cat "$work/headless.$mode.log"; exit 1; }
done

# What a screen reader gets at the sky map: the lines `render skymap --text` prints.
"$bin" render skymap --text --at 1993-03-21T22:00 >"$r/sky.txt" 2>"$work/render.log" ||
  { echo "FAIL: render skymap --text"; cat "$work/render.log"; exit 1; }

# Deadlines grow with the machine's load, as in the other display tests.
source "$here/../time_factor.bash"
export VELMO_TIME_FACTOR
VELMO_TIME_FACTOR=$(time_factor)
export NPM_DIR=$work/npm CHROMIUM
CHROMIUM=$(command -v chromium)
status=0
node "$here/page_test.mjs" "$page_dir" "$r" "$work" || status=1
echo "-- the page as an app"
node "$here/page_app_test.mjs" "$page_dir" "$r" "$work" || status=1
exit $status
