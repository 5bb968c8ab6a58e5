#!/usr/bin/env bash
# The terminal device in tmux, which shows no pixels: the graphics views in
# cells, every word of them as text, a glyph at every bright star of the
# headless picture, each label beside a star, the legends in order and the
# paragraphs' ends; a terminal of 80x24 that cannot grow gets the message in
# Estonian and English, keys typed meanwhile wait and the screen comes back when
# it is large enough; NO_COLOR gives the monochrome look with the current item of
# the menus in reverse; a dumb terminal is refused.
#
#   terminal_cells_tmux.sh PATH/TO/velmoraati [TESTS_BINARY_DIR]     exit 77: no tmux
set -uo pipefail

source "$(dirname "$0")/display_lib.bash" "$1"
need_tools tmux
export LC_ALL=C.UTF-8
make_work terminal_cells_tmux "${2:-}"
use_tmux velmo-cells
now=1993-03-21T22:00
stars_tool=${2:-.}/png_stars
[ -x "$stars_tool" ] || skip "png_stars is not built in ${2:-.}"

pane() { tm capture-pane -p -N -t "$1"; }

# The program of session $1 waits for input with all it wrote shown, or has ended.
idle() {
  local pid
  pid=$(cat "$work/$1.pid" 2>/dev/null) && { program_idle "$pid" || exited "$pid"; }
}

# start NAME COLUMNS ROWS [ENV...]: the program in a new session, its pid in NAME.pid;
# its exit status goes to NAME.rc.
start() {
  local name=$1 columns=$2 rows=$3
  shift 3
  tm new-session -d -s "$name" -x "$columns" -y "$rows" \
    "cd '$work' && sh -c 'echo \$\$ > $name.pid; exec env $* \"$bin\" --device terminal --now $now 2>$name.err'; echo \$? > $name.rc; sleep 600"
  wait_until 100 0.05 test -s "$work/$name.pid"
  wait_until 200 0.05 drawn "$name"
}
# Something is on the pane (the terminal's queries are answered by then) and the
# program waits, or has ended.
drawn() { [ -n "$(pane "$1" | tr -d ' \n')" ] && idle "$1"; }
# send NAME KEYS...: the keys, then the program has read them and waits again.
send() {
  local target=$1 pid read
  shift
  pid=$(cat "$work/$target.pid")
  read=$(read_bytes "$pid")
  tm send-keys -t "$target" "$@"
  wait_until 200 0.05 has_read "$pid" "${read:-0}" || fail "$target: the program did not read $*"
}
pane_shows() { pane "$1" | grep -qF -- "$2"; }
# Waits (60 s, scaled: a sanitizer build draws slowly) for the pane of $1 to show $2
# and the program to wait for input.
wait_for() {
  wait_until 600 0.1 pane_shows "$1" "$2"
  wait_until 200 0.05 idle "$1"
}
# Every line of $2 (a word list) is in the pane of $1.
expect_words() {
  local target=$1 list=$2 text word missing=0
  text=$(pane "$target")
  while IFS= read -r word; do
    [ -z "$word" ] && continue
    grep -qF -- "$word" <<<"$text" || { fail "$target: \"$word\" is not in the pane"; missing=1; }
  done <<<"$list"
  [ "$missing" -eq 0 ] || echo "$text"
}

# ---- the sky map over Tartu, 21 March 1993 22:00, at 80x25 --------------------
start sky 80 25
send sky Enter
wait_for sky "ESC:       menüüsse"
expect_words sky "VELMORAATI
TARTU  58°23'pl
26°45'ip
(GMT+02)
21. Märts 1993
kell 22.00
KUU FAAS:
PõHI
LõUNA
IDA
LÄÄS
PÄIKESE KõRGUS:
-25°
TÄHISTUSED:
ekliptika
taevaekvaator
taevapoolus
hajusparv
galaktika
linnutee
Tähed heleduse
järgi:
- 0.5
0.5 - 1.5
1.5 - 2.5
2.5 - 3.5
Deneb
Vega
Andromeeda udukogu
Põhjanael
Gemma
Plejaadid
Capella
Arcturus
Aldebaran
Castor
Pollux
Betelgeuse
MARSS
Rigel
Spica
JUPITER
Regulus
Procyon
Sirius
SPACE:     20 minutit edasi
BACKSPACE: 20 minutit tagasi
ESC:       menüüsse"
# The dotted disc and the sky outside it look different.
grep -q '⣿' <<<"$(pane sky)" || fail "sky: the dotted disc is not drawn in braille"
pane sky >"$work/sky.txt"
mapfile -t sky_rows <"$work/sky.txt"

