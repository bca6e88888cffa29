#!/usr/bin/env bash
# Draws a line in the stand-in, exports it with DXFOUT (standin_probe), then reads the file
# with ezdxf; and runs a marked batch's script (zumora-cli's, for each release) in the
# stand-in of that release and reads its blocks and attributes.
#   run_dxf_test.sh <standin_probe.exe> <folder of standin.exe> <output folder> <zumora-cli.exe>
set -euo pipefail
probe=$1 bin=$2 out=$3 cli=$4
root=$(cd "$(dirname "$0")/../../.." && pwd)
mkdir -p "$out"
dxf=$out/line.dxf
rm -f "$dxf" "$out"/marked*.dxf "$out"/marked*.scr
# Two fittings of one mark (at 0 and 90 degrees), an unmarked one, a catalogue door.
printf '%s\n' \
  'frmW1_10 W=1800 --mark AW-1 --room 居間' \
  'frmW1_10 W=1800 --at 0,3000' \
  'frmW1_10 W=1800 --mark AW1 --room 寝室 --at 6000,0 --angle 90' \
  'hikichigai-door W=1600 --mark SD1 --at 10000,0' >"$out/marked.txt"
for flow in lt98 lt2000; do
  (cd "$out" && bash "$root/tools/wine-run.sh" "$cli" batch marked.txt --flow $flow -o "marked-$flow.scr")
done
bash "$root/tools/wine-run.sh" "$probe" --bin="$bin" --dxf="$dxf" \
  --marked98="$out/marked-lt98.scr,$out/marked-lt98.dxf" --marked2000="$out/marked-lt2000.scr,$out/marked-lt2000.dxf" \
  --gtest_filter='StandinDxf.*'
/usr/bin/python3 "$root/tools/standin/check_dxf.py" "$dxf" --line 0,0,100,0
for flow in lt98 lt2000; do
  /usr/bin/python3 "$root/tools/standin/check_dxf.py" "$out/marked-$flow.dxf" --insert ZUMORA-AW1=2 --insert ZUMORA-SD1=1 \
    --attrib MARK=AW1 --attrib ROOM=居間 --attrib ROOM=寝室 --attrib ANGLE=90 --attrib TYPE=hikichigai-door --attrib NAME=引違い戸
done
