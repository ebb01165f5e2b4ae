#!/usr/bin/env bash
# The Debian package as a player gets it: built with the README's command,
# installed with apt, then played (tests/e2e/test_installed.py on the
# installed game). It installs packages system-wide, so run it only on a
# throwaway machine:
#   ../shared/tools/fresh-machine-check shell 'bash tests/package/fresh_machine.sh'
# Screenshots go to OUT (default /home/player/out, which that check copies out).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-/home/player/out}
cd "$root"
bash scripts/package.sh
# What the build brought goes again, so apt must bring what the game needs.
mapfile -t built < <(sed 's/#.*//' scripts/packages/build.txt scripts/packages/package.txt | xargs -n1)
apt-get purge -y -qq "${built[@]}" >/dev/null
apt-get autoremove --purge -y -qq >/dev/null
apt-get install -y ./build-package/lestvomat_*.deb
dpkg-query -W -f='${Package} ${Version}\nDepends: ${Depends}\n' lestvomat
# A Debian login shell has /usr/games on its PATH; this one may not.
export PATH="$PATH:/usr/games"
lestvomat --version
lestvomat --help | head -n 3
# The test's interpreter, after the game has shown that it starts: Python
# brings no X, sound or font library. The X tools come only once the game
# shows its first frame (the test installs them).
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends python3 >/dev/null
mkdir -p "$out"
cd "$root/tests/e2e"
LESTVOMAT_INSTALLED="$(command -v lestvomat)" LESTVOMAT_SHOTS="$out" \
  python3 -B -m unittest -v test_installed
