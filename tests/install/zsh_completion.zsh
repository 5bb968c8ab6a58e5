# The zsh completion, loaded by compinit in an interactive zsh on a pseudo-terminal,
# completes a command, an option and a value.
#   zsh -f zsh_completion.zsh FOLDER_OF__velmoraati
zmodload zsh/zpty || exit 77
zpty shell 'zsh -f -i'
zpty -w shell "PS1='> '; fpath=(${(q)1} \$fpath); autoload -U compinit; compinit -u -D; velmoraati() {}; print RE''ADY"
zpty -r shell line '*READY*' || exit 1
failures=0
# expect TYPED SHOWN: typing TYPED and Tab shows SHOWN on the line.
expect() {
  zpty -w shell "$1"$'\t'
  if ! zpty -r shell line "*$2*"; then
    print "FAIL: zsh: $1<Tab> does not give $2"
    failures=$((failures + 1))
  fi
  zpty -w shell $'\C-u'
}
expect 'velmoraati ren' 'render'
expect 'velmoraati render skymap --st' '--stars'
expect 'velmoraati --device=head' 'headless'
expect 'velmoraati render calendar --city tall' 'tallinn'
zpty -d shell
exit $((failures > 0))
