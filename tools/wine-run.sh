#!/usr/bin/env bash
# Runs a Windows program under the project's Wine environment (see tools/wine-env.sh):
#   ZUMORA_WINE_ENV=<build>/wine-env.sh tools/wine-run.sh program.exe [args...]
# Console output of Wine programs is CP932; it is converted to UTF-8 here.
set -o pipefail
if [ -z "${ZUMORA_WINE_ENV:-}" ] || [ ! -f "$ZUMORA_WINE_ENV" ]; then
  echo "wine-run.sh: ZUMORA_WINE_ENV does not name an environment file; run tools/wine-env.sh up <build-dir> first" >&2
  exit 2
fi
# shellcheck disable=SC1090
. "$ZUMORA_WINE_ENV"
timeout -k 5 "${ZUMORA_WINE_TIMEOUT:-300}" "$ZUMORA_WINE" "$@" 2>&1 | iconv -c -f CP932 -t UTF-8
