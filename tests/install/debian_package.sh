#!/usr/bin/env bash
# The Debian source package built with dpkg-buildpackage (through scripts/package):
# lintian --pedantic finds neither errors nor warnings in the source or in either
# binary package; each package holds its files, owned by root; velmoraati needs no
# SDL and recommends velmoraati-window, which holds the module and needs SDL.
#   debian_package.sh SOURCE_DIR SANITIZE(ON|OFF)
set -u
source_dir=$(readlink -f "$1")
if [ "${2:-OFF}" = ON ]; then echo "SKIP: a sanitizer build is not packaged"; exit 77; fi
for tool in dpkg-buildpackage dh lintian desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
(cd "$source_dir" && dpkg-checkbuilddeps -Pnocheck) >/dev/null 2>&1 || { echo "SKIP: the build dependencies are missing"; exit 77; }
source "$(dirname "$0")/install_lib.bash" velmo-package

# The tests were run by the build that runs this one.
screenshot_url=https://example.org/velmoraati/screenshots
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$source_dir/scripts/package" --output "$work/out" --screenshot-url "$screenshot_url" >"$work/package.log" 2>&1 ||
  { fail "scripts/package failed:"; cat "$work/package.log"; exit 1; }
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
program=$work/out/velmoraati_${version}_amd64.deb
window=$work/out/velmoraati-window_${version}_amd64.deb

lintian --pedantic --info --fail-on error,warning "$work"/out/*.changes "$work"/out/*.dsc >"$work/lintian.txt" 2>&1 ||
  fail "lintian finds errors or warnings:"
grep -v '^running with root' "$work/lintian.txt"

# Each package's files, and nothing else.
for deb in "$program" "$window"; do
  package=$(dpkg-deb -f "$deb" Package)
  dpkg-deb -x "$deb" "$work/root-$package" || { fail "dpkg-deb cannot unpack $deb"; continue; }
  diff <(awk -v p="$package" '$1 == p { print $2 }' "$(dirname "$0")/packaged_files.txt" | LC_ALL=C sort) \
    <(files_under "$work/root-$package") >"$work/$package.diff" ||
    { fail "$package holds other files than packaged_files.txt (< missing, > unexpected):"; cat "$work/$package.diff"; }
  dpkg-deb -c "$deb" | awk '$2 != "root/root" { print }' >"$work/owners.txt"
  [ -s "$work/owners.txt" ] && { fail "files of $package not owned by root:"; cat "$work/owners.txt"; }
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$package's version is not the changelog's $version"
done
check_installed_tree "$work/root-velmoraati/usr"
# The screenshots are the pictures of docs/, at the address given, with their own sizes.
metainfo=$(echo "$work"/root-velmoraati/usr/share/metainfo/*.metainfo.xml)
sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\(.*\)</image>.*|\1x\2 \3|p' \
  "$metainfo" >"$work/screenshots.txt"
while read -r size address; do
  picture=$source_dir/docs/${address#"$screenshot_url/"}
  [[ "$address" == "$screenshot_url/"* && -f "$picture" ]] || { fail "screenshot $address is not a picture of docs/"; continue; }
  [ "$(png_size "$picture")" = "$size" ] || fail "screenshot $address is $(png_size "$picture"), the metadata says $size"
done <"$work/screenshots.txt"
diff <(sed 's|.*/||' "$work/screenshots.txt" | sort) <(cd "$source_dir/docs" && ls *.png | sort) >"$work/screenshots.diff" ||
  { fail "the screenshots are not the pictures of docs/ (< listed only, > docs only):"; cat "$work/screenshots.diff"; }

program_depends=$(dpkg-deb -f "$program" Depends)
window_depends=$(dpkg-deb -f "$window" Depends)
[[ "$program_depends" == *sdl* ]] && fail "velmoraati depends on SDL: $program_depends"
for lib in libc6 libpng16-16 libnova-0.16-0; do
  [[ "$program_depends" == *"$lib ("* ]] || fail "velmoraati's Depends has no $lib: $program_depends"
done
[ "$(dpkg-deb -f "$program" Recommends)" = velmoraati-window ] || fail "velmoraati does not recommend velmoraati-window"
[[ "$window_depends" == *"velmoraati (= $version)"* ]] || fail "velmoraati-window does not need its velmoraati: $window_depends"
[[ "$window_depends" == *"libsdl2-2.0-0 ("* ]] || fail "velmoraati-window does not depend on SDL: $window_depends"
# The program and the help it installs point to each other.
"$work/root-velmoraati/usr/bin/velmoraati" --help | grep -q 'man velmoraati' || fail "--help does not point to the manual page"

[ "$failures" -eq 0 ] && echo "ok: $(cd "$work/out" && ls *.deb | tr '\n' ' '); velmoraati: $program_depends"
exit $((failures > 0))
