#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in a build folder
# of their own and runs each for SECONDS (default 20) on a copy of its seed
# corpus, one after the other. Any crash, leak, sanitizer report, time-out
# or broken property fails the script; the input that did it is left in
# <build>/fuzz-run/<target>/findings/.
#
#   fuzz/run.sh [SECONDS]        JOBS=n sets the build's parallelism
set -euo pipefail
seconds=${1:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${LESTVOMAT_FUZZ_BUILD:-$root/build-fuzz}
jobs=${JOBS:-$(nproc)}

mkdir -p "$build"
cmake -S "$root" -B "$build" -DLESTVOMAT_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target fuzz_bank fuzz_highscores fuzz_bankc -j"$jobs"

# The targets' scratch files (a file written on every input), in memory
# when /dev/shm exists; removed here on every way out, as a target that
# crashes never removes its own.
shm=/dev/shm
[[ -d "$shm" ]] || shm=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$shm/lestvomat-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

for target in bank highscores bankc; do
  work=$build/fuzz-run/$target
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/findings"
  cp "$root/fuzz/corpus/$target/"* "$work/corpus/"
  echo "== fuzz_$target for ${seconds}s"
  if ! LESTVOMAT_FUZZ_SCRATCH=$scratch/$target "$build/fuzz/fuzz_$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus" \
      >"$work/log" 2>&1; then
    tail -n 60 "$work/log"
    echo "fuzz_$target found a problem; the input is in $work/findings/" >&2
    exit 1
  fi
  grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || true
done
