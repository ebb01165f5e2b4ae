#!/usr/bin/env bash
# Runs a Windows program under wine64 (the cross build's test emulator) in
# the wine prefix named by WINEPREFIX, made on first use. Nothing is
# downloaded: wine's Mono and Gecko installers are switched off.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX names the wine prefix the tests use}"
export WINEPREFIX WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
wine64=/usr/lib/wine/wine64
mkdir -p "$WINEPREFIX"
# Tests run side by side: the first makes the prefix, the others wait.
{
  flock 8
  if [[ ! -f $WINEPREFIX/system.reg ]]; then
    "$wine64" wineboot --init >/dev/null 2>&1
    /usr/lib/wine/wineserver -w
  fi
} 8>"$WINEPREFIX/.boot-lock"
exec "$wine64" "$@"
