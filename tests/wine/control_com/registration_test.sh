#!/usr/bin/env bash
# Registers Orvessa.dll with regsvr32 and checks the registry; unregisters and checks that
# everything is gone; registers again (the state the other tests need).
#   registration_test.sh <path of Orvessa.dll>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
run() { bash "$here/../../../tools/wine-run.sh" "$@"; }
# Keep the prefix's server up between the short Wine runs below (it ends by itself 30 s
# after the last one) instead of starting it for each.
if [ -n "${ZUMORA_WINE_ENV:-}" ] && [ -f "$ZUMORA_WINE_ENV" ]; then
  (. "$ZUMORA_WINE_ENV" && wineserver -p30) || true
fi
dll=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
windll="Z:${dll//\//\\}"

clsid='{38556DEF-5307-4E38-B9D9-51520CC3CF21}'
libid='{9803DAAC-5178-4EA0-B24F-56B8E33D7D99}'
root='HKEY_CLASSES_ROOT'
cls="$root\\CLSID\\$clsid"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Everything registration writes, as "reg query /s" prints it (one Wine run per tree).
dump_registry() {
  dump=$( { run reg query "$cls" /s; run reg query "$root\\Orvessa.OrvessaCtl" /s
            run reg query "$root\\TypeLib\\$libid" /s; } 2>/dev/null | tr -d '\r')
}
has_key() { grep -qFx "$1" <<<"$dump"; }
# Data of value <name> under <key>; the default value is the one whose name is in brackets.
value_of() {
  # Through the environment: awk -v would read "\1" in a key as an escape.
  KEY="$1" NAME="$2" awk -F '    ' '
    /^HKEY_/ { current = $0; next }
    current == ENVIRON["KEY"] && NF >= 4 {
      is_default = ($2 ~ /^[(<].*[)>]$/)
      if ((ENVIRON["NAME"] == "" && is_default) || $2 == ENVIRON["NAME"]) { print $4; exit }
    }' <<<"$dump"
}
expect_value() {  # <key> <value name, "" for the default> <expected>
  has_key "$1" || { fail "$1 missing"; return; }
  local got
  got=$(value_of "$1" "$2")
  [ "$got" = "$3" ] || fail "$1 ${2:-(default)} = '$got', expected '$3'"
}

check_registered() {
  dump_registry
  expect_value "$root\\Orvessa.OrvessaCtl" "" 'OrvessaCtl'
  expect_value "$root\\Orvessa.OrvessaCtl\\CLSID" "" "$clsid"
  expect_value "$cls\\ProgID" "" 'Orvessa.OrvessaCtl'
  expect_value "$cls\\InprocServer32" "" "$windll"
  [ -z "$(value_of "$cls\\InprocServer32" ThreadingModel)" ] || fail "InprocServer32 has a ThreadingModel value"
  has_key "$cls\\Control" || fail "Control key missing"
  expect_value "$cls\\MiscStatus" "" '205201'   # 0x32191: control defaults + 0x12000
  expect_value "$cls\\ToolboxBitmap32" "" "$windll, 1"
  expect_value "$cls\\TypeLib" "" "$libid"
  expect_value "$cls\\Version" "" '1.0'
  expect_value "$root\\TypeLib\\$libid\\1.0" "" 'Orvessa Library'
  has_key "$root\\TypeLib\\$libid\\1.0\\409\\win32" || has_key "$root\\TypeLib\\$libid\\1.0\\409\\win64" ||
    fail "type library path for locale 409 missing"
}

check_unregistered() {
  dump_registry
  [ -z "$(grep '^HKEY_' <<<"$dump")" ] || fail "left after unregistration: $(grep '^HKEY_' <<<"$dump" | head -3)"
}

run regsvr32 /s "$windll" || fail "regsvr32 failed"
check_registered
run regsvr32 /u /s "$windll" || fail "regsvr32 /u failed"
check_unregistered
run regsvr32 /s "$windll" || fail "regsvr32 (again) failed"
check_registered

if [ "$failures" -gt 0 ]; then
  echo "registration: $failures failure(s)"
  exit 1
fi
echo "registration: ok"
