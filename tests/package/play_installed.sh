#!/usr/bin/env bash
# Plays the installed game as a player would, on the X display $DISPLAY
# (800 x 600): started from /tmp, it shows its intro with its own sounds
# and makes the player's list; a game on the test bank, chosen with the
# keyboard, earns a place in that list. Nothing is written beside the game
# or in /tmp. Screenshots go to OUT.
#
# usage: play_installed.sh GAME BANK_COMPILER OUT
# Needs xdotool and ImageMagick; they are installed only once the game has
# shown its first frame, so that they cannot supply what the game lacks.
set -euo pipefail

game=$1
bankc=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
work=$(mktemp -d "$HOME/play-installed.XXXXXX")  # ours, not in /tmp
list="${XDG_DATA_HOME:-$HOME/.local/share}/lestvomat/highscor.dat"
game_pid=""
cleanup() {
  [[ -n "$game_pid" ]] && kill -KILL "$game_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  have_tools && import -window root "$out/failed.png" && echo "the screen: $out/failed.png"
  [[ -s "$work/stderr" ]] && { echo "--- the game's stderr:"; cat "$work/stderr"; }
  exit 1
}

source "$here/../support/game_shell.sh"

have_tools() { command -v xdotool >/dev/null && command -v import >/dev/null; }

# Starts the game from /tmp with ARGS...; its sounds go to a file.
start_game() {
  : >"$work/stderr"
  (cd /tmp && exec env LESTVOMAT_REPORT_FIRST_FRAME=1 SDL_AUDIODRIVER=disk \
     SDL_DISKAUDIOFILE="$work/heard.raw" "$game" "$@") 2>"$work/stderr" &
  game_pid=$!
  wait_for 60 first_frame || fail "no first frame"
}

# ---- The screen, read with ImageMagick ----
# "R G B" of the pixel at X,Y.
rgb() {
  import -window root -depth 8 -format "%[fx:int(255*p{$1,$2}.r)] %[fx:int(255*p{$1,$2}.g)] %[fx:int(255*p{$1,$2}.b)]\n" info:
}
# The mean brightness (0..1) of the box W x H at X,Y.
brightness() { import -window root -crop "$3x$4+$1+$2" -colorspace Gray -format '%[fx:mean]' info:; }
brighter_than() { awk -v a="$(brightness "$@")" -v b="$5" 'BEGIN { exit !(a > b) }'; }

intro_shown() { brighter_than 184 29 426 403 0.05; }
menu_shown() { [[ "$(rgb 20 182)" == "255 255 255" && "$(rgb 20 470)" == "255 255 255" ]]; }
# The orange diamond of answer A: the question's answers are revealed.
answers_shown() {
  read -r r _ _ < <(rgb 61 502)
  ((r > 200))
}
answers_hidden() { ! answers_shown; }
# The ladder's row of question N is the current one (orange).
ladder_at() {
  read -r r g b < <(rgb 640 $((72 + 20 * (15 - $1) + 8)))
  ((r > 190 && g > 60 && g < 190 && b < 80))
}
# The slot (0..3) whose answer text is the brightest: in the test bank the
# right answer is by far the longest.
right_slot() {
  local best=0 best_value=0 slot x y v
  for slot in 0 1 2 3; do
    x=$((slot % 2 * 384 + 96))
    y=$((slot / 2 * 64 + 493))
    v=$(brightness "$x" "$y" 273 25)
    if awk -v a="$v" -v b="$best_value" 'BEGIN { exit !(a > b) }'; then
      best=$slot
      best_value=$v
    fi
  done
  echo "$best"
}
# A box: the gold of its frame on the screen's middle row.
box_shown() { [[ "$(import -window root -crop 800x1+0+300 -depth 8 txt:-)" == *'#D9B44A'* ]]; }
box_gone() { ! box_shown; }
# The name box: the only one with a white entry field across it.
name_box_shown() { box_shown && [[ "$(rgb 230 326)" == "255 255 255" && "$(rgb 570 326)" == "255 255 255" ]]; }
# The list's light panel, once the menu's rows have slid away.
list_shown() {
  read -r r g b < <(rgb 30 300)
  ((r > 200 && g > 200 && b > 200))
}
list_holds() { [[ -s "$list" ]] && grep -q -- "$1" "$list"; }

# ---- 1. The intro, from /tmp, with the installed sounds and a new list ----
ls -A /tmp >"$work/tmp-before"
touch "$work/start"
rm -f "$list"
start_game
# Let the intro's sound begin before anything else is installed.
wait_for 30 test -s "$work/heard.raw" || fail "the audio device was never opened"
if ! have_tools; then
  echo "installing xdotool and ImageMagick to look at the game"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    xdotool imagemagick x11-utils >/dev/null
fi
wait_for 30 intro_shown || fail "the intro never showed"
import -window root "$out/intro.png"
cmp -s -n "$(stat -c %s "$work/heard.raw")" "$work/heard.raw" /dev/zero &&
  fail "the intro was silent: the installed sounds were not found"
[[ "$(stat -c %s "$list")" == 204 ]] || fail "no 204-byte list at $list"
echo "intro shown, its sound heard, the list made at $list"
close_game

# ---- 2. A game on the test bank, chosen with the keys, enters the list ----
"$bankc" build "$here/../e2e/data/bank" -o "$work/razred.sys" >/dev/null
start_game --bank "$work/razred.sys"
wait_for 30 intro_shown || fail "the intro never showed"
xdotool mousemove 200 300 mousedown 1
sleep 0.2
xdotool mouseup 1
wait_for 40 menu_shown || fail "the menu never came"
wait_for 30 eval 'xdotool mousemove 400 182 click 1; wait_for 3 ladder_at 1' ||
  fail "Nova igra did not start a game"
wait_for 40 answers_shown || fail "question 1 was never revealed"
slot=$(right_slot)
xdotool key "$(echo abcd | cut -c $((slot + 1)))"
wait_for 60 ladder_at 2 || fail "the answer by key $slot was not taken as right"
# Question 2 is presented with its answers hidden, then revealed.
wait_for 60 answers_hidden || fail "question 2 was never presented"
wait_for 40 answers_shown || fail "question 2 was never revealed"
import -window root "$out/question-2.png"
# Walk away with the prize of question 1: Da, the prize box, the name box.
xdotool mousemove 48 48 click 1
wait_for 30 box_shown || fail "no walk-away question"
xdotool key Return
wait_for 30 box_gone || fail "the walk-away question stayed"
wait_for 60 box_shown || fail "no prize box"
xdotool key Return
wait_for 30 name_box_shown || fail "no name box"
xdotool type --delay 50 Ana
xdotool key Return
# "Ana" as the list stores it: each byte less 32.
wait_for 30 list_holds '!NA' || fail "Ana never reached $list"
wait_for 30 list_shown || fail "the list of the best never showed"
import -window root "$out/list.png"
close_game
echo "a game by the keys entered the list at $list"

# ---- 3. Nothing written beside the game or in /tmp ----
written=$(find "$(dirname "$game")" /usr/share/games -newer "$work/start" 2>/dev/null || true)
[[ -z "$written" ]] || fail "written beside the game: $written"
ls -A /tmp >"$work/tmp-after"
diff "$work/tmp-before" "$work/tmp-after" >/dev/null || fail "/tmp changed: $(diff "$work/tmp-before" "$work/tmp-after")"
echo "nothing written beside the game or in /tmp"
echo "PASS"
