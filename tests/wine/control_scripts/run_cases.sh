#!/usr/bin/env bash
# Runs a script of this folder with Wine's script host, then checks the drawing it exported:
#   run_cases.sh <script> <script_user.exe> <dxf> [check_dxf.py options...]
# Prints "RUN PASS" only when the script's own verdict and the drawing are both right.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$here/../../..
script=$1 helper=$2 dxf=$3
shift 3
winpath() { local p; p=$(cd "$(dirname "$1")" && pwd)/$(basename "$1"); echo "Z:${p//\//\\}"; }
rm -f "$dxf"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Stand-ins a failed script leaves behind hold its output open: ask them to close once the
# host's own time is up.
ZUMORA_WINE_TIMEOUT=240 bash "$root/tools/wine-run.sh" cscript //nologo "$(winpath "$script")" \
  "$(winpath "$helper")" "$(winpath "$dxf")" >"$log" 2>&1 &
host=$!
for _ in $(seq 250); do kill -0 "$host" 2>/dev/null || break; sleep 1; done
if kill -0 "$host" 2>/dev/null; then
  echo "FAIL: the script did not end within 240 s"
  bash "$root/tools/wine-run.sh" 'C:\Program Files\AutoCAD LT 98\aclt.exe' --close-all
fi
wait "$host"
output=$(cat "$log")
echo "$output"
grep -q "VERDICT PASS" <<<"$output" || { echo "FAIL: no passing verdict from the script"; exit 1; }
[ -f "$dxf" ] || { echo "FAIL: the script exported no drawing at $dxf"; exit 1; }
/usr/bin/python3 "$root/tools/standin/check_dxf.py" "$dxf" "$@" || { echo "FAIL: the drawing is not what was typed"; exit 1; }
echo "RUN PASS"