# ch=the character at cell COLUMN,ROW (from 1) of the rows in the array named $3.
cell() {
  local -n rows=$3
  local line=${rows[$(($2 - 1))]:-}
  ch=${line:$(($1 - 1)):1}
}
# The row (from 1) and column where $1 first shows in the array named $2: "ROW COLUMN".
find_text() {
  local -n rows=$2
  local r line before
  for r in "${!rows[@]}"; do
    line=${rows[$r]}
    [[ $line == *"$1"* ]] || continue
    before=${line%%"$1"*}
    echo "$((r + 1)) $((${#before} + 1))"
    return 0
  done
  return 1
}
# The rows of the lines given, each below the one before it, in the array named $1.
expect_in_order() {
  local name=$1 what=$2 previous=0 line at
  shift 2
  for line in "$@"; do
    at=$(find_text "$line" "$name") || { fail "$what: \"$line\" not found"; continue; }
    [ "${at% *}" -gt "$previous" ] || fail "$what: \"$line\" (row ${at% *}) is not below the line before it"
    previous=${at% *}
  done
}
star_glyphs='●•∙·○'

# A star glyph at the cell of every star of class 2.5 and brighter (a disc of
# 5 pixels or more in the headless picture), the cell being 8x19.2 pixels.
(cd "$work" && "$bin" --device headless --now "$now" --keys 'Enter png:sky.png' >/dev/null 2>&1)
stars=$("$stars_tool" "$work/sky.png" 400 220 199 5)
[ "$(wc -l <<<"$stars")" -ge 30 ] || fail "sky: only $(wc -l <<<"$stars") stars found in the headless picture"
while read -r x y size; do
  column=$((x * 80 / 640 + 1)) row=$((y * 25 / 480 + 1))
  cell "$column" "$row" sky_rows
  [[ -n $ch && $star_glyphs == *"$ch"* ]] || fail "sky: no star glyph at $column,$row for the star at $x,$y ($size px): '$ch'"
done <<<"$stars"

