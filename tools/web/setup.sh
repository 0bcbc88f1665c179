#!/usr/bin/env bash
# The web build's tools, from Debian's archive (and npm for the browser test driver only).
# Needs root (or sudo) for apt; a second run with everything present does nothing.
set -euo pipefail
. "$(dirname "$0")/env.sh"
SUDO=""
[ "$(id -u)" = 0 ] || SUDO=sudo
need=()
# The native halves of the library build (ICU's tools, SQLite's amalgamation) need a host
# compiler, make and tclsh; the icons need rsvg-convert, the CJK font cut fontTools.
for p in emscripten cmake ninja-build pkg-config build-essential tcl dpkg-dev brotli python3 \
  python3-fonttools librsvg2-bin fonts-dejavu-core fonts-wqy-microhei; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || need+=("$p")
done
if [ "${1:-}" = test ]; then
  dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q 'ok installed' || need+=(chromium)
  command -v npm >/dev/null || need+=(npm) # nodesource's nodejs carries its own npm
fi
if [ ${#need[@]} -gt 0 ]; then
  $SUDO apt-get update
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}"
fi
# apt-get source needs deb-src lines for the same archive as the machine's deb lines.
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types: deb$/Types: deb-src/' -e '/^#/d' /etc/apt/sources.list.d/debian.sources |
      $SUDO tee /etc/apt/sources.list.d/frying-station-web-src.sources >/dev/null
  else
    sed -n 's/^deb \(.*debian.*\)/deb-src \1/p' /etc/apt/sources.list |
      $SUDO tee /etc/apt/sources.list.d/frying-station-web-src.list >/dev/null
  fi
  $SUDO apt-get update
fi
if [ "${1:-}" = test ] && [ ! -d "$NODE_CACHE/node_modules/puppeteer-core" ]; then
  # puppeteer-core 25 wants Node 22; Debian 12 and nodesource 20 give Node 20.
  mkdir -p "$NODE_CACHE"
  (cd "$NODE_CACHE" && npm install --no-audit --no-fund --no-save puppeteer-core@24 >/dev/null)
fi
