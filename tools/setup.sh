#!/usr/bin/env bash
# Installs everything the build and the tests need on a fresh Debian 12 machine (run as root).
# Safe to run again: every step checks or is idempotent.
set -euo pipefail

need_root() { [ "$(id -u)" = 0 ] || { echo "setup.sh: run as root" >&2; exit 1; }; }
need_root

export DEBIAN_FRONTEND=noninteractive

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
  rm -f /var/lib/apt/lists/.zumora-updated
fi

pkgs=(cmake ninja-build g++ make googletest libgtest-dev
      mingw-w64 g++-mingw-w64-i686 g++-mingw-w64-x86-64 mingw-w64-tools libwine-dev
      wine wine32 wine64 xvfb xauth x11-utils xdotool imagemagick
      locales fonts-ipafont-gothic fonts-ipafont-mincho python3 python3-ezdxf
      libcli11-dev nlohmann-json3-dev libtomlplusplus-dev dpkg-dev nsis python3-markdown
      clang libclang-rt-14-dev
      pkg-config libcairo2-dev poppler-utils poppler-data help2man gettext librecad libdxflib-dev
      emscripten chromium chromium-driver python3-selenium nodejs)

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# muParser (the catalogue's expressions) is compiled into every build, the Windows and browser
# ones included, so its source is needed rather than the host's library: Debian's own source
# package, fetched and checked by apt against the archive's signed index.
muparser_dir=/usr/local/src/zumora/muparser-2.3.3
if [ ! -f "$muparser_dir/src/muParser.cpp" ]; then
  cat >/etc/apt/sources.list.d/zumora-src.sources <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  apt-get update -q
  mkdir -p /usr/local/src/zumora
  (cd /usr/local/src/zumora && apt-get source -q muparser=2.3.3-0.1)
fi

# web-ifc, the BIM reader the tests read .ifc files back with (under node), from the npm
# registry at a pinned version, beside muParser's source (tests/native/cli: ZUMORA_WEB_IFC_DIR).
web_ifc_dir=/usr/local/src/zumora/web-ifc-0.0.81
if [ ! -f "$web_ifc_dir/node_modules/web-ifc/web-ifc-api-node.js" ]; then
  command -v npm >/dev/null || apt-get install -y -q --no-install-recommends npm
  mkdir -p "$web_ifc_dir"
  # The package is fetched, checked against the digest it had when it was pinned, and only
  # then installed (it has no dependencies, so nothing else is fetched).
  (cd "$web_ifc_dir" && rm -f web-ifc-0.0.81.tgz && npm pack --silent web-ifc@0.0.81 >/dev/null &&
   digest=$(sha512sum web-ifc-0.0.81.tgz | cut -d' ' -f1) &&
   if [ "$digest" != d5157a106a67cba8a6ed44a0497327d0761abf2e1508d642a7d515fb37f2d717df92edce04b2f90f1411e3be47320b350827ccbf11b8d5da86b506009064b997 ]; then
     echo "setup.sh: web-ifc-0.0.81.tgz is not the package pinned (sha512 $digest)" >&2; exit 1
   fi &&
   npm install --no-audit --no-fund --no-save --ignore-scripts ./web-ifc-0.0.81.tgz)
fi

if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf-\?8$'; then
  sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen
fi
echo "setup.sh: done"
