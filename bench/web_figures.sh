#!/usr/bin/env bash
# The browser build beside the desktop build, in one run on this machine, at the phone's
# size (844x390; the page at a pixel ratio of 2, so 1688x780 drawn pixels, under Chromium's
# SwiftShader; the desktop under Xvfb with llvmpipe at 844x390): time to the first drawn
# menu, frame wall median and p99 in a busy adventure game (the built-in player, seed 3,
# ticks 20000 to 21800), the first visit's download in brotli, the wasm heap's peak.
#   bench/web_figures.sh [DESKTOP_BUILD_DIR]     (default build/rel; the page: build/web)
# Needs tools/web.sh build (and test's driver: tools/web.sh test installs it), xvfb-run, sqlite3.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/tutorials_seen.sh
build=${1:-build/rel}
game=$build/frying-station
[ -x "$game" ] || { echo "web_figures: build $game first" >&2; exit 2; }
[ -f build/web/index.html ] || { echo "web_figures: run tools/web.sh build first" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy FS_NO_OUTSIDE_LINKS=1
field() { grep -o "\"$2\": [^,}]*" "$1" | head -1 | sed 's/.*: //'; }

echo "== page (build/web, Chromium $(chromium --version 2>/dev/null | awk '{print $2}'), SwiftShader)"
node tools/web/bench.mjs build/web | tee "$out/web.json"
total=0
printf '%-26s %10s %10s\n' "file" "bytes" "brotli"
for f in build/web/*; do
  b=$(brotli -c -q 11 "$f" | wc -c)
  total=$((total + b))
  printf '%-26s %10s %10s\n' "$(basename "$f")" "$(stat -c %s "$f")" "$b"
done
echo "first visit, brotli: $((total / 1024)) KB"

echo "== desktop ($game, Xvfb 844x390, llvmpipe)"
tutorials_seen "$game" "$out/data"
sqlite3 "$out/data/store.db" "INSERT OR REPLACE INTO kv(key, type, ivalue, svalue)
  VALUES('window.width', 0, 844, NULL), ('window.height', 0, 390, NULL);"
x() { xvfb-run -a -s "-screen 0 844x390x24" "$game" --data-dir "$out/data" "$@" >/dev/null 2>&1; }
x --frames 60 --stats "$out/start.json"
echo "process start to first frame: $(field "$out/start.json" first_frame_ms) ms"
x --mode adventure --autoplay --seed 3 --fast-forward 20000 --frames 21800 --stats "$out/busy.json"
for k in frames frame_wall_median_ms frame_wall_p99_ms frame_wall_max_after_warmup_ms \
  frames_over_16_7ms_after_warmup peak_rss_kib; do
  echo "busy $k: $(field "$out/busy.json" $k)"
done

echo "== the same headless games in both (adventure, seed 5, 30000 ticks): same log?"
for lang in English German Arabic Japanese ChineseTraditional; do
  rm -rf "$out/same" && mkdir -p "$out/same"
  node tools/web/page-log.mjs build/web \
    "headless&autoplay&mode=adventure&seed=5&frames=30000&no-ads&lang=$lang" >"$out/web.log"
  "$game" --headless --autoplay --mode adventure --seed 5 --frames 30000 --no-ads --lang "$lang" \
    --data-dir "$out/same" >"$out/desktop.log" 2>&1
  if cmp -s "$out/web.log" "$out/desktop.log"; then
    echo "$lang: same $(wc -l <"$out/web.log") lines"
  else
    echo "$lang: DIFFERENT"
    diff "$out/web.log" "$out/desktop.log" | head -5
  fi
done
