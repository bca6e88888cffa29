#!/usr/bin/env bash
# Runs a Windows program under the project's Wine environment (see tools/wine-env.sh):
#   ZUMORA_WINE_ENV=<build>/wine-env.sh tools/wine-run.sh program.exe [args...]
# Console output of Wine programs is CP932; it is converted to UTF-8 here.
if [ -z "${ZUMORA_WINE_ENV:-}" ] || [ ! -f "$ZUMORA_WINE_ENV" ]; then
  echo "wine-run.sh: ZUMORA_WINE_ENV does not name an environment file; run tools/wine-env.sh up <build-dir> first" >&2
  exit 2
fi
# shellcheck disable=SC1090
. "$ZUMORA_WINE_ENV"
# Output goes to a file, not a pipe: a program the Windows program started (a CAD left running
# by a failed test) may keep a pipe open and the run would never end.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
timeout -k 5 "${ZUMORA_WINE_TIMEOUT:-300}" "$ZUMORA_WINE" "$@" >"$out" 2>&1
status=$?
iconv -c -f CP932 -t UTF-8 <"$out"
exit $status
