# Shared by the install scripts (sourced): checks of an installed tree.
#   source install_lib.bash NAME
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
expected_files=$here/installed_files.txt
work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
failures=0
trap 'if [ "$failures" -eq 0 ]; then rm -rf "$work"; else echo "files kept in $work"; fi' EXIT
export LC_ALL=C.UTF-8

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# The regular files and links under a prefix, one relative path a line, sorted.
files_under() {
  (cd "$1" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort)
}

# Every expected file is there and nothing else: the difference is printed.
check_file_list() {
  local listing=$work/listing.txt
  files_under "$1" >"$listing"
  if ! diff <(LC_ALL=C sort "$expected_files") "$listing" >"$work/list.diff"; then
    fail "installed files differ from $expected_files (< missing, > unexpected):"
    cat "$work/list.diff"
  fi
}

# Width and height of a PNG, from its IHDR chunk.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $3 * 256 + $4, $7 * 256 + $8 }'
}

# The contents of an installed prefix (PREFIX holds bin/, share/).
check_installed_tree() {
  local prefix=$1 f size
  [ -x "$prefix/bin/velmoraati" ] || fail "bin/velmoraati is not executable"
  for f in "$prefix"/share/icons/hicolor/*/apps/velmoraati.png; do
    size=${f#"$prefix/share/icons/hicolor/"}
    size=${size%%/*}
    [ "$(head -c 8 "$f" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$f is not a PNG"
    [ "$(png_size "$f")" = "$size" ] || fail "$f is $(png_size "$f"), not $size"
  done
  local man=$prefix/share/man/man1/velmoraati.1.gz
  gzip -t "$man" || fail "the manual page is not a valid gzip file"
  local warnings
  warnings=$(MANWIDTH=80 man --warnings -l "$man" 2>&1 >"$work/man.txt")
  [ -z "$warnings" ] || fail "man reports: $warnings"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS "SCRIPT TOKENS" SNAPSHOTS KEYS \
                 "EXIT STATUS" FILES EXAMPLES; do
    grep -q "^$section\$" "$work/man.txt" || fail "the manual page has no $section section"
  done
  desktop-file-validate "$prefix/share/applications/ee.velmoraati.velmoraati.desktop" >"$work/desktop.txt" 2>&1 \
    || { fail "desktop-file-validate:"; cat "$work/desktop.txt"; }
  [ -s "$work/desktop.txt" ] && { fail "desktop-file-validate says:"; cat "$work/desktop.txt"; }
  appstreamcli validate --no-net --pedantic "$prefix"/share/metainfo/*.metainfo.xml >"$work/appstream.txt" 2>&1 \
    || { fail "appstreamcli validate:"; cat "$work/appstream.txt"; }
}