# Every named star's label on its star's row or next to it, within a few columns.
for name in Deneb Vega Capella Arcturus Aldebaran Castor Pollux Betelgeuse Rigel Spica Regulus Procyon Sirius \
  Gemma Põhjanael; do
  at=$(find_text "$name" sky_rows) || { fail "sky: no label $name"; continue; }
  row=${at% *} column=${at#* } found=
  for r in $((row - 1)) "$row" $((row + 1)); do
    for c in $(seq $((column - 5)) $((column - 1))) $(seq $((column + ${#name})) $((column + ${#name} + 4))); do
      cell "$c" "$r" sky_rows
      [[ -n $ch && $star_glyphs == *"$ch"* ]] && found=1
    done
  done
  [ -n "$found" ] || fail "sky: no star beside the label $name at $column,$row"
done
grep -q "Procyon Regulus\|Regulus Procyon" "$work/sky.txt" && fail "sky: two labels laid out as one line"
expect_in_order sky_rows "sky legend" "TÄHISTUSED:" ekliptika taevaekvaator taevapoolus hajusparv galaktika linnutee \
  "Tähed heleduse" "järgi:" "- 0.5" "0.5 - 1.5" "1.5 - 2.5" "2.5 - 3.5"
# The legend's samples: a line, a dotted line, the cross, the stars by class, each before its line.
for pair in "┄┄ ekliptika" "── taevaekvaator" "× taevapoolus" "∴ hajusparv" "◎ galaktika" "≈≈ linnutee" "●      - 0.5" \
  "•  0.5 - 1.5" "∙  1.5 - 2.5" "·  2.5 - 3.5"; do
  grep -qF -- "$pair" "$work/sky.txt" || fail "sky legend: no \"$pair\""
done
grep -qF "kaardi keskel on seniit." "$work/sky.txt" || fail "sky: the paragraph's last line is lost"
grep -qF "Velmoraati näitab" "$work/sky.txt" || fail "sky: the paragraph's first line is lost"

# ---- the year chart of 1993 ----------------------------------------------------
send sky Escape
send sky Down
send sky Enter
send sky Enter
wait_for sky "ESC: menüüsse"
hours=$(pane sky | head -n1)
for h in 12 13 14 15 16 17 18 19 20 21 22 23 24 1 2 3 4 5 6 7 8 9 10 11; do
  grep -qE "(^|[^0-9])$h([^0-9]|$)" <<<"$hours" || fail "calendar: hour $h is not in the top row: $hours"
done
expect_words sky "MURSELOKANTIV
1993
TARTU
Jaan.
Veebr.
Märts
Aprill
Mai
Juuni
Juuli
Aug.
Sept.
Okt.
Nov.
Dets.
Merkuur
Veenus
Marss
Jupiter
Saturn
Siirius
T  =  Tõus
L  =  Loojang
SPACE: aasta edasi
ESC: menüüsse"
pane sky >"$work/calendar.txt"
mapfile -t calendar_rows <"$work/calendar.txt"
expect_in_order calendar_rows "calendar legend" Merkuur Veenus Marss Jupiter Saturn Siirius "T  =  Tõus" "L  =  Loojang"
grep -qF "kevadel ja sügisel." "$work/calendar.txt" || fail "calendar: the paragraph's last line is lost"
grep -qF "Ristkülikukujulise murselokantivi" "$work/calendar.txt" || fail "calendar: the paragraph's first line is lost"
# Each planet's sample line before its name, in the planet's colour (so in colour escapes).
for name in Merkuur Veenus Marss Jupiter Saturn Siirius; do
  grep -qE -- "──[^─]{0,8}$name" "$work/calendar.txt" || fail "calendar legend: no sample line before $name"
done

# ---- 80x24: the message, keys held, the screen back ------------------------------
start small 80 24
text=$(pane small)
grep -q "Terminali suurus on 80x24 märki" <<<"$text" || fail "80x24: no Estonian message: $text"
grep -q "The terminal is 80x24" <<<"$text" || fail "80x24: no English message: $text"
grep -q "80x25" <<<"$text" || fail "80x24: the size needed is not given"
# Up and Enter (the exit item) while the message shows: read and held, not acted on.
send small Up Enter
[ -e "$work/small.rc" ] && fail "80x24: keys acted while the message showed (the program ended)"
[ "$(pane small)" = "$text" ] || fail "80x24: keys changed the screen while the message showed"
# Made large enough, the screen comes back and the held keys act: the program ends.
tm resize-window -t small -x 80 -y 25
wait_until 50 0.1 test -s "$work/small.rc"
[ "$(cat "$work/small.rc" 2>/dev/null)" = 0 ] || fail "80x24 made 80x25: the held keys did not end the program"

# ---- a larger terminal: the 80x25 screen centred -----------------------------------
start large 100 31
pane large | sed -n '4,28p' | sed -E 's/^.{10}//; s/^(.{80}).*/\1/' >"$work/large.txt"
start plain 80 25
pane plain >"$work/plain.txt"
diff <(sed 's/ *$//' "$work/plain.txt") <(sed 's/ *$//' "$work/large.txt") >/dev/null ||
  fail "100x31: the screen is not the 80x25 screen centred"

# ---- NO_COLOR: bold, faint, underline and reverse, no colours ----------------------
start mono 80 25 NO_COLOR=1
codes=$(tm capture-pane -p -e -t mono | grep -o $'\e\\[[0-9;]*m' | sort -u | tr '\n' ' ')
grep -qE '\[[0-9;]*(3[0-7]|9[0-7]|4[0-7]|10[0-7]|38|48)[;m]' <<<"${codes//$'\e'/}" && fail "NO_COLOR: colours used: $codes"
grep -q '7m' <<<"$codes" || fail "NO_COLOR: the menu bar is not in reverse: $codes"
# The current item moves: the rows with reversed text change from one row to the next.
reversed_rows() { tm capture-pane -p -e -t mono | grep -nP '\e\[([0-9;]*;)?7m *[^ \e]' | cut -d: -f1 | tr '\n' ' '; }
# moves WHAT KEY: after KEY the rows in reverse are those before, less one, plus the next one down.
moves() {
  local before after gone came
  before=$(reversed_rows)
  send mono "$2"
  after=$(reversed_rows)
  gone=$(comm -23 <(tr ' ' '\n' <<<"$before" | sort) <(tr ' ' '\n' <<<"$after" | sort) | tr -d '\n')
  came=$(comm -13 <(tr ' ' '\n' <<<"$before" | sort) <(tr ' ' '\n' <<<"$after" | sort) | tr -d '\n')
  [ -n "$gone" ] && [ -n "$came" ] && [ "$came" -eq $((gone + 1)) ] ||
    fail "NO_COLOR: in $1 the current item does not move down (reversed rows $before, then $after)"
}
moves "the main menu" Down
send mono Down
send mono Down
send mono Down
send mono Enter
moves "the options window" Down

# ---- TERM=dumb: refused with a message, exit 1 -------------------------------------
start dumb 80 25 TERM=dumb
wait_until 50 0.1 test -s "$work/dumb.rc"
[ "$(cat "$work/dumb.rc" 2>/dev/null)" = 1 ] || fail "TERM=dumb: exit status $(cat "$work/dumb.rc" 2>/dev/null), wanted 1"
grep -q "TERM=dumb" "$work/dumb.err" || fail "TERM=dumb: no clear message: $(cat "$work/dumb.err")"

finish "terminal in tmux: the sky map's and the year chart's words as text, a glyph at every bright star, labels beside their stars, legends in order, paragraphs' ends; 80x24 message with keys held; centred; NO_COLOR with the current item in reverse; TERM=dumb refused"
