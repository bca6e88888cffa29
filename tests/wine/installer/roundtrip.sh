#!/usr/bin/env bash
# The installer under Wine, as an administrator and then a user meet it, in a fresh prefix:
# started without /S it installs nothing until its pages are walked (by their buttons: welcome,
# licence (the English licence, then its Japanese reference translation, wrapped to the box), the
# fixed folder, components, progress, finish: the x64 setup's offers to start nothing); a
# silent install puts the files,
# zumora-cli (which lists the 22 dialogs), the installed-programs entry with publisher, version
# and icon, and the Start-menu folder in place, and Orvessa.OrvessaCtl is creatable by name from
# the script host; the installed Zumora's "レイヤ読込" runs the installed Plus.scr into the
# stand-in CAD, which then holds every layer of the set; while Zumora runs the installer and
# the uninstaller refuse (exit code 2) and change nothing; an upgrade keeps a user-edited
# Plus.scr and puts the new one beside it, which is the user's in turn once edited; a silent
# uninstall leaves only the user's files, and no key or registration.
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

publisher=$(sed -n 's/^!define PUBLISHER "\(.*\)"$/\1/p' "$build/identity/identity.nsh")
[ -n "$publisher" ] || fail "no publisher in $build/identity/identity.nsh"
installed=(Zumora.exe Orvessa.dll Plus.scr Zumora.mnu bin/zumora-cli.exe guide/index.html
           guide/images/frmK1.png guide/images/frmK1-Command3.svg uninstall.exe)
