#!/usr/bin/env bash
# Makes the game for 64-bit Windows on Debian 12, from Debian's packages and
# source packages alone:
#   build-windows/Lestvomat-<version>-win64.zip   the game folder to unzip
#   build-windows/Lestvomat-<version>-setup.exe   its installer (NSIS)
# The libraries come from scripts/deps.sh (cached outside the tree); the
# tools that make the game's data run natively, from build-windows/host or
# from the native build named by LESTVOMAT_HOST_BUILD.
#   windows.sh           the zip and the installer
#   windows.sh --tests   the same, and the core's tests built for Windows
#                        in build-windows/cross (run by tests/windows/run.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"  # the presets (CMakePresets.json) are read from here
tests=OFF
[[ ${1:-} == --tests ]] && tests=ON
out=$root/build-windows
jobs=$(nproc)
say() { echo "windows.sh: $*" >&2; }
timed() {
  local start=$SECONDS
  "$@"
  say "$(basename "$1") ${2:-}: $((SECONDS - start)) s"
}

"$root/scripts/setup.sh" windows
[[ $tests == OFF ]] || "$root/scripts/setup.sh" test

# --- the tools that run at build time, native -------------------------------
host=${LESTVOMAT_HOST_BUILD:-$out/host}
if [[ -z ${LESTVOMAT_HOST_BUILD:-} ]]; then
  cmake --preset windows-host >/dev/null
  timed cmake --build "$host" -j"$jobs" --target lestvomat-bankc lestvomat_synth
fi

# --- the libraries ---------------------------------------------------------
start=$SECONDS
prefix=$("$root/scripts/deps.sh" mingw64)
say "libraries in $prefix ($((SECONDS - start)) s)"

# --- the game ---------------------------------------------------------------
# The game's folder (the DLLs, fonts and licences beside it) is what its
# install rules make (data/windows/CMakeLists.txt), which also check that
# every program in it imports only Windows' own DLLs and those shipped.
preset=windows
[[ $tests == OFF ]] || preset=windows-tests
cross=$out/cross
export LESTVOMAT_DEPS_PREFIX=$prefix LESTVOMAT_HOST_TOOLS=$host
cmake --preset "$preset" >/dev/null
timed cmake --build --preset "$preset" -j"$jobs"

# --- the zip and the installer ---------------------------------------------
rm -rf "$out/Lestvomat" "$out"/Lestvomat-*-win64.zip "$out"/Lestvomat-*-setup.exe
(cd "$cross" && timed cpack -B "$out" >&2)
zip=$(echo "$out"/Lestvomat-*-win64.zip)
setup=$(echo "$out"/Lestvomat-*-setup.exe)
# The zip's folder, unpacked, is the game folder the tests start.
(cd "$out" && cmake -E tar xf "$zip")
say "made $(basename "$zip") ($(stat -c %s "$zip") bytes) and $(basename "$setup") ($(stat -c %s "$setup") bytes) in $SECONDS s"
