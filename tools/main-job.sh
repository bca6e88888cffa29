#!/usr/bin/env bash
# The main job: set-up, build, then Zumora and the stand-in CAD under Wine, used as a person
# would: MAIN's menu "作図" -> "1/100 建具" -> "1/100 引違窓", the dialog's "９８作図", the base
# point typed at the stand-in's prompt; a sliding window is drawn into the stand-in, whose
# drawing is then exported. Leaves in out/:
#   out/main.png, out/dialog.png, out/standin.png   MAIN, the dialog, the stand-in with the drawing
#   out/drawing.dxf   the drawing exported by typing DXFOUT into the stand-in
#   out/drawing.svg   the drawing as printed on white, drawn by the stand-in as it closes
# Runs headless on a private Xvfb display; ZUMORA_DISPLAY=:0 shows it on that display instead.
# Run as root on a fresh Debian 12 machine: bash tools/main-job.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${ZUMORA_JOBS:-2}

[ "${ZUMORA_SKIP_SETUP:-0}" = 1 ] || bash tools/setup.sh

arch=$(bash tools/wine-arch.sh)
# ZUMORA_WIN_BUILD names another Windows build tree of this machine's architecture.
build=${ZUMORA_WIN_BUILD:-$root/build/win-$arch}
echo "main-job: building ($arch) in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" >/dev/null
ninja -C "$build" -j"$jobs" Zumora Orvessa standin standin_r4 standin_2000 zumora_main_job >/dev/null

zumora=$build/app/shell/win/Zumora.exe
orvessa=$build/control/win/com/Orvessa.dll
driver=$build/tests/wine/zumora/zumora_main_job.exe
for f in "$zumora" "$orvessa" "$driver"; do
  [ -f "$f" ] || { echo "main-job: $f was not built" >&2; exit 1; }
done

out=$root/out; mkdir -p "$out"
rm -f "$out"/main.png "$out"/dialog.png "$out"/standin.png "$out"/drawing.dxf "$out"/drawing.svg "$out"/*.request

eval "$(bash tools/wine-env.sh up "$build")"
taker=
finish() {
  if [ -n "$taker" ]; then kill "$taker" 2>/dev/null || true; wait "$taker" 2>/dev/null || true; fi
  bash tools/wine-env.sh down "$build"
}
trap finish EXIT
# shellcheck disable=SC1090
. "$ZUMORA_WINE_ENV"
[ -z "${ZUMORA_DISPLAY:-}" ] || export DISPLAY=$ZUMORA_DISPLAY

winpath() { sed 's|^/|Z:/|; s|/|\\|g' <<<"$1"; }
wine() { timeout -k 5 300 "$ZUMORA_WINE" "$@" 2>&1 | iconv -c -f CP932 -t UTF-8; }

echo "main-job: registering Orvessa.dll in the Wine prefix"
wine regsvr32 /s "$(winpath "$orvessa")" || { echo "main-job: regsvr32 could not register $orvessa" >&2; exit 1; }

# The driver asks for screenshots by writing <name>.request into out/.
bash tests/wine/support/screenshot_taker.sh "$out" &
taker=$!

if ! wine "$(winpath "$driver")" --zumora="$(winpath "$zumora")" --out="$(winpath "$out")" \
       --shots="$(winpath "$out")"; then
  echo "main-job: the run failed; screenshots taken so far are in $out" >&2
  exit 1
fi

for f in main.png dialog.png standin.png drawing.dxf drawing.svg; do
  [ -s "$out/$f" ] || { echo "main-job: $f was not produced" >&2; exit 1; }
done

# A summary of the exported drawing; the picture must show the same lines.
/usr/bin/python3 - "$out/drawing.dxf" "$out/drawing.svg" <<'PY'
import sys, ezdxf, xml.etree.ElementTree as ET
doc = ezdxf.readfile(sys.argv[1])
lines = [e for e in doc.modelspace() if e.dxftype() == "LINE"]
others = [e.dxftype() for e in doc.modelspace() if e.dxftype() != "LINE"]
layers = sorted({e.dxf.layer for e in lines})
print(f"main-job: drawing.dxf holds {len(lines)} lines on layer {', '.join(layers)}"
      + (f" and {len(others)} other entities" if others else ""))
if not lines:
    sys.exit("main-job: the drawing has no lines")
pictured = ET.parse(sys.argv[2]).getroot().findall(".//{http://www.w3.org/2000/svg}line")
if len(pictured) != len(lines):
    sys.exit(f"main-job: drawing.svg shows {len(pictured)} lines, not the drawing's {len(lines)}")
PY

echo "main-job: look at $out/main.png, $out/dialog.png, $out/standin.png,"
echo "          $out/drawing.dxf and $out/drawing.svg"
