#!/usr/bin/env bash
# Runs zumora_e2e under the project's Wine environment with a screenshot taker beside it
# (the test asks for a picture by writing <name>.request into the shots folder).
#   run_e2e.sh <zumora_e2e.exe> <Zumora.exe> <artefact folder> [gtest flags]
set -uo pipefail
exe=$1 zumora=$2 out=$3; shift 3
root=$(cd "$(dirname "$0")/../../.." && pwd)
: "${ZUMORA_WINE_ENV:?run tools/wine-env.sh up <build-dir> first}"
# shellcheck disable=SC1090
. "$ZUMORA_WINE_ENV"
shots=$out/shots
mkdir -p "$shots"
rm -f "$shots"/*.request "$shots"/*.tmp.png

bash "$root/tests/wine/support/screenshot_taker.sh" "$shots" &
taker=$!
trap 'kill "$taker" 2>/dev/null; wait "$taker" 2>/dev/null' EXIT

ZUMORA_WINE_TIMEOUT=${ZUMORA_WINE_TIMEOUT:-840} bash "$root/tools/wine-run.sh" "$exe" \
  --zumora="$zumora" --out="$out" --shots="$shots" "$@"
status=$?
for picture in "$shots"/*.png; do [ -e "$picture" ] && echo "screenshot: $picture"; done
exit $status
