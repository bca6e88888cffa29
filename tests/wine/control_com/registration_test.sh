#!/usr/bin/env bash
# Registers Orvessa.dll with regsvr32 and checks the registry; unregisters and checks that
# everything is gone; registers again (the state the other tests need).
#   registration_test.sh <path of Orvessa.dll>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
run() { bash "$here/../../../tools/wine-run.sh" "$@"; }
# About twenty short Wine runs follow: keep the prefix's server up between them (it ends by
# itself 30 s after the last one) instead of starting it for each.
if [ -n "${ZUMORA_WINE_ENV:-}" ] && [ -f "$ZUMORA_WINE_ENV" ]; then
  (. "$ZUMORA_WINE_ENV" && wineserver -p30) || true
fi
dll=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
windll="Z:${dll//\//\\}"

clsid='{38556DEF-5307-4E38-B9D9-51520CC3CF21}'
libid='{9803DAAC-5178-4EA0-B24F-56B8E33D7D99}'
cls="HKCR\\CLSID\\$clsid"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Default value of a key, or a failure status when the key is missing.
default_of() {
  local out
  out=$(run reg query "$1" /ve) || return 1
  sed -n 's/^ *([^)]*) *REG_SZ *//p; s/^ *<[^>]*> *REG_SZ *//p' <<<"$out" | tr -d '\r' | head -1
}
expect_default() {  # <key> <expected>
  local got
  got=$(default_of "$1") || { fail "$1 missing"; return; }
  [ "$got" = "$2" ] || fail "$1 = '$got', expected '$2'"
}
expect_missing() {
  if run reg query "$1" >/dev/null 2>&1; then fail "$1 still present"; fi
}

check_registered() {
  expect_default 'HKCR\Orvessa.OrvessaCtl\CLSID' "$clsid"
  expect_default "$cls\\ProgID" 'Orvessa.OrvessaCtl'
  expect_default "$cls\\InprocServer32" "$windll"
  if run reg query "$cls\\InprocServer32" /v ThreadingModel >/dev/null 2>&1; then
    fail "InprocServer32 has a ThreadingModel value"
  fi
  run reg query "$cls\\Control" >/dev/null 2>&1 || fail "Control key missing"
  expect_default "$cls\\MiscStatus" '205201'   # 0x32191: control defaults + 0x12000
  expect_default "$cls\\ToolboxBitmap32" "$windll, 1"
  expect_default "$cls\\TypeLib" "$libid"
  expect_default "$cls\\Version" '1.0'
  expect_default "HKCR\\TypeLib\\$libid\\1.0" 'Orvessa Library'
  run reg query "HKCR\\TypeLib\\$libid\\1.0\\409" >/dev/null 2>&1 || fail "type library locale 409 missing"
}

run regsvr32 /s "$windll" || fail "regsvr32 failed"
check_registered
run regsvr32 /u /s "$windll" || fail "regsvr32 /u failed"
expect_missing 'HKCR\Orvessa.OrvessaCtl'
expect_missing "$cls"
expect_missing "HKCR\\TypeLib\\$libid"
run regsvr32 /s "$windll" || fail "regsvr32 (again) failed"
check_registered

if [ "$failures" -gt 0 ]; then
  echo "registration: $failures failure(s)"
  exit 1
fi
echo "registration: ok"
