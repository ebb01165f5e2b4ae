#!/usr/bin/env bash
# Builds the game and its data (no tests) and starts it in its game folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" build
# A folder of its own: the tests' build never sees the player's list of the
# best, and a player's build never waits for the tests.
cd "$root"  # the presets (CMakePresets.json) are read from here
cmake --preset play
cmake --build --preset play -j"$(nproc)"
cd "$root/build-play/game"
exec ./lestvomat
