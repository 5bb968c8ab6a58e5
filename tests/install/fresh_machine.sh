#!/usr/bin/env bash
# The Debian packages on a fresh Debian 12 (on_fresh_machine.sh), run with the
# project's fresh-machine tool, which clones the committed HEAD: commit first.
#   fresh_machine.sh SOURCE_DIR
# The tool is VELMO_FRESH_MACHINE, else ../shared/tools/fresh-machine beside the
# project's folder; without it, or not as root, the test is skipped.
set -u
source_dir=$(readlink -f "$1")
tool=${VELMO_FRESH_MACHINE:-$source_dir/../shared/tools/fresh-machine}
[ -x "$tool" ] || { echo "SKIP: no fresh-machine tool at $tool (set VELMO_FRESH_MACHINE)"; exit 77; }
[ "$(id -u)" -eq 0 ] || { echo "SKIP: the fresh machine needs root"; exit 77; }
cd "$source_dir" || exit 1
[ -z "$(git status --porcelain --untracked-files=no 2>/dev/null)" ] ||
  echo "note: uncommitted changes are not on the fresh machine; it has $(git log -1 --format='%h %s')"
exec "$tool" "bash tests/install/on_fresh_machine.sh"
