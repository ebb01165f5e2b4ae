#!/usr/bin/env bash
# The real game under Xvfb on a machine with something missing:
#   sounds  no sounds/ folder: the game plays on silently, on the same timetable
#   audio   no audio device (an unknown driver; a device that cannot open):
#           the game plays on, silent
#   fonts   no fonts: a readable error naming the Debian package, exit code 1
#
# usage: faults_game.sh CASE GAME_EXECUTABLE STAGED_GAME_FOLDER
# Needs Xvfb, xdotool, x11-utils (xwininfo) and ImageMagick (import).
set -euo pipefail

what=$1
game=$(realpath "$2")
staged=$(realpath "$3")

# A game built with the sanitizers: what the system's libraries keep until
# the end is not the game's leak; any other leak still fails the run.
here=$(dirname "$(realpath "$0")")
export LSAN_OPTIONS="suppressions=$here/../lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
# Ends the game and the X server on every way out: either may already be
# gone, and a left-over Xvfb would hold ctest's output open.
cleanup() {
  if [[ -n "$game_pid" ]]; then
    kill -KILL "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
  fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

fail() {
  echo "FAIL ($what): $*"
  if [[ -s "$work/stderr" ]]; then
    echo "--- the game's stderr:"
    cat "$work/stderr"
  fi
  exit 1
}

# A display of our own, whichever number is free.
# -noreset: a game connecting while the server resets after its last
# client can lose its window.
Xvfb -displayfd 3 -noreset -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

source "$here/../support/game_shell.sh"

# since T: seconds from T until now
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }
between() { awk -v x="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(x >= lo && x <= hi) }'; }

# Brightness (r+g+b) at (250,182), (550,182), (640,230), and the red of (61,502).
look() {
  read -r a b c d < <(import -window root -depth 8 -format \
    '%[fx:int(255*(p{250,182}.r+p{250,182}.g+p{250,182}.b))] %[fx:int(255*(p{550,182}.r+p{550,182}.g+p{550,182}.b))] %[fx:int(255*(p{640,230}.r+p{640,230}.g+p{640,230}.b))] %[fx:int(255*p{61,502}.r)]\n' info:)
}
# Brightness (r+g+b, 0..765) of each X,Y given, in one screenshot, into $seen.
brightness() {
  local format="" point
  for point in "$@"; do
    format+="%[fx:int(255*(p{$point}.r+p{$point}.g+p{$point}.b))] "
  done
  read -ra seen < <(import -window root -depth 8 -format "$format\n" info:)
}
# The intro's monogram is up.
intro_shown() {
  local lit
  lit=$(import -window root -depth 8 -crop 426x403+184+29 -format '%[fx:int(1000*mean)]' info:)
  ((lit > 20))
}
# Every menu row in place: the white rule from the left edge reaches its bar.
menu_shown() {
  brightness 20,182 180,182 20,254 180,254 20,326 180,326 20,398 180,398 20,470 180,470
  local v
  for v in "${seen[@]}"; do ((v == 765)) || return 1; done
}
# The ladder's black panel over the game's blue background.
question_shown() { look && ((c < 30 && a > 200)); }
# The orange diamond beside the first answer.
question_revealed() { look && ((d > 200)); }

# Starts the game in a game folder of its own; `with_sounds` links sounds/.
start_game() {
  local with_sounds=$1
  shift
  rm -rf "$work/game"
  mkdir "$work/game"
  cp "$staged/memory.sys" "$work/game/"
  if [[ "$with_sounds" == with_sounds ]]; then ln -s "$staged/sounds" "$work/game/sounds"; fi
  (cd "$work/game" && exec env "$@" LESTVOMAT_REPORT_FIRST_FRAME=1 "$game") 2>"$work/stderr" &
  game_pid=$!
  wait_for 30 first_frame || fail "no first frame"
}

# Intro, menu, "Nova igra", the first question and its reveal, each on its
# timetable: 8.8 s from the click to the question, 6.5 s more to the reveal.
play_to_first_question() {
  wait_for 30 intro_shown || fail "the intro never showed its picture"
  xdotool mousemove 400 300 mousedown 1
  sleep 0.2
  xdotool mouseup 1
  wait_for 40 menu_shown || fail "the menu never came"
  xdotool mousemove 400 182 click 1
  local clicked shown opening reveal
  clicked=$(now)
  wait_for 30 question_shown || fail "no question after the click on Nova igra"
  opening=$(since "$clicked")
  shown=$(now)
  wait_for 30 question_revealed || fail "the question was never revealed"
  reveal=$(since "$shown")
  echo "  opening ${opening} s (8.8 due), reveal ${reveal} s (6.5 due)"
  # Early would mean a wait was skipped; the slack above covers a busy machine.
  between "$opening" 8.6 12.8 || fail "the question came ${opening} s after the click, not 8.8 s"
  between "$reveal" 6.0 10.5 || fail "the reveal came ${reveal} s after the question, not 6.5 s"
  game_gone && fail "the game ended"
  return 0
}

all_zero() { cmp -s -n "$(stat -c %s "$1")" "$1" /dev/zero; }

case "$what" in
  sounds)
    # SDL's disk driver writes what the game plays to a file. With sounds/
    # the intro is heard, which shows the file tells sound from silence...
    start_game with_sounds SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/heard.raw"
    heard() { [[ -s "$work/heard.raw" ]] && ! all_zero "$work/heard.raw"; }
    wait_for 20 heard || fail "with sounds/ the intro was silent"
    close_game
    # ...and without it the same game is silent all through.
    start_game without_sounds SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/heard.raw"
    play_to_first_question
    close_game
    [[ -s "$work/heard.raw" ]] || fail "the audio device was never opened"
    all_zero "$work/heard.raw" || fail "something was heard without sounds/"
    ;;

  audio)
    for device in "SDL_AUDIODRIVER=no-such-driver" \
                  "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/no-such-dir/out.raw"; do
      echo "  $device"
      # shellcheck disable=SC2086  # the words are separate variables
      start_game with_sounds $device
      play_to_first_question
      grep -q 'igra bo tiha' "$work/stderr" || fail "no word of the missing sound on stderr"
      close_game
    done
    ;;

  fonts)
    # fontconfig with no font folders at all.
    mkdir "$work/fontcache"
    printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' \
      "$work/fontcache" >"$work/fonts.conf"
    rm -rf "$work/game"
    mkdir "$work/game"
    cp "$staged/memory.sys" "$work/game/"
    ln -s "$staged/sounds" "$work/game/sounds"
    (cd "$work/game" && exec env FONTCONFIG_FILE="$work/fonts.conf" "$game") 2>"$work/stderr" &
    game_pid=$!
    wait_for 30 grep -q 'fonts-dejavu-core' "$work/stderr" || fail "the error does not name fonts-dejavu-core"
    # The system's box shows it; it must fit on the screen to be read.
    box_visible() {
      box=$(xwininfo -root -tree | grep -E '"Lestvomat"' | grep -v ' 800x600+0+0' | head -n1 || true)
      [[ -n "$box" ]]
    }
    wait_for 10 box_visible || fail "no message box on the screen"
    read -r w h x y < <(sed -E 's/.* ([0-9]+)x([0-9]+)\+(-?[0-9]+)\+(-?[0-9]+) .*/\1 \2 \3 \4/' <<<"$box")
    ((x >= 0 && y >= 0 && x + w <= 800 && y + h <= 600)) || fail "the box ${w}x${h}+${x}+${y} is cut off by the 800x600 screen"
    xdotool windowfocus "$(awk '{print $1}' <<<"$box")" key Return
    wait_for 10 game_gone || fail "the game did not end after the box was closed"
    code=0
    wait "$game_pid" || code=$?
    game_pid=""
    ((code == 1)) || fail "exit code $code, not 1"
    ;;

  *)
    echo "unknown case: $what (sounds, audio or fonts)"
    exit 2
    ;;
esac
echo "PASS ($what)"
