#!/usr/bin/env bash
# The window backend's figures under Xvfb at 1280x720 with the default renderer (Mesa's
# llvmpipe OpenGL there) and with SDL's software renderer: the engine drawing 200
# spinning 96-pixel sprites and two text lines against a bare SDL2 loop drawing the
# same, the demo scene, and CPU use over 10 s of a still screen (the demo once its
# spinners have stopped, and the game's menu).
#   bench/window_bench.sh [BUILD_DIR]     (default build/release; needs xvfb-run)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
game=$build/frying-station
bare=$build/bench/bare_sdl_loop
for f in "$game" "$bare"; do
  [ -x "$f" ] || { echo "window_bench: build $f first" >&2; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "window_bench: xvfb-run is not installed" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy
frames=600

x() { xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }
field() { grep -o "\"$2\": [^,}]*" "$1" | head -1 | sed 's/.*: //'; }
row() {
  printf '%-42s %9s %8s %8s %8s %8s %9s %9s\n' "$1" "$(field "$2" first_frame_ms)" \
    "$(field "$2" frames)" "$(field "$2" frame_cpu_median_ms)" "$(field "$2" frame_cpu_p99_ms)" \
    "$(field "$2" frame_wall_median_ms)" "$(field "$2" peak_rss_kib)" "$(field "$2" rss_anon_kib)"
}

# CPU use of a still window: run it, let it settle, then count its ticks for 10 s.
idle_cpu() {
  local settle=$1; shift
  x sh -c 'echo $$ > "$0"; exec "$@"' "$out/pid" "$@" >/dev/null 2>&1 &
  local runner=$!
  sleep "$settle"
  local pid; pid=$(cat "$out/pid")
  local hz; hz=$(getconf CLK_TCK)
  local a; a=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  local b; b=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  kill "$pid" 2>/dev/null || true
  wait "$runner" 2>/dev/null || true
  awk -v d=$((b - a)) -v hz="$hz" 'BEGIN { printf "%.1f %% of one core\n", d / hz / 10 * 100 }'
}

printf '%-42s %9s %8s %8s %8s %8s %9s %9s\n' "run (1280x720, $frames frames)" first_ms frames \
  cpu_med cpu_p99 wall_med peak_kib anon_kib
for driver in default software; do
  if [ $driver = software ]; then export SDL_RENDER_DRIVER=software; else unset SDL_RENDER_DRIVER; fi
  x "$bare" --fullscreen --sprites 200 --frames $frames --stats "$out/bare.json" >/dev/null 2>&1
  x "$game" --fullscreen --bench-sprites 200 --frames $frames --stats "$out/engine.json" \
    --data-dir "$out/data" >/dev/null 2>&1
  row "bare SDL loop, 200 sprites ($(field "$out/bare.json" renderer | tr -d '"'))" "$out/bare.json"
  row "engine, 200 sprites ($(field "$out/engine.json" renderer | tr -d '"'))" "$out/engine.json"
done
unset SDL_RENDER_DRIVER
# Without a window manager SDL waits some 300 ms for a fullscreen switch nobody answers;
# a 1280x720 window on a larger screen shows the start-up cost without that wait.
xw() { xvfb-run -a -s "-screen 0 1506x848x24" "$@"; }
xw "$bare" --sprites 200 --frames 60 --stats "$out/bare.json" >/dev/null 2>&1
xw "$game" --bench-sprites 200 --frames 60 --stats "$out/engine.json" --data-dir "$out/data" \
  >/dev/null 2>&1
row "bare SDL loop, 200 sprites, windowed" "$out/bare.json"
row "engine, 200 sprites, windowed" "$out/engine.json"
x "$game" --fullscreen --demo --frames $frames --stats "$out/demo.json" --data-dir "$out/data" \
  >/dev/null 2>&1
row "engine, demo scene" "$out/demo.json"

echo "idle, demo scene after its spin: $(idle_cpu 7 "$game" --fullscreen --demo --data-dir "$out/data")"
echo "idle, game menu:                 $(idle_cpu 4 "$game" --fullscreen --data-dir "$out/data")"
