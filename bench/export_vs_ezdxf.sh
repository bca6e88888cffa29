#!/usr/bin/env bash
# Export speed against ezdxf (Debian's python3-ezdxf, installed by tools/setup.sh), in
# entities per second, from the same elements in the same run:
#  - writing alone: our DXF writer on the drawn entities, against ezdxf building and saving a
#    document of the same entities (read from the .json export first, not timed);
#  - whole process: zumora-cli reading a batch of the elements, drawing them through the
#    interpreter and writing the DXF, against python starting, reading the entities, and ezdxf
#    writing them.
#   bash bench/export_vs_ezdxf.sh [COUNT] [BUILD-DIR]   (default 2000 elements, build/bench)
# Build first, without sanitizers:
#   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZUMORA_SANITIZE=OFF
#   ninja -C build/bench zumora_export_bench zumora-cli
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-2000}
build=${2:-build/bench}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
now() { date +%s.%N; }

"$build/bench/zumora_export_bench" "$count" lt98 --json "$tmp/entities.json" --batch "$tmp/elements.txt" \
  | tee "$tmp/ours.txt"
ours_write=$(sed -nE 's/^writing alone: ([0-9.]+) entities\/s$/\1/p' "$tmp/ours.txt")

start=$(now)
"$build/app/cli/zumora-cli" batch "$tmp/elements.txt" --flow lt98 -o "$tmp/ours.dxf"
ours_whole_s=$(echo "$(now) - $start" | bc -l)

start=$(now)
read -r entities ref_write_s < <(/usr/bin/python3 bench/ezdxf_reference.py "$tmp/entities.json" "$tmp/ref.dxf")
ref_whole_s=$(echo "$(now) - $start" | bc -l)

awk -v n="$entities" -v ow="$ours_write" -v rw="$ref_write_s" -v oa="$ours_whole_s" -v ra="$ref_whole_s" 'BEGIN {
  printf "writing alone: ours %.0f entities/s, ezdxf %.0f entities/s: ratio %.1f (target 20)\n", ow, n / rw, ow / (n / rw)
  printf "whole process: zumora-cli %.3f s (%.0f entities/s), python + ezdxf %.3f s (%.0f entities/s): ratio %.1f (target 10)\n",
         oa, n / oa, ra, n / ra, ra / oa
}'
