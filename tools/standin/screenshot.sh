#!/usr/bin/env bash
# Starts the stand-in CAD with a drawing, takes a screenshot of the display and exports the
# drawing as DXF and SVG, then closes it.
#   ZUMORA_WINE_ENV=<build>/wine-env.sh tools/standin/screenshot.sh <build-dir> <out-dir> [script.scr]
# The script (UTF-8, default sample-drawing.scr beside this file) is converted to CP932 and
# run at start; DXFOUT is appended to it. Writes standin.png, drawing.dxf, drawing.svg.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: screenshot.sh <build-dir> <out-dir> [script]}" && pwd)
out=${2:?usage: screenshot.sh <build-dir> <out-dir> [script]}
script=${3:-$here/sample-drawing.scr}
mkdir -p "$out"; out=$(cd "$out" && pwd)
: "${ZUMORA_WINE_ENV:?run tools/wine-env.sh up <build-dir> first}"
# shellcheck disable=SC1090
. "$ZUMORA_WINE_ENV"

winpath() { sed 's|^/|Z:/|; s|/|\\|g' <<<"$1"; }
exe=$build/standin/win/standin.exe
rm -f "$out/drawing.svg" "$out/drawing.dxf" "$out/standin.png"
{ cat "$script"; printf 'FILEDIA\n0\nDXFOUT\n"%s"\n' "$(winpath "$out/drawing.dxf")"; } |
  sed 's/\r$//; s/$/\r/' | iconv -f UTF-8 -t CP932 > "$out/drawing.scr"

timeout 120 "$ZUMORA_WINE" "$exe" --script "$(winpath "$out/drawing.scr")" --svg "$(winpath "$out/drawing.svg")" \
  >/dev/null 2>&1 &
pid=$!
for _ in $(seq 300); do [ -s "$out/drawing.svg" ] && break; sleep 0.2; done
[ -s "$out/drawing.svg" ] || { echo "screenshot: the stand-in did not start" >&2; kill "$pid" 2>/dev/null; exit 1; }
sleep 2   # let the windows paint
import -display "$DISPLAY" -window root "$out/standin.png"
timeout 30 "$ZUMORA_WINE" "$exe" --close-all >/dev/null 2>&1 || true
wait "$pid" || true
echo "screenshot: $out/standin.png $out/drawing.dxf $out/drawing.svg"
