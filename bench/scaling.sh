#!/usr/bin/env bash
# How zumora-cli's time and peak memory grow with the work: batch from 1 000 to 100 000
# elements (the export bench's mix of every dialog), schedule from 30 to 10 000 fittings (the
# sample list's rows repeated with numbers of their own). Per size: wall and CPU seconds, peak
# resident memory (GNU time), and each per element or fitting, so a cost that grows faster
# than the work shows as a per-element figure that rises down the column.
#   bash bench/scaling.sh [BUILD-DIR]   (default build/bench; build it as for the export bench)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
cli=$build/app/cli/zumora-cli
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Runs one command under GNU time; prints "wall cpu peak_kb".
measure() {
  /usr/bin/time -f '%e %U %S %M' -o "$tmp/time" "$@" >/dev/null 2>"$tmp/err" || { cat "$tmp/err" >&2; exit 1; }
  read -r wall user sys peak <"$tmp/time"
  echo "$wall $(echo "$user + $sys" | bc -l) $peak"
}

row() {  # size wall cpu peak_kb
  awk -v n="$1" -v w="$2" -v c="$3" -v m="$4" 'BEGIN {
    printf "%8d %8.2f %8.2f %9.1f %12.1f %12.2f\n", n, w, c, m / 1024, c * 1e6 / n, m * 1024 / n / 1024 }'
}

echo "batch (DXF)"
echo "elements   wall s    cpu s   peak MB  cpu us/elem  peak KB/elem"
for n in 1000 2000 10000 30000 100000; do
  "$build/bench/zumora_export_bench" "$n" lt98 --batch "$tmp/batch.txt" >/dev/null
  row "$n" $(measure "$cli" batch "$tmp/batch.txt" --flow lt98 -o "$tmp/out.dxf")
done

echo
echo "schedule (DXF)"
echo "fittings   wall s    cpu s   peak MB  cpu us/fitt  peak KB/fitt"
sample=examples/fitting-schedule.csv
for n in 30 300 1000 3000 10000; do
  # The sample's rows in turn, each with a number of its own so no code repeats.
  python3 - "$sample" "$n" >"$tmp/list.csv" <<'PY'
import csv, sys
with open(sys.argv[1], encoding="utf-8", newline="") as f:
    rows = list(csv.reader(f))
out = csv.writer(sys.stdout, lineterminator="\n")
out.writerow(rows[0])
for i in range(int(sys.argv[2])):
    row = list(rows[1 + i % (len(rows) - 1)])
    row[1] = str(i + 1)
    out.writerow(row)
PY
  row "$n" $(measure "$cli" schedule "$tmp/list.csv" -o "$tmp/sheet.dxf")
done
