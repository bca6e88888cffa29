#!/usr/bin/env bash
# Draws a line in the stand-in, exports it with DXFOUT (standin_probe), then reads the file
# with ezdxf.   run_dxf_test.sh <standin_probe.exe> <folder of standin.exe> <output folder>
set -euo pipefail
probe=$1 bin=$2 out=$3
root=$(cd "$(dirname "$0")/../../.." && pwd)
mkdir -p "$out"
dxf=$out/line.dxf
rm -f "$dxf"
bash "$root/tools/wine-run.sh" "$probe" --bin="$bin" --dxf="$dxf" --gtest_filter='StandinDxf.*'
/usr/bin/python3 "$root/tools/standin/check_dxf.py" "$dxf" --line 0,0,100,0
