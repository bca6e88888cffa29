#!/usr/bin/env bash
# The project's private Wine environment for one Windows build tree.
#   tools/wine-env.sh up <build-dir>    prefix (created once), Xvfb, environment file
#   tools/wine-env.sh down <build-dir>  stops exactly the Xvfb and wineserver started by "up"
# "up" writes <build-dir>/wine-env.sh and prints the line to export ZUMORA_WINE_ENV.
# Never touches ~/.wine and never kills processes by name.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cmd=${1:-}; build=${2:-}
[ -n "$cmd" ] && [ -n "$build" ] || { echo "usage: $0 up|down <build-dir>" >&2; exit 2; }
mkdir -p "$build"; build=$(cd "$build" && pwd)
envfile=$build/wine-env.sh
prefix=$build/wineprefix

if [ "$(bash "$here/wine-arch.sh")" = i686 ]; then
  loader=/usr/lib/wine/wine;   arch=win32
else
  loader=/usr/lib/wine/wine64; arch=win64
fi

stop() {
  [ -f "$envfile" ] || return 0
  # shellcheck disable=SC1090
  . "$envfile"
  WINEPREFIX=$WINEPREFIX timeout 20 wineserver -k >/dev/null 2>&1 || true
  if [ -n "${ZUMORA_XVFB_PID:-}" ] && kill -0 "$ZUMORA_XVFB_PID" 2>/dev/null; then
    kill "$ZUMORA_XVFB_PID" 2>/dev/null || true
  fi
  rm -f "$envfile"
}

case "$cmd" in
  down) stop; exit 0 ;;
  up) ;;
  *) echo "usage: $0 up|down <build-dir>" >&2; exit 2 ;;
esac

stop   # a stale environment from an earlier run

# A private display: the first free number from 90 up. It comes first: a wineserver started
# without a display keeps a desktop on which no window can be created.
disp=90
while [ -e "/tmp/.X${disp}-lock" ] || [ -e "/tmp/.X11-unix/X${disp}" ]; do disp=$((disp + 1)); done
Xvfb ":$disp" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${disp}" ] && break; sleep 0.1; done

export WINEPREFIX=$prefix WINEDEBUG=-all LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=:$disp
if [ ! -f "$prefix/system.reg" ]; then
  echo "wine-env: creating prefix $prefix ($arch)" >&2
  WINEARCH=$arch timeout 300 "$loader" wineboot -i >/dev/null 2>&1
  timeout 60 wineserver -w || true
fi

cat > "$envfile" <<ENV
export WINEPREFIX='$prefix'
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml='
export LANG=ja_JP.UTF-8
export LC_ALL=ja_JP.UTF-8
export DISPLAY=:$disp
export ZUMORA_WINE='$loader'
export ZUMORA_WINE_ARCH='$arch'
export ZUMORA_XVFB_PID=$xvfb_pid
export ZUMORA_BUILD='$build'
ENV
export ZUMORA_WINE_ENV=$envfile

# Prefix settings: no automatic debugger (a crash must not hang a test), Wine-drawn captions,
# windows not handed to a window manager (there is none: closing a window would wait for it).
reg() { timeout 60 "$loader" reg "$@" >/dev/null 2>&1; }
reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Auto /t REG_SZ /d 0 /f
reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /f || true
reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f
reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f
timeout 60 wineserver -w || true

# The stand-in CAD installed where the AutoCAD LT keys point, when it has been built.
if [ -x "$here/standin/install-into-prefix.sh" ] || [ -f "$here/standin/install-into-prefix.sh" ]; then
  bash "$here/standin/install-into-prefix.sh" "$build" >&2 || { echo "wine-env: stand-in install failed" >&2; exit 1; }
fi

echo "export ZUMORA_WINE_ENV=$envfile"
