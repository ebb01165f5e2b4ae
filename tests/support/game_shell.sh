# Helpers for shell scripts that run the real game, to be sourced. The
# script keeps the game's stderr in "$work/stderr" and its process id in
# $game_pid, and defines fail MESSAGE.

now() { date +%s.%N; }

# Polls COMMAND... every 0.1 s for up to SECONDS; false when it never held.
wait_for() {
  local seconds=$1
  shift
  local end
  end=$(awk -v t="$(now)" -v s="$seconds" 'BEGIN { printf "%.2f", t + s }')
  until "$@"; do
    awk -v t="$(now)" -v e="$end" 'BEGIN { exit !(t > e) }' && return 1
    sleep 0.1
  done
}

# LESTVOMAT_REPORT_FIRST_FRAME=1 has the game say when its first frame is up.
first_frame() { grep -q '^first-frame ' "$work/stderr"; }
game_gone() { ! kill -0 "$game_pid" 2>/dev/null; }

# Closes the window as a desktop's shutdown would; the game must end cleanly.
close_game() {
  kill -TERM "$game_pid"
  local code=0
  wait "$game_pid" || code=$?
  game_pid=""
  ((code == 0)) || fail "exit code $code when closed"
}
