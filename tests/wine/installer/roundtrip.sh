#!/usr/bin/env bash
# The installer under Wine, as an administrator would use it: silent install into a fresh
# prefix, the files in place and Orvessa.OrvessaCtl creatable by name, the installed Plus.scr
# run by the installed control into the stand-in CAD (every layer of the set made), then a
# silent uninstall that leaves no file, key or registration behind.
# usage: roundtrip.sh <windows-build-dir> <installer.exe>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tools=$here/../../../tools
build=$(cd "$1" && pwd)
installer=$2
work=$build/installer_roundtrip

fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"
ln -s "$build/standin" "$work/standin"   # the stand-in the prefix gets as AutoCAD LT 98
eval "$(bash "$tools/wine-env.sh" up "$work")"
. "$ZUMORA_WINE_ENV"
cleanup() { bash "$tools/wine-env.sh" down "$work" || true; rm -rf "$work"; }
trap cleanup EXIT

wine() { timeout 120 "$ZUMORA_WINE" "$@"; }
pf="$WINEPREFIX/drive_c/Program Files/Zumora"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zumora'

wine "$installer" /S || fail "installer exit $?"
timeout 60 wineserver -w || true
for f in Zumora.exe Orvessa.dll Plus.scr Zumora.mnu guide/index.html uninstall.exe; do
  [ -f "$pf/$f" ] || fail "not installed: $f"
done
cmp -s "$pf/Plus.scr" "$build/ship/Plus.scr" || fail "Plus.scr differs from the build's"
wine reg query "$key" /v DisplayVersion | grep -q "1.0.1" || fail "no installed-programs entry 1.0.1"
[ -d "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zumora" ] || fail "no Start-menu folder"

# The installed control, by name, runs the installed Plus.scr in the stand-in; the drawing
# written as DXF then holds every layer of the set.
wine "C:\\Program Files\\AutoCAD LT 98\\aclt.exe" >/dev/null 2>&1 &
cad=$!
for _ in $(seq 50); do xdotool search --name "AutoCAD LT" >/dev/null 2>&1 && break; sleep 0.2; done
cat > "$work/layers.vbs" <<'VBS'
Set o = CreateObject("Orvessa.OrvessaCtl")
If o.AcSerch() < 1 Then WScript.Echo "no CAD found" : WScript.Quit 1
If Not o.Ac_RunScript("C:\Program Files\Zumora\Plus.scr") Then WScript.Echo "script not run" : WScript.Quit 1
o.AcCommand "filedia 0" & vbCr & "DXFOUT C:\roundtrip.dxf" & vbCr
WScript.Echo "ok"
VBS
out=$(wine cscript //nologo "Z:$(sed 's|/|\\|g' <<<"$work/layers.vbs")" 2>&1 | tr -d '\r') || true
[ "$out" = ok ] || fail "control by name: $out"
dxf="$WINEPREFIX/drive_c/roundtrip.dxf"
for _ in $(seq 50); do [ -s "$dxf" ] && break; sleep 0.2; done
[ -s "$dxf" ] || fail "no DXF from the stand-in"
layers=$(iconv -f CP932 -t UTF-8 "$dxf" | tr -d '\r')
while IFS=$'\t' read -r path layer _; do
  [ "$path" = menu_path ] && continue
  grep -qxF "$layer" <<<"$layers" || fail "layer not made by Plus.scr: $layer"
done < "$here/../../../data/layer-set.tsv"
kill "$cad" 2>/dev/null || true
timeout 20 wineserver -k || true

# The uninstaller copies itself away and returns at once: wait for the folder to go.
wine "C:\\Program Files\\Zumora\\uninstall.exe" /S || fail "uninstaller exit $?"
for _ in $(seq 100); do [ -e "$pf" ] || break; sleep 0.2; done
timeout 60 wineserver -w || true
[ -e "$pf" ] && fail "left behind: $(find "$pf")"
[ -d "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zumora" ] && fail "Start-menu folder left"
wine reg query "$key" >/dev/null 2>&1 && fail "installed-programs entry left"
wine reg query 'HKCR\Orvessa.OrvessaCtl' >/dev/null 2>&1 && fail "control still registered"
echo "installer round trip: 1 passed, 0 failed"
