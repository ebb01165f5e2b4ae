#!/usr/bin/env bash
# Builds everything and runs every test: once as shipped, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; the browser build in
# headless Chromium. Each test runs once: a
# test that fails is a finding to fix, never retried, and a test that skips
# fails the run as well.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"  # the presets (CMakePresets.json) are read from here
trap 'status=$?; echo "scripts/test.sh: $([[ $status == 0 ]] && echo passed || echo FAILED) after ${SECONDS} s"' EXIT
"$root/scripts/setup.sh" test
jobs=$(nproc)
# Every build made here, by this script or the ones it calls, stops at a
# warning (CMakeLists.txt reads it).
export LESTVOMAT_WERROR=ON

# ctest in build folder $1 (environment from the caller); a skipped test
# passes in ctest's eyes, so its summary is checked for one.
run_tests() {
  local log=$1/ctest.log
  ctest --test-dir "$1" --output-on-failure -j"$jobs" | tee "$log"
  if grep -q 'The following tests did not run' "$log"; then
    echo "scripts/test.sh: tests were skipped (see above)"
    return 1
  fi
}

cmake --preset dev
cmake --build --preset dev -j"$jobs"
run_tests "$root/build"

# The Windows game, built with Debian's cross compilers (the tools that make
# its data come from build/) and tested under wine64 on Xvfb.
LESTVOMAT_HOST_BUILD=$root/build "$root/scripts/windows.sh" --tests
LESTVOMAT_BANKC=$root/build/tools/bankc/lestvomat-bankc "$root/tests/windows/run.sh"

# The game in the browser: the site built as scripts/web.sh builds it and
# played in headless Chromium.
LESTVOMAT_WEB_HOST_BUILD=$root/build "$root/tests/web/run.sh"

# The file parsers under libFuzzer (clang, ASan + UBSan), 20 s a target:
# a finding fails the run and leaves its input in build-fuzz/fuzz-run/.
"$root/fuzz/run.sh" 20

cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
  run_tests "$root/build-sanitize"
