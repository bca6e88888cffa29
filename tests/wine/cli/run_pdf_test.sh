#!/usr/bin/env bash
# The Windows zumora-cli writes a schedule's and an element's PDF; poppler reads them: the
# schedule a page of A3 landscape, the element a standard paper, the texts in the reader's
# Japanese CID font and found again as text.
#   run_pdf_test.sh <zumora-cli.exe> <examples folder> <output folder>
set -uo pipefail
exe=$1 examples=$2 out=$3
root=$(cd "$(dirname "$0")/../../.." && pwd)
rm -rf "$out" && mkdir -p "$out"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
windows_path() { echo "Z:${1//\//\\}"; }
export LC_ALL=C

run() {  # run <output name> <zumora-cli words...>
  local name=$1; shift
  bash "$root/tools/wine-run.sh" "$exe" "$@" -o "$(windows_path "$out/$name")" || fail "zumora-cli.exe $* exited $?"
  [ -s "$out/$name" ] || fail "$name was not written"
}

# check <file> <page size as pdfinfo prints it> <text to find>
check() {
  local file=$1 size=$2 text=$3 info fonts
  info=$(pdfinfo "$file" 2>&1) || fail "pdfinfo cannot read $file: $info"
  grep -qF "Page size:       $size" <<<"$info" || fail "$file: page size is not $size: $(grep 'Page size' <<<"$info")"
  fonts=$(pdffonts "$file" 2>&1)
  grep -qE '^HeiseiKakuGo-W5-UniJIS-UCS2-HW-H +CID Type 0 +UniJIS-UCS2-HW-H +no' <<<"$fonts" ||
    fail "$file: not the reader's Japanese CID font: $fonts"
  pdftotext "$file" "$file.txt" 2>/dev/null || fail "pdftotext cannot read $file"
  grep -qF "$text" "$file.txt" || fail "$file: \"$text\" not found in its text"
}

run schedule.pdf schedule "$(windows_path "$examples/fitting-schedule.csv")"
check "$out/schedule.pdf" "1190.55 x 841.89 pts (A3)" "建具表"
run schedule-a2.pdf schedule "$(windows_path "$examples/fitting-schedule.csv")" --paper A2
check "$out/schedule-a2.pdf" "1683.78 x 1190.55 pts (A2)" "居間・食堂"
# A fitting symbol with its text at 1/50: A4 landscape holds it.
run symbol.pdf draw frmK1
check "$out/symbol.pdf" "841.89 x 595.276 pts (A4)" "X01"

[ "$failures" -eq 0 ] && echo "wine_cli_pdf: all passed" || { echo "wine_cli_pdf: $failures failed"; exit 1; }
