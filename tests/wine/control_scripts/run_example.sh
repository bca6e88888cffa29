#!/usr/bin/env bash
# Runs examples/pick_and_draw.vbs against a stand-in as a user would, answering its point
# prompt with <x,y>, and checks what it drew:
#   run_example.sh <script_user.exe> <pick_and_draw.vbs> <x,y> <dxf>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../../..
helper=$1 example=$2 point=$3 dxf=$4
winpath() { local p; p=$(cd "$(dirname "$1")" && pwd)/$(basename "$1"); echo "Z:${p//\//\\}"; }
rm -f "$dxf"
output=$(bash "$root/tools/wine-run.sh" "$helper" run-example 'C:\Program Files\AutoCAD LT 98\aclt.exe' \
  "$(winpath "$example")" "$point" "$(winpath "$dxf")")
echo "$output"
grep -q "DRIVER DONE" <<<"$output" || { echo "FAIL: the run did not finish"; exit 1; }
x=${point%,*} y=${point#*,}
grep -q "^Drew a circle and a text at " <<<"$output" || { echo "FAIL: the example did not report its drawing"; exit 1; }
/usr/bin/python3 - "$dxf" "$x" "$y" <<'PY' || { echo "FAIL: the drawing is not what the example draws"; exit 1; }
import math, sys
import ezdxf
doc = ezdxf.readfile(sys.argv[1])
x, y = float(sys.argv[2]), float(sys.argv[3])
msp = list(doc.modelspace())
circles = [e for e in msp if e.dxftype() == "CIRCLE"]
texts = [e for e in msp if e.dxftype() == "TEXT"]
problems = []
if len(circles) != 1 or len(texts) != 1 or len(msp) != 2:
    problems.append(f"entities {[e.dxftype() for e in msp]}, expected one CIRCLE and one TEXT")
for c in circles:
    if not (math.isclose(c.dxf.center[0], x, abs_tol=1e-6) and math.isclose(c.dxf.center[1], y, abs_tol=1e-6)
            and math.isclose(c.dxf.radius, 10, abs_tol=1e-6)):
        problems.append(f"circle at {tuple(c.dxf.center)} radius {c.dxf.radius}")
for t in texts:
    if t.dxf.text != "基準点" or not (math.isclose(t.dxf.insert[0], x, abs_tol=1e-6)
                                      and math.isclose(t.dxf.insert[1], y, abs_tol=1e-6)
                                      and math.isclose(t.dxf.height, 2.5, abs_tol=1e-6)):
        problems.append(f"text {t.dxf.text!r} at {tuple(t.dxf.insert)} height {t.dxf.height}")
for p in problems:
    print("drawing:", p)
sys.exit(1 if problems else 0)
PY
echo "RUN PASS"
