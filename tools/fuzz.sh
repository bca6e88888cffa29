#!/usr/bin/env bash
# Builds the fuzz targets with clang (build/fuzz, libFuzzer + address/undefined sanitizers)
# and runs each for a fixed time, starting from its corpus in tests/fuzz/corpus, two at a
# time (ZUMORA_JOBS). New inputs go to build/fuzz/corpus/<fuzzer>; a finding is written to
# build/fuzz/findings/<fuzzer>/.
#   bash tools/fuzz.sh [SECONDS] [FUZZER ...]     (default 30 s each, every fuzzer)
# Ends with "N passed, N failed": one count per fuzzer (and one failure if the build fails).
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-30}
shift $(( $# > 0 ? 1 : 0 ))
build=$root/build/fuzz
logdir=$build/logs; mkdir -p "$logdir"

jobs=${ZUMORA_JOBS:-2}

# -O1 with line tables: what libFuzzer runs well on, and a quicker build than -O2 -g; only
# the fuzz targets and what they link are built.
if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_C_COMPILER=clang \
         -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" \
         -DZUMORA_FUZZ=ON -DZUMORA_SANITIZE=OFF >"$logdir/configure.log" 2>&1 &&
       ninja -C "$build" -j"$jobs" tests/fuzz/all >"$logdir/build.log" 2>&1; }; then
  echo "fuzz build failed; see $logdir"; tail -n 30 "$logdir"/configure.log "$logdir"/build.log
  echo "0 passed, 1 failed"; exit 1
fi

fuzzers=("$@")
if [ ${#fuzzers[@]} -eq 0 ]; then
  for d in tests/fuzz/corpus/*/; do fuzzers+=("$(basename "$d")"); done
fi

# One fuzzer; its result line goes to $logdir/<fuzzer>.result.
run_one() {
  local name=$1 exe=$build/tests/fuzz/$1 work=$build/corpus/$1 findings=$build/findings/$1
  mkdir -p "$work" "$findings"
  # -max_len: the parsers' limits (255-byte messages, long box values) lie well inside 4 kB.
  if "$exe" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=4096 \
       -artifact_prefix="$findings/" -print_final_stats=1 "$work" "tests/fuzz/corpus/$name" \
       >"$logdir/$name.log" 2>&1; then
    echo "fuzz $name: ok ($(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$logdir/$name.log" | grep -Eo '[0-9]+$') runs)"
  else
    echo "fuzz $name: FAILED (log $logdir/$name.log, input in $findings)"
    grep -E 'ERROR|check failed|SUMMARY' "$logdir/$name.log" | head -n 5
  fi >"$logdir/$name.result"
}

# Each fuzzer is one process on one core: run as many at once as there are jobs.
for name in "${fuzzers[@]}"; do
  rm -f "$logdir/$name.result"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_one "$name" &
done
wait

passed=0; failed=0
for name in "${fuzzers[@]}"; do
  if grep -q '^fuzz .*: ok' "$logdir/$name.result" 2>/dev/null; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
  fi
  cat "$logdir/$name.result" 2>/dev/null || echo "fuzz $name: no result"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
