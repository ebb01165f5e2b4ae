#!/usr/bin/env bash
# Builds everything and runs every test: once as shipped, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" test
jobs=$(nproc)
# A test that fails is run once more, a guard for the end-to-end tests,
# which start X servers and the real game side by side on a possibly loaded
# machine. A failure that repeats still fails.
retry=(--repeat until-pass:2)

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs" "${retry[@]}"

# The file parsers under libFuzzer (clang, ASan + UBSan), 20 s a target:
# a finding fails the run and leaves its input in build-fuzz/fuzz-run/.
"$root/fuzz/run.sh" 20

cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DLESTVOMAT_SANITIZE=ON
cmake --build "$root/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs" "${retry[@]}"
