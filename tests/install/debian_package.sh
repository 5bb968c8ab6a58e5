#!/usr/bin/env bash
# cpack -G DEB from this build: the package holds the installed files under /usr,
# owned by root, depends on the libraries the program links (shlibdeps), and lintian
# finds no error in it.
#   debian_package.sh BUILD_DIR SANITIZE(ON|OFF)
set -u
build=$(readlink -f "$1")
if [ "${2:-OFF}" = ON ]; then echo "SKIP: a sanitizer build is not packaged"; exit 77; fi
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/install_lib.bash" velmo-package

(cd "$build" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 \
  || { fail "cpack failed:"; cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/velmoraati_*.deb)
dpkg-deb -x "$deb" "$work/root" || { fail "dpkg-deb cannot unpack $deb"; exit 1; }
check_file_list "$work/root/usr"
check_installed_tree "$work/root/usr"

dpkg-deb -c "$deb" | awk '$2 != "root/root" { print }' >"$work/owners.txt"
[ -s "$work/owners.txt" ] && { fail "files not owned by root:"; cat "$work/owners.txt"; }
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libc6 libstdc++6 libpng16-16 libsdl2-2.0-0; do
  [[ "$depends" == *"$lib ("* ]] || fail "Depends has no $lib: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "$(sed -n 's/^velmoraati (\(.*\)).*/\1/p' "$build/staged/changelog")" ] \
  || fail "the package's version is not the changelog's"

lintian --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || { fail "lintian finds errors:"; cat "$work/lintian.txt"; }
grep -v '^running with root' "$work/lintian.txt"

[ "$failures" -eq 0 ] && echo "ok: $(basename "$deb"): $depends"
exit $((failures > 0))
