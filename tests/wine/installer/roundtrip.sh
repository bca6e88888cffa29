#!/usr/bin/env bash
# The installer under Wine, as an administrator and then a user meet it: a silent install
# into a fresh prefix, the files in place, the installed-programs entry and Start-menu
# folder, Orvessa.OrvessaCtl creatable by name from the script host; the installed Zumora's
# "レイヤ読込" runs the installed Plus.scr into the stand-in CAD, which then holds every layer
# of the set; a silent uninstall leaves no file, key or registration behind.
#   roundtrip.sh <windows-build-dir> [installer.exe]
# (the installer defaults to the one that build makes). Ends with "N passed, N failed".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build=$(cd "$1" && pwd)
installer=${2:-}
if [ -z "$installer" ]; then
  installer=$(ls "$build"/Zumora-*-setup*.exe 2>/dev/null | head -n 1)
fi
[ -f "$installer" ] || { echo "roundtrip: no installer in $build" >&2; echo "0 passed, 1 failed"; exit 1; }
work=$build/installer_roundtrip

fail() { echo "FAIL: $*" >&2; echo "0 passed, 1 failed"; exit 1; }
rm -rf "$work"
mkdir -p "$work"
ln -s "$build/standin" "$work/standin"   # the stand-in the prefix gets as AutoCAD LT 98
eval "$(bash "$root/tools/wine-env.sh" up "$work")"
# shellcheck disable=SC1090
. "$ZUMORA_WINE_ENV"
cleanup() { bash "$root/tools/wine-env.sh" down "$work" || true; rm -rf "$work"; }
trap cleanup EXIT

wine() { timeout 120 "$ZUMORA_WINE" "$@"; }
winpath() { echo "Z:${1//\//\\}"; }
pf="$WINEPREFIX/drive_c/Program Files/Zumora"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zumora"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zumora'
# What registering the control writes: program identifier, class and type library.
registration=('HKCR\Orvessa.OrvessaCtl' 'HKCR\CLSID\{38556DEF-5307-4E38-B9D9-51520CC3CF21}'
              'HKCR\TypeLib\{9803DAAC-5178-4EA0-B24F-56B8E33D7D99}')

echo "roundtrip: installing $(basename "$installer") silently"
wine "$installer" /S || fail "installer exit $?"
timeout 60 wineserver -w || true
for f in Zumora.exe Orvessa.dll Plus.scr Zumora.mnu guide/index.html guide/images/frmK1.png guide/images/frmK1-Command3.svg uninstall.exe; do
  [ -f "$pf/$f" ] || fail "not installed: $f"
done
cmp -s "$pf/Plus.scr" "$build/ship/Plus.scr" || fail "Plus.scr differs from the build's"
cmp -s "$pf/Zumora.mnu" "$build/ship/Zumora.mnu" || fail "Zumora.mnu differs from the build's"
wine reg query "$key" /v DisplayVersion | grep -q "1\.0\.1" || fail "no installed-programs entry 1.0.1"
n=$(find "$menu" -name '*.lnk' 2>/dev/null | wc -l)
[ "$n" -eq 3 ] || fail "Start-menu folder holds $n shortcuts, not 3"
for k in "${registration[@]}"; do wine reg query "$k" >/dev/null 2>&1 || fail "not registered: $k"; done

# The control by its name, as any automation host creates it.
cat > "$work/by_name.vbs" <<'VBS'
On Error Resume Next
Set o = CreateObject("Orvessa.OrvessaCtl")
If Err.Number <> 0 Then WScript.Echo "CreateObject failed: " & Hex(Err.Number) : WScript.Quit 1
WScript.Echo "created"
VBS
out=$(wine cscript //nologo "$(winpath "$work/by_name.vbs")" 2>&1 | tr -d '\r') || true
[ "$out" = created ] || fail "Orvessa.OrvessaCtl by name: $out"

# The installed program with the stand-in: "レイヤ読込", then the drawing's layers.
echo "roundtrip: the installed Zumora loads the layer set into the stand-in"
out=$(wine "$build/tests/wine/installer/installed_program.exe" \
        '--zumora=C:\Program Files\Zumora\Zumora.exe' "--out=$(winpath "$work")" 2>&1 |
      iconv -f CP932 -t UTF-8 | tr -d '\r') || true
grep -q "installed-program: ok" <<<"$out" || fail "installed program: $out"
layers=$(iconv -f CP932 -t UTF-8 "$work/layers.dxf" | tr -d '\r')
while IFS=$'\t' read -r path layer _; do
  [ "$path" = menu_path ] && continue
  grep -qxF "$layer" <<<"$layers" || fail "layer not made by Plus.scr: $layer"
done < "$root/data/layer-set.tsv"
timeout 60 wineserver -w || true

# While Zumora runs, the installer refuses (exit code 2) and changes nothing.
echo "roundtrip: installing over a running Zumora"
"$ZUMORA_WINE" "C:\\Program Files\\Zumora\\Zumora.exe" >/dev/null 2>&1 &
running=$!
for _ in $(seq 100); do xdotool search --name "Main MENU" >/dev/null 2>&1 && break; sleep 0.2; done
xdotool search --name "Main MENU" >/dev/null 2>&1 || fail "the installed Zumora did not start"
rc=0; wine "$installer" /S || rc=$?
[ "$rc" -eq 2 ] || fail "installer over a running Zumora: exit $rc, not 2"
kill "$running" 2>/dev/null || true
timeout 30 wineserver -k || true

# The uninstaller copies itself away and returns at once: wait for the folder to go.
echo "roundtrip: uninstalling silently"
wine "C:\\Program Files\\Zumora\\uninstall.exe" /S || fail "uninstaller exit $?"
for _ in $(seq 150); do [ -e "$pf" ] || break; sleep 0.2; done
timeout 60 wineserver -w || true
[ -e "$pf" ] && fail "left behind: $(find "$pf")"
[ -e "$menu" ] && fail "Start-menu folder left"
wine reg query "$key" >/dev/null 2>&1 && fail "installed-programs entry left"
for k in "${registration[@]}"; do wine reg query "$k" >/dev/null 2>&1 && fail "still registered: $k"; done
echo "installer round trip: ok"
echo "1 passed, 0 failed"
