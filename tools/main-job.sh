#!/usr/bin/env bash
# The main job: set-up, build, then start the stand-in CAD under Wine on a private display,
# draw into it by typing a script, and leave what a person can look at in out/:
#   out/standin.png   screenshot of the stand-in with the drawing (Japanese captions)
#   out/drawing.dxf   the drawing exported by typing DXFOUT (entities on their layers)
#   out/drawing.svg   the same drawing as a picture
# Run as root on a fresh Debian 12 machine: bash tools/main-job.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${ZUMORA_JOBS:-2}

[ "${ZUMORA_SKIP_SETUP:-0}" = 1 ] || bash tools/setup.sh

arch=$(bash tools/wine-arch.sh)
build=build/win-$arch
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" >/dev/null
ninja -C "$build" -j"$jobs" standin >/dev/null

out=$root/out; mkdir -p "$out"; rm -f "$out/standin.png" "$out/drawing.dxf" "$out/drawing.svg"
eval "$(bash tools/wine-env.sh up "$build")"
trap 'bash tools/wine-env.sh down "$build"' EXIT
# shellcheck disable=SC1090
. "$ZUMORA_WINE_ENV"

# The demo script in CP932 with CR LF line ends, as a CAD reads scripts.
winpath() { "$ZUMORA_WINE" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
dxf_win=$(winpath "$out/drawing.dxf")
sed "s|@DXF@|$dxf_win|" tools/demo/standin-demo.scr | iconv -f UTF-8 -t CP932 | sed 's/$/\r/' >"$build/demo.scr"

"$ZUMORA_WINE" "$(find "$build" -name standin.exe | head -n 1)" \
  --drawing "Demo.dwg" --script "$(winpath "$build/demo.scr")" --svg "$(winpath "$out/drawing.svg")" &
cad_pid=$!
for _ in $(seq 100); do [ -s "$out/drawing.dxf" ] && [ -s "$out/drawing.svg" ] && break; sleep 0.2; done
sleep 1
import -display "$DISPLAY" -window root "$out/standin.png"
kill "$cad_pid" 2>/dev/null || true
wait "$cad_pid" 2>/dev/null || true

for f in standin.png drawing.dxf drawing.svg; do
  [ -s "$out/$f" ] || { echo "main-job: $f was not produced" >&2; exit 1; }
done
/usr/bin/python3 - "$out/drawing.dxf" <<'PY'
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
msp = doc.modelspace()
print("drawing.dxf:", ", ".join(f"{n} {t}" for t, n in sorted(
    {e.dxftype(): len(msp.query(e.dxftype())) for e in msp}.items())))
PY
echo "main-job: look at $out/standin.png, $out/drawing.svg and $out/drawing.dxf"
