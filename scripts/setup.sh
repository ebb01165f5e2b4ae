#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing:
#   setup.sh build   what building and playing the game need (packages/build.txt)
#   setup.sh test    that, and what the tests need on top (packages/test.txt),
#                    the browser's tests included (packages/web.txt)
#   setup.sh web     what the browser build needs (packages/web.txt)
#   setup.sh package that, and what building the .deb needs (packages/package.txt)
#   setup.sh windows that, and what building for Windows needs (packages/windows.txt)
# Needs root or sudo only when it installs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

case ${1:-} in
  build) lists=("$here/packages/build.txt") ;;
  # The tests build and run the Windows and the browser game too.
  test) lists=("$here/packages/build.txt" "$here/packages/test.txt" "$here/packages/windows.txt"
               "$here/packages/web.txt") ;;
  web) lists=("$here/packages/build.txt" "$here/packages/web.txt") ;;
  package) lists=("$here/packages/build.txt" "$here/packages/package.txt") ;;
  windows) lists=("$here/packages/build.txt" "$here/packages/windows.txt") ;;
  *) echo "usage: $0 build|test|web|package|windows" >&2; exit 2 ;;
esac

packages=()
for list in "${lists[@]}"; do
  while read -r line; do
    read -ra words <<<"${line%%#*}"
    packages+=("${words[@]}")
  done <"$list"
done

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
