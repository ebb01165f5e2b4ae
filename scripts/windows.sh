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
version=$(sed -n 's/^project(Lestvomat VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
triplet=x86_64-w64-mingw32

# --- the tools that run at build time, native -------------------------------
host=${LESTVOMAT_HOST_BUILD:-$out/host}
if [[ -z ${LESTVOMAT_HOST_BUILD:-} ]]; then
  cmake -S "$root" -B "$host" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
  timed cmake --build "$host" -j"$jobs" --target lestvomat-bankc lestvomat_synth
fi

# --- the libraries ---------------------------------------------------------
start=$SECONDS
prefix=$("$root/scripts/deps.sh" mingw64)
say "libraries in $prefix ($((SECONDS - start)) s)"

# --- the game ---------------------------------------------------------------
cross=$out/cross
emulator=()
[[ $tests == OFF ]] || emulator=("-DCMAKE_CROSSCOMPILING_EMULATOR=$root/tests/windows/wine.sh")
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH= cmake -S "$root" -B "$cross" \
  "-DCMAKE_TOOLCHAIN_FILE=$root/cmake/toolchain-mingw64.cmake" -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_PREFIX_PATH=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix" \
  "-DLESTVOMAT_HOST_TOOLS=$host" -DLESTVOMAT_INSTALL_GAMESDIR=. -DLESTVOMAT_INSTALL_GAMEDATADIR=. \
  -DBUILD_TESTING=$tests "${emulator[@]}" >/dev/null
PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH= timed cmake --build "$cross" -j"$jobs"

# --- the game folder --------------------------------------------------------
stage=$out/Lestvomat
rm -rf "$stage"
mkdir -p "$stage/fonts" "$stage/licences"
cp "$cross/game/lestvomat.exe" "$cross/game/memory.sys" "$stage/"
cp -r "$cross/game/sounds" "$stage/sounds"
cp "$prefix"/bin/SDL2.dll "$prefix"/bin/SDL2_image.dll "$prefix"/bin/SDL2_ttf.dll \
  "$prefix"/bin/SDL2_mixer.dll "/usr/$triplet/lib/libwinpthread-1.dll" "$stage/"
"$triplet-strip" --strip-unneeded "$stage"/*.exe "$stage"/*.dll
cp "$cross"/game/fonts/*.ttf "$stage/fonts/"
cp "$root/data/windows/README.txt" "$stage/README.txt"
cp "$root/debian/copyright" "$stage/licences/Lestvomat.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licences/GPL-3.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$stage/licences/DejaVu.txt"
cp -r "$prefix/licences/." "$stage/licences/"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64.txt"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/gcc-runtime.txt"
# Windows' own editors want CRLF.
for f in "$stage/README.txt" "$stage"/licences/*; do sed -i 's/\r*$/\r/' "$f"; done

# Every program file imports only Windows' own DLLs and those shipped beside it.
system_dlls=" kernel32.dll user32.dll gdi32.dll winmm.dll imm32.dll ole32.dll oleaut32.dll "
system_dlls+="version.dll advapi32.dll setupapi.dll shell32.dll msvcrt.dll "
shipped=" $(cd "$stage" && ls -- *.dll | tr 'A-Z' 'a-z' | tr '\n' ' ') "
for f in "$stage"/*.exe "$stage"/*.dll; do
  while read -r dll; do
    dll=$(tr 'A-Z' 'a-z' <<<"$dll")
    if [[ $system_dlls != *" $dll "* && $shipped != *" $dll "* ]]; then
      say "$(basename "$f") imports $dll, which is neither Windows' own nor shipped"
      exit 1
    fi
  done < <("$triplet-objdump" -p "$f" | sed -n 's/^\s*DLL Name: //p')
done

# --- the zip and the installer ---------------------------------------------
zip=$out/Lestvomat-$version-win64.zip
setup=$out/Lestvomat-$version-setup.exe
rm -f "$zip" "$setup"
(cd "$out" && timed zip -q -9 -r "$zip" Lestvomat)
# The uninstaller removes exactly what was installed, deepest first.
uninstall=$out/uninstall.nsh
(
  cd "$stage"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
) >"$uninstall"
timed makensis -V2 "-DVERSION=$version" "-DSTAGE=$stage" "-DOUTFILE=$setup" \
  "-DICON=$cross/data/windows/lestvomat.ico" "-DUNINSTALL=$uninstall" \
  "$root/data/windows/lestvomat.nsi" >&2
say "made $(basename "$zip") ($(stat -c %s "$zip") bytes) and $(basename "$setup") ($(stat -c %s "$setup") bytes) in $SECONDS s"
