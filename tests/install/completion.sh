#!/usr/bin/env bash
# The bash completion offers every option and view that the program's --help lists,
# each command's options only after it, the values of closed sets, and the '=' form.
#   completion.sh BASH_COMPLETION_FILE PROGRAM [ZSH_COMPLETION_FILE]
set -u
completion=$1 program=$2 zsh_completion=${3:-}
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# shellcheck source=/dev/null
source "$completion" || { echo "FAIL: $completion does not load"; exit 1; }
# offered WORD... : what the completion offers for the line's last word.
offered() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _velmoraati velmoraati "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | sort
}
# expect_words "LINE" "EXPECTED WORDS" "OFFERED": every expected word is offered.
expect_words() {
  local word
  for word in $2; do grep -qxF -- "$word" <<<"$3" || fail "$1: $word is not offered (offered: $(echo $3))"; done
}

# The names that begin the lines of an option list ("  -o,--output FILE   ...").
options_in() { grep -E -- '^  -' | awk '{ print $1 }' | tr ',' '\n' | sort -u; }
program_help=$("$program" --help) || fail "$program --help failed"
render_help=$("$program" render --help) || fail "$program render --help failed"
program_options=$(options_in <<<"$program_help")
render_options=$(options_in <<<"$render_help")
views=$(sed -n '/^Views:/,/^[^ ]/s/^  \([a-z]*\) .*/\1/p' <<<"$render_help")
[ "$(wc -w <<<"$program_options")" -ge 7 ] || fail "the program's help lists only: $program_options"
[ "$(wc -w <<<"$render_options")" -ge 15 ] || fail "the render help lists only: $render_options"
[ "$(wc -w <<<"$views")" -eq 3 ] || fail "the render help lists the views: $views"

expect_words "velmoraati -" "$program_options" "$(offered velmoraati -)"
expect_words "velmoraati render skymap -" "$render_options" "$(offered velmoraati render skymap -)"
expect_words "velmoraati render " "$views" "$(offered velmoraati render '')"
commands=$(sed -n '/^Subcommands:/,/^$/s/^  \([a-z]*\) .*/\1/p' <<<"$program_help")
[ -n "$commands" ] || fail "the help lists no commands"
expect_words "velmoraati " "$commands" "$(offered velmoraati '')"

# Each command's own options: --text is render's, --device the program's.
offered velmoraati - | grep -qx -- --text && fail "velmoraati -: offers render's --text"
offered velmoraati render - | grep -qx -- --device && fail "velmoraati render -: offers the program's --device"
[ -z "$(offered velmoraati render skymap '')" ] || fail "velmoraati render skymap: offers a second view"

# Values: the closed sets the help shows as a|b|c, in both forms of an option.
while IFS='>' read -r line expected; do
  read -ra words <<<"${line% }"
  [ "${words[-1]}" = "''" ] && words[-1]=
  expect_words "$line" "$expected" "$(offered "${words[@]}")"
done <<'CASES'
velmoraati --device '' >window terminal headless
velmoraati --device = '' >window terminal headless
velmoraati --device = t >terminal
velmoraati --graphics '' >vga ega herc none
velmoraati render skymap --graphics '' >vga ega herc
velmoraati render skymap --stars '' >3.5 1.5 none
velmoraati render skymap --city tal >tallinn
velmoraati render skymap --city New >new-york
velmoraati --now 1993-03-21T22:00 --city sy >sydney
velmoraati render skymap --show planets,mi >planets,milky-way
velmoraati render calendar --hide '' >sky-lines planets-by-day
CASES
# The help's closed sets are the ones offered.
for set in $(grep -ohE '[a-z0-9.]+(\|[a-z0-9.]+)+' <<<"$program_help"$'\n'"$render_help" | sort -u); do
  grep -qF "'${set//|/ }'" "$completion" || fail "the values $set of the help are not offered as a set"
done
# A value that takes no completion offers nothing, not the options.
[ -z "$(offered velmoraati render skymap --at '')" ] || fail "--at offers words"

if [ -n "$zsh_completion" ] && command -v zsh >/dev/null 2>&1; then
  zsh -n "$zsh_completion" || fail "$zsh_completion is not valid zsh"
  for option in $program_options $render_options $views $commands; do
    grep -qE "[(' ]$option[]=+[ )]|^    $option\)" "$zsh_completion" || fail "the zsh completion has no $option"
  done
  timeout 30 zsh -f "$(dirname "$0")/zsh_completion.zsh" "$(dirname "$zsh_completion")" || fail "the zsh completion does not complete"
fi

[ "$failures" -eq 0 ] && echo "ok: the completion offers $(wc -w <<<"$program_options $render_options") options and the views $(echo $views)"
exit $((failures > 0))
