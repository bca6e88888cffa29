#!/usr/bin/env bash
# Installs the stand-in CAD into the Wine prefix of a Windows build tree where the AutoCAD
# registry keys point (see standin-keys.reg beside this script), and imports those keys.
#   WINEPREFIX=<prefix> tools/standin/install-into-prefix.sh <build-dir>
# Uses <build-dir>/wine-env.sh for the Wine loader when it exists. Idempotent.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: install-into-prefix.sh <build-dir>}
build=$(cd "$build" && pwd)
if [ -f "$build/wine-env.sh" ]; then
  # shellcheck disable=SC1091
  . "$build/wine-env.sh"
fi
: "${WINEPREFIX:?WINEPREFIX must name the prefix}"
if [ -z "${ZUMORA_WINE:-}" ]; then
  if [ "$(bash "$here/../wine-arch.sh")" = i686 ]; then ZUMORA_WINE=/usr/lib/wine/wine; else ZUMORA_WINE=/usr/lib/wine/wine64; fi
fi

bin=$build/standin/win
pf="$WINEPREFIX/drive_c/Program Files"
install_copy() {  # <exe> <folder under Program Files> <file name>
  mkdir -p "$pf/$2"
  if [ -f "$bin/$1.exe" ]; then
    cp -f "$bin/$1.exe" "$pf/$2/$3"
  else  # the tests that need it fail on their own; the keys are still written
    echo "install-into-prefix: $bin/$1.exe not built, $2\\$3 not installed" >&2
  fi
}
install_copy standin "AutoCAD LT 98" aclt.exe
install_copy standin_r4 "AutoCAD LT 97" aclt.exe
install_copy standin_2000 "ACAD LT 2000" aclt.exe
install_copy standin "AutoCAD R14" acad.exe
mkdir -p "$WINEPREFIX/drive_c/Drawings"

timeout 60 "$ZUMORA_WINE" regedit /S "$(sed 's|^/|Z:/|; s|/|\\|g' <<<"$here/standin-keys.reg")" >/dev/null 2>&1
timeout 30 "$ZUMORA_WINE" reg query 'HKLM\SOFTWARE\Autodesk\AutoCAD LT\R5.0' /v CurVer >/dev/null 2>&1 ||
  { echo "install-into-prefix: registry import failed" >&2; exit 1; }
# Let this prefix's wineserver end before any test starts: a server first started by a Wine
# command without DISPLAY keeps a desktop on which no window can be created.
timeout 30 wineserver -w >/dev/null 2>&1 || true
echo "install-into-prefix: stand-in installed in $WINEPREFIX" >&2
