#!/usr/bin/env bash
# The browser build of the game.
#   tools/web.sh build         tools (Debian packages), libraries (cached), the game in build/web/
#   tools/web.sh serve [PORT]  serves build/web/ on http://127.0.0.1:PORT/ (default 8100)
#   tools/web.sh test          the browser test: Debian's Chromium on a phone-sized page
#   tools/web.sh screenshots [DIR]  the menu, kitchen, shop and end panel in that page (docs/)
# The libraries are built once from Debian's source packages into
# ${XDG_CACHE_HOME:-~/.cache}/frying-station-web (about 10 minutes at JOBS=4) and kept.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/web/env.sh
OUT=build/web
CM=build/web-cmake

build() {
  tools/web/setup.sh
  local prefix
  prefix=$(tools/web/libs.sh)
  emcmake cmake -S . -B "$CM" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFS_WEB_PREFIX="$prefix" >/dev/null
  cmake --build "$CM" -j "$JOBS" --target frying-station
  # The files the game reads: its assets, the bundled fonts, ICU's data for its languages.
  local stage=$CM/data
  rm -rf "$stage" && mkdir -p "$stage/icu"
  cp -r assets "$stage/assets"
  tools/web/fonts.sh "$stage/fonts"
  local libs icudat
  libs=$(dirname "$prefix")
  icudat=$CM/$(basename "$(ls "$libs"/src/icu/source/data/in/icudt*l.dat)")
  if [ ! -f "$icudat" ] || [ tools/web/make-icu-dat.sh -nt "$icudat" ]; then
    tools/web/make-icu-dat.sh "$libs/build/icu-host" "$libs/src/icu" "$icudat"
  fi
  cp "$icudat" "$stage/icu/"
  rm -rf "$OUT" && mkdir -p "$OUT"
  (cd "$stage" && python3 /usr/share/emscripten/tools/file_packager.py ../../../$OUT/frying-station.data \
    --preload assets fonts icu --js-output=../../../$OUT/data.js --no-node 2>&1 | grep -v "^Remember to build" || true)
  cp "$CM"/frying-station.js "$CM"/frying-station.wasm "$OUT/"
  cp packaging/web/index.html packaging/web/manifest.webmanifest "$OUT/"
  cp assets/Icons/frying-station.svg "$OUT/icon.svg"
  for s in 192 512; do rsvg-convert -w $s -h $s assets/Icons/frying-station.svg -o "$OUT/icon-$s.png"; done
  local files version
  files=$(cd "$OUT" && ls | grep -v '^sw.js$' | sed 's/.*/"&"/' | paste -sd, | sed 's/^/".\/",/')
  version=$(cd "$OUT" && cat -- * | sha1sum | cut -c1-12)
  sed -e "s|@VERSION@|$version|" -e "s|@FILES@|$files|" packaging/web/sw.js >"$OUT/sw.js"
  echo "web: built $OUT/ ($(du -sk "$OUT" | cut -f1) KB; brotli $(brotli_kb) KB for a first visit)"
}

brotli_kb() {
  local total=0 f
  for f in "$OUT"/*; do total=$((total + $(brotli -c -q 11 "$f" | wc -c))); done
  echo $((total / 1024))
}

serve() {
  local port=${1:-8100}
  [ -f "$OUT/index.html" ] || { echo "web: no build; run tools/web.sh build first" >&2; exit 1; }
  echo "web: serving http://127.0.0.1:$port/index.html (Ctrl-C stops)"
  exec python3 tools/web/serve.py "$port" "$OUT"
}

test_() {
  tools/web/setup.sh test
  [ -f "$OUT/index.html" ] || build
  NODE_PATH=$NODE_CACHE/node_modules node tools/web/browser-test.mjs "$OUT" "$@"
}

screenshots() {
  tools/web/setup.sh test
  [ -f "$OUT/index.html" ] || build
  node tools/web/screenshots.mjs "$OUT" "${1:-docs/web}"
}

case "${1:-}" in
screenshots) shift; screenshots "$@" ;;
build) build ;;
serve) shift; serve "$@" ;;
test) shift; test_ "$@" ;;
*)
  sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
  ;;
esac
