#!/bin/sh
# Makes the Wine prefix the Windows converter is tried in, once: under
# build/windows/wine (or $WINEPREFIX), with crash dialogs off so that a
# crash ends the program instead of waiting for a click. Prints the
# variables to use: eval "$(scripts/wine-prefix.sh)".
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
WINEPREFIX=${WINEPREFIX:-$root/build/windows/wine}
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/.gp-ready" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot --init >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.gp-ready"
fi
# Drive C as the share \\localhost\gp-c, for the tests of UNC paths.
mkdir -p "$WINEPREFIX/dosdevices/unc/localhost"
ln -sfn ../../../drive_c "$WINEPREFIX/dosdevices/unc/localhost/gp-c"
echo "export WINEPREFIX='$WINEPREFIX' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='"
