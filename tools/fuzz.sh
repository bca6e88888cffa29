#!/usr/bin/env bash
# Builds the fuzz targets with clang (build/fuzz, libFuzzer + address/undefined sanitizers)
# and runs each for a fixed time, starting from its corpus in tests/fuzz/corpus. New inputs
# go to build/fuzz/corpus/<fuzzer>; a finding is written to build/fuzz/findings/<fuzzer>/.
#   bash tools/fuzz.sh [SECONDS] [FUZZER ...]     (default 30 s each, every fuzzer)
# Ends with "N passed, N failed": one count per fuzzer (and one failure if the build fails).
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-30}
shift $(( $# > 0 ? 1 : 0 ))
build=$root/build/fuzz
logdir=$build/logs; mkdir -p "$logdir"

if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
         -DCMAKE_CXX_COMPILER=clang++ -DZUMORA_FUZZ=ON -DZUMORA_SANITIZE=OFF >"$logdir/configure.log" 2>&1 &&
       ninja -C "$build" -j"${ZUMORA_JOBS:-2}" >"$logdir/build.log" 2>&1; }; then
  echo "fuzz build failed; see $logdir"; tail -n 30 "$logdir"/configure.log "$logdir"/build.log
  echo "0 passed, 1 failed"; exit 1
fi

fuzzers=("$@")
if [ ${#fuzzers[@]} -eq 0 ]; then
  for d in tests/fuzz/corpus/*/; do fuzzers+=("$(basename "$d")"); done
fi

passed=0; failed=0
for name in "${fuzzers[@]}"; do
  exe=$build/tests/fuzz/$name
  work=$build/corpus/$name findings=$build/findings/$name
  mkdir -p "$work" "$findings"
  # -max_len: the parsers' limits (255-byte messages, long box values) lie well inside 4 kB.
  if "$exe" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=4096 \
       -artifact_prefix="$findings/" -print_final_stats=1 "$work" "tests/fuzz/corpus/$name" \
       >"$logdir/$name.log" 2>&1; then
    echo "fuzz $name: ok ($(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$logdir/$name.log" | grep -Eo '[0-9]+$') runs)"
    passed=$((passed + 1))
  else
    echo "fuzz $name: FAILED (log $logdir/$name.log, input in $findings)"
    grep -E 'ERROR|check failed|SUMMARY' "$logdir/$name.log" | head -n 5
    failed=$((failed + 1))
  fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