value() { wine reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"; }
# The uninstaller hands its work to a copy of itself and returns at once: wait for its file to go.
uninstall_silently() {
  wine "C:\\Program Files\\Zumora\\uninstall.exe" /S || fail "uninstaller exit $?"
  for _ in $(seq 150); do [ -e "$pf/uninstall.exe" ] || break; sleep 0.2; done
  timeout 60 wineserver -w || true
}

# Without /S: the pages in their order, the folder still empty on each until the progress page.
echo "roundtrip: walking the installer's pages by their buttons"
# (into a file: a program the installer might start keeps a pipe open)
wine "$build/tests/wine/installer/installer_pages.exe" "$installer" "$pf/Zumora.exe" >"$work/pages.txt" 2>&1 || true
pages=$(iconv -f CP932 -t UTF-8 "$work/pages.txt" | tr -d '\r')
echo "$pages"
expected=(ようこそ 使用許諾 インストール先 構成要素 インストール 完了)
[ "$(grep -c '^page ' <<<"$pages")" -eq ${#expected[@]} ] || fail "not the ${#expected[@]} pages expected"
for i in "${!expected[@]}"; do
  line=$(grep "^page $((i + 1)): " <<<"$pages")
  grep -q "${expected[$i]}" <<<"${line%% | *}" || fail "page $((i + 1)) is not the ${expected[$i]} page: $line"
  if [ "$i" -lt 4 ]; then grep -q "installed=no" <<<"$line" || fail "installed before the progress page: $line"; fi
done
grep -q '^page 3: .*folder=C:\\Program Files\\Zumora (fixed)' <<<"$pages" || fail "the folder is not shown fixed"
grep -q '^page 2: .*licence=english,japanese,unwrapped' <<<"$pages" ||
  fail "the licence page does not show the licence, then its Japanese translation, wrapped to the box"
if [[ "$installer" == *-x64.exe ]]; then
  # The 64-bit setup is for the control: its finish page offers the guide and starts nothing.
  grep -q '^page 6: .*boxes=1' <<<"$pages" || fail "the x64 finish page offers more than the guide"
else
  grep -q '^page 6: .*boxes=2' <<<"$pages" || fail "the finish page does not offer to start Zumora and open the guide"
fi
grep -qx 'exit 0' <<<"$pages" || fail "the installer walked by its pages did not end with exit 0"
for f in "${installed[@]}"; do [ -f "$pf/$f" ] || fail "not installed by the pages: $f"; done
uninstall_silently
[ -e "$pf" ] && fail "left behind: $(find "$pf")"

envkey='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
system_path() { wine reg query "$envkey" /v Path 2>/dev/null | tr -d '\r' | sed -n 's/^ *Path *REG_[A-Z_]* *//p'; }
path_before=$(system_path)
echo "roundtrip: installing $(basename "$installer") silently, zumora-cli's folder added to the PATH"
wine "$installer" /S /PATH || fail "installer exit $?"
timeout 60 wineserver -w || true
for f in "${installed[@]}"; do [ -f "$pf/$f" ] || fail "not installed: $f"; done
cmp -s "$pf/Plus.scr" "$build/ship/Plus.scr" || fail "Plus.scr differs from the build's"
cmp -s "$pf/Zumora.mnu" "$build/ship/Zumora.mnu" || fail "Zumora.mnu differs from the build's"
[ -e "$pf/Plus-1.0.1.scr" ] && fail "a new layer script beside the one just installed"
dialogs=$(wine "C:\\Program Files\\Zumora\\bin\\zumora-cli.exe" list 2>&1 | tr -d '\r' | grep -c '^frm') || true
[ "$dialogs" -eq 22 ] || fail "the installed zumora-cli lists $dialogs dialogs, not 22"
# Its messages in the prefix's Japanese (the console's CP932), in English where the locale says so.
said=$(wine "C:\\Program Files\\Zumora\\bin\\zumora-cli.exe" list frmNone 2>&1 | iconv -f CP932 -t UTF-8 | tr -d '\r') || true
[ "$said" = "zumora-cli: 不明なダイアログ「frmNone」" ] || fail "the installed zumora-cli in Japanese said: $said"
said=$(LC_ALL=C wine "C:\\Program Files\\Zumora\\bin\\zumora-cli.exe" list frmNone 2>&1 | tr -d '\r') || true
[ "$said" = 'zumora-cli: unknown dialog "frmNone"' ] || fail "the installed zumora-cli in English said: $said"
[ "$(value DisplayVersion)" = 1.0.1 ] || fail "installed-programs entry: version $(value DisplayVersion)"
[ "$(value Publisher)" = "$publisher" ] || fail "installed-programs entry: publisher '$(value Publisher)'"
[ "$(value DisplayIcon)" = 'C:\Program Files\Zumora\Zumora.exe,0' ] || fail "installed-programs entry: icon $(value DisplayIcon)"
[ "$(value HelpLink)" = 'C:\Program Files\Zumora\guide\index.html' ] || fail "installed-programs entry: help $(value HelpLink)"
[ $(( $(value EstimatedSize) )) -gt 1000 ] || fail "installed-programs entry: size $(value EstimatedSize)"
n=$(find "$menu" -name '*.lnk' 2>/dev/null | wc -l)
[ "$n" -eq 3 ] || fail "Start-menu folder holds $n shortcuts, not 3"
for k in "${registration[@]}"; do wine reg query "$k" >/dev/null 2>&1 || fail "not registered: $k"; done
[ "$(system_path)" = "$path_before;C:\Program Files\Zumora\bin" ] || fail "PATH: $(system_path)"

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

# While Zumora runs, the installer and the uninstaller refuse (exit code 2) and change nothing.
echo "roundtrip: installing and uninstalling over a running Zumora"
before=$(cd "$pf" && find . -type f -printf '%p %s %T@\n' | sort)
"$ZUMORA_WINE" "C:\\Program Files\\Zumora\\Zumora.exe" >/dev/null 2>&1 &
running=$!
for _ in $(seq 100); do xdotool search --name "Main MENU" >/dev/null 2>&1 && break; sleep 0.2; done
xdotool search --name "Main MENU" >/dev/null 2>&1 || fail "the installed Zumora did not start"
rc=0; wine "$installer" /S || rc=$?
[ "$rc" -eq 2 ] || fail "installer over a running Zumora: exit $rc, not 2"
rc=0; wine "C:\\Program Files\\Zumora\\uninstall.exe" /S || rc=$?
[ "$rc" -eq 2 ] || fail "uninstaller while Zumora runs: exit $rc, not 2"
sleep 2
[ "$(cd "$pf" && find . -type f -printf '%p %s %T@\n' | sort)" = "$before" ] || fail "files changed while Zumora ran"
wine reg query "$key" >/dev/null 2>&1 || fail "the entry went while Zumora ran"
for k in "${registration[@]}"; do wine reg query "$k" >/dev/null 2>&1 || fail "unregistered while Zumora ran: $k"; done
kill "$running" 2>/dev/null || true
timeout 30 wineserver -k || true

# An upgrade: over files an earlier 1.0.x installed (which recorded nothing), unchanged files
# are replaced; a Plus.scr the user edited stays, the new one goes beside it.
echo "roundtrip: upgrading over an unchanged and then over an edited Plus.scr"
wine reg delete "$key" /v "Stamp Plus.scr" /f >/dev/null 2>&1 || fail "no stamp of Plus.scr"
wine reg delete "$key" /v "Stamp Zumora.mnu" /f >/dev/null 2>&1 || fail "no stamp of Zumora.mnu"
wine "$installer" /S || fail "upgrade exit $?"
timeout 60 wineserver -w || true
[ -e "$pf/Plus-1.0.1.scr" ] && fail "an unchanged Plus.scr was taken for the user's"
[ -e "$pf/Zumora-1.0.1.mnu" ] && fail "an unchanged Zumora.mnu was taken for the user's"
printf '; my own layers\r\n' >>"$pf/Plus.scr"
cp "$pf/Plus.scr" "$work/edited.scr"
echo "a drawing list of my own" >"$pf/mine.txt"
wine "$installer" /S || fail "upgrade exit $?"
timeout 60 wineserver -w || true
cmp -s "$pf/Plus.scr" "$work/edited.scr" || fail "the user's Plus.scr was replaced"
cmp -s "$pf/Plus-1.0.1.scr" "$build/ship/Plus.scr" || fail "the new Plus.scr is not beside the user's"
cmp -s "$pf/Zumora.mnu" "$build/ship/Zumora.mnu" || fail "Zumora.mnu not replaced"
[ -e "$pf/Zumora-1.0.1.mnu" ] && fail "an unchanged Zumora.mnu was taken for the user's"

# The new file put beside an edited one is the user's once edited in turn: the next install
# leaves it. (Zumora.mnu is edited now too: its new one goes beside it, left as installed.)
echo "roundtrip: installing again over an edited Plus-1.0.1.scr"
printf '; my changes to the new layers\r\n' >>"$pf/Plus-1.0.1.scr"
cp "$pf/Plus-1.0.1.scr" "$work/edited-beside.scr"
printf '***my menu\r\n' >>"$pf/Zumora.mnu"
cp "$pf/Zumora.mnu" "$work/edited.mnu"
wine "$installer" /S || fail "install again exit $?"
timeout 60 wineserver -w || true
cmp -s "$pf/Plus-1.0.1.scr" "$work/edited-beside.scr" || fail "the user's edited Plus-1.0.1.scr was overwritten"
cmp -s "$pf/Plus.scr" "$work/edited.scr" || fail "the user's Plus.scr was replaced"
cmp -s "$pf/Zumora.mnu" "$work/edited.mnu" || fail "the user's Zumora.mnu was replaced"
cmp -s "$pf/Zumora-1.0.1.mnu" "$build/ship/Zumora.mnu" || fail "the new Zumora.mnu is not beside the user's"

# Uninstalling leaves the user's files and nothing else: the new Zumora.mnu beside the user's,
# never edited, goes; the edited Plus-1.0.1.scr stays.
echo "roundtrip: uninstalling silently"
uninstall_silently
left=$(cd "$pf" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
users="./Plus-1.0.1.scr ./Plus.scr ./Zumora.mnu ./mine.txt "
[ "$left" = "$users" ] || fail "left in the folder: $left (the user's files are $users)"
cmp -s "$pf/Plus.scr" "$work/edited.scr" || fail "the user's Plus.scr changed"
cmp -s "$pf/Plus-1.0.1.scr" "$work/edited-beside.scr" || fail "the user's Plus-1.0.1.scr changed"
cmp -s "$pf/Zumora.mnu" "$work/edited.mnu" || fail "the user's Zumora.mnu changed"
[ -e "$menu" ] && fail "Start-menu folder left"
wine reg query "$key" >/dev/null 2>&1 && fail "installed-programs entry left"
for k in "${registration[@]}"; do wine reg query "$k" >/dev/null 2>&1 && fail "still registered: $k"; done
[ "$(system_path)" = "$path_before" ] || fail "PATH after uninstalling: $(system_path)"
echo "installer round trip: ok"
echo "1 passed, 0 failed"
