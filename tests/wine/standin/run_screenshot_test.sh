#!/usr/bin/env bash
# The main job's picture: tools/standin/screenshot.sh draws the sample drawing in the
# stand-in; the screenshot must show more than a blank screen and the exported DXF must hold
# the sample's entities, its Japanese text included.
#   run_screenshot_test.sh <build-dir> <output folder>
set -euo pipefail
build=$1 out=$2
root=$(cd "$(dirname "$0")/../../.." && pwd)
bash "$root/tools/standin/screenshot.sh" "$build" "$out"
colours=$(identify -format '%k' "$out/standin.png")
echo "screenshot colours: $colours"
[ "$colours" -gt 8 ] || { echo "the screenshot looks blank"; exit 1; }
/usr/bin/python3 "$root/tools/standin/check_dxf.py" "$out/drawing.dxf" \
  --line=-600,0,900,0 --line=2700,0,4200,0 --line=-600,150,900,150 --line=2700,150,4200,150 \
  --line=900,0,900,150 --line=2700,0,2700,150 --line=900,50,1850,50 --line=1750,100,2700,100 \
  --line=0,-850,0,1200 --count ARC=1 --count CIRCLE=1 --count TEXT=2 \
  --text '引違い窓　W=1800' --text X1
