#!/usr/bin/env bash
# The Windows tests (scripts/test.sh runs them): the core's tests built for
# Windows, run under wine64, then the real lestvomat.exe, the zip's folder
# and the installer under wine64 on Xvfb (test_windows.py). Expects
# scripts/windows.sh --tests to have made build-windows/.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build-windows
# The version the build was made with, as CPack named the installer by it.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/cross/CMakeCache.txt")
start=$SECONDS

# One prefix for the core's tests, made afresh each run: no state of a
# former run's games.
export WINEPREFIX=$out/wine-tests
rm -rf "$WINEPREFIX"
log=$out/cross/ctest.log
ctest --test-dir "$out/cross" --output-on-failure -j"$(nproc)" | tee "$log"
if grep -q 'The following tests did not run' "$log"; then
  echo "tests/windows/run.sh: tests were skipped (see above)"
  exit 1
fi
/usr/lib/wine/wineserver -k || true
echo "tests/windows/run.sh: the core's tests under wine took $((SECONDS - start)) s"

cd "$root/tests/windows"
LESTVOMAT_WINDOWS_GAME=$out/Lestvomat \
  LESTVOMAT_WINDOWS_SETUP=$out/Lestvomat-$version-setup.exe \
  LESTVOMAT_WINDOWS_WORK=$out/e2e \
  LESTVOMAT_BANKC=${LESTVOMAT_BANKC:-$out/host/tools/bankc/lestvomat-bankc} \
  LESTVOMAT_SHOTS=${LESTVOMAT_SHOTS:-$out/shots} \
  python3 -B -m unittest -v test_windows
echo "tests/windows/run.sh: passed in $((SECONDS - start)) s"
