#!/usr/bin/env bash
# Builds the browser page with emscripten (build/web/index.html, one file that opens from the
# file system) and, with "test", runs its tests in headless chromium against zumora-cli
# (build/native). Ends with "N passed, N failed" when testing.
#   bash tools/web.sh          build the page
#   bash tools/web.sh test     build it and test it (the native zumora-cli must be built)
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$root/build/web
jobs=${ZUMORA_JOBS:-2}
mkdir -p "$build/logs"
# emscripten's JavaScript passes need Debian's node-acorn; a node from elsewhere does not look
# in Debian's module folder by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

if ! { emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$build/logs/configure.log" 2>&1 &&
       ninja -C "$build" -j"$jobs" zumora_page_html >"$build/logs/build.log" 2>&1; }; then
  echo "web build failed; see $build/logs"; tail -n 30 "$build/logs/configure.log" "$build/logs/build.log"
  [ "${1:-}" = test ] && echo "0 passed, 1 failed"
  exit 1
fi
echo "page: $build/index.html ($(stat -c %s "$build/index.html") bytes)"
[ "${1:-}" = test ] || exit 0
# Debian's python3: python3-selenium is installed for it.
/usr/bin/python3 tests/web/test_page.py "$build/index.html" "$root/build/native/app/cli/zumora-cli"
