#!/usr/bin/env bash
# Our frames beside a bare SDL2 loop's, in one run, under Xvfb at 1280x720 with the
# default renderer (Mesa's llvmpipe there): the bare loop drawing 200 rotated SVG sprites
# and two text lines for a minute, the game playing adventure with the built-in player
# for the given minutes, the menu alone for 120 frames, then the bare loop again (a busy
# machine shows as a gap between the two bare rows). Then the start-up and idle figures
# of both.
#
#   bench/frame_bench.sh [BUILD_DIR] [MINUTES]     (default build/release, 10 minutes)
#   bench/frame_bench.sh --quick [BUILD_DIR]       (2 minutes, for a quick check)
#   FRAMES=600 bench/frame_bench.sh                (that many frames of each run instead)
#   BEFORE=/path/to/old/build bench/frame_bench.sh (adds the old build's game row)
#
# Columns, per drawn frame after the first second (warm-up): wall median, p99 and max;
# frames over 16.7 ms; CPU median of all threads (update + draw + present), and the whole
# process's CPU over the run divided by the frames (start-up and work between frames
# included); slow work (rasterising, text shaping, texture uploads) done inside frames;
# the process's peak resident memory and its anonymous part at the end, in MB.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/idle_cpu.sh
source bench/first_frame.sh
minutes=10
if [ "${1:-}" = --quick ]; then
  minutes=2
  shift
fi
build=${1:-build/release}
minutes=${2:-$minutes}
game=$build/frying-station
bare=$build/bench/bare_sdl_loop
for f in "$game" "$bare"; do
  [ -x "$f" ] || { echo "frame_bench: build $f first" >&2; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "frame_bench: xvfb-run is not installed" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy
unset SDL_RENDER_DRIVER
frames=${FRAMES:-$((minutes * 3600))}
bare_frames=$((frames < 3600 ? frames : 3600))

x() { xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }
field() {
  local v=""
  [ -s "$1" ] && v=$(grep -o "\"$2\": [^,}]*" "$1" | head -1 | sed 's/.*: //')
  echo "${v:-n/a}"
}
per_frame() { # process CPU over the run / frames
  awk -v c="$(field "$1" process_cpu_ms)" -v f="$(field "$1" frames)" \
    'BEGIN { if (f + 0 > 0 && c != "n/a") printf "%.2f", c / f; else print "n/a" }'
}
mb() {
  awk -v k="$(field "$1" "$2")" 'BEGIN { if (k != "n/a") printf "%.1f", k / 1024; else print "n/a" }'
}
header() {
  printf '%-34s %7s %8s %8s %8s %6s %8s %8s %5s %8s %8s\n' "run (1280x720, llvmpipe)" frames \
    wall_med wall_p99 wall_max over16 cpu_med cpu_avg slow peak_mb anon_mb
}
row() {
  printf '%-34s %7s %8s %8s %8s %6s %8s %8s %5s %8s %8s\n' "$1" "$(field "$2" frames)" \
    "$(field "$2" frame_wall_median_ms)" "$(field "$2" frame_wall_p99_ms)" \
    "$(field "$2" frame_wall_max_after_warmup_ms)" "$(field "$2" frames_over_16_7ms_after_warmup)" \
    "$(field "$2" frame_cpu_median_ms)" "$(per_frame "$2")" "$(field "$2" slow_work_after_warmup)" \
    "$(mb "$2" peak_rss_kib)" "$(mb "$2" rss_anon_kib)"
}
game_run() { # BINARY STATS
  x "$1" --fullscreen --mode adventure --autoplay --frames "$frames" --stats "$2" \
    --data-dir "$out/data-$(basename "$2")" >/dev/null 2>&1 || true
}

# The menu's own figures: what the game holds before any game is played.
menu_run() { # BINARY STATS
  x "$1" --fullscreen --frames 120 --stats "$2" --data-dir "$out/data-$(basename "$2")" \
    >/dev/null 2>&1 || true
}

x "$bare" --fullscreen --sprites 200 --frames $bare_frames --stats "$out/bare1.json" >/dev/null 2>&1 || true
game_run "$game" "$out/game.json"
menu_run "$game" "$out/menu.json"
if [ -n "${BEFORE:-}" ] && [ -x "$BEFORE/frying-station" ]; then
  game_run "$BEFORE/frying-station" "$out/before.json"
  menu_run "$BEFORE/frying-station" "$out/menu-before.json"
fi
x "$bare" --fullscreen --sprites 200 --frames $bare_frames --stats "$out/bare2.json" >/dev/null 2>&1 || true

header
row "bare SDL loop, 200 sprites" "$out/bare1.json"
row "game, adventure, $frames frames autoplay" "$out/game.json"
[ -s "$out/before.json" ] && row "  the same, BEFORE build" "$out/before.json"
row "game, menu alone, 120 frames" "$out/menu.json"
[ -s "$out/menu-before.json" ] && row "  the same, BEFORE build" "$out/menu-before.json"
row "bare SDL loop again" "$out/bare2.json"
# What the slow work inside frames was for, and the frames whose own thread worked longest
# (a frame long in wall time but short here waited for a busy machine).
items=$(grep -o '"slow_work_items_after_warmup": \[[^]]*\]' "$out/game.json" 2>/dev/null | sed 's/^[^[]*//')
echo "slow work inside frames, game: ${items:-n/a}"
busiest=$(grep -o '"busiest_frames_after_warmup": \[[^]]*\]' "$out/game.json" 2>/dev/null |
  grep -o '"thread_cpu_ms": [0-9.]*' | head -3 | sed 's/.*: //' | tr '\n' ' ')
echo "busiest frames of the game, drawing thread's CPU ms: ${busiest:-n/a}"
ratio() {
  awk -v a="$(field "$1" "$3")" -v b="$(field "$2" "$3")" \
    'BEGIN { if (a != "n/a" && b != "n/a" && b + 0 > 0) printf "%.2f", a / b; else print "n/a" }'
}
echo "wall median, game / bare (first run): $(ratio "$out/game.json" "$out/bare1.json" frame_wall_median_ms)x" \
  "(target <= 1.2); CPU median: $(ratio "$out/game.json" "$out/bare1.json" frame_cpu_median_ms)x (target <= 1)"
over() {
  awk -v g="$(field "$1" peak_rss_kib)" -v b="$(field "$2" peak_rss_kib)" \
    'BEGIN { if (g != "n/a" && b != "n/a") printf "%+.1f", (g - b) / 1024; else print "n/a" }'
}
echo "peak RSS over the bare loop's (first run), MB: game $(over "$out/game.json" "$out/bare1.json")," \
  "menu $(over "$out/menu.json" "$out/bare1.json") (target <= +30)"

# Start-up: process start to the first presented frame, windowed, median of 3.
first=$(first_frame_ms "$game" "$out/data-start" --frames 30)
bfirst=$(first_frame_ms "$bare" "" --sprites 200 --frames 30)
echo "first drawn frame from process start, ms: game $first, bare loop $bfirst (target <= 250)"

# Idle: CPU the menu takes over 10 s once it has settled.
x sh -c 'echo $$ > "$0"; exec "$@"' "$out/pid" "$game" --data-dir "$out/data-idle" >/dev/null 2>&1 &
runner=$!
idle=$(idle_cpu "$out/pid")
wait "$runner" 2>/dev/null || true
echo "idle CPU on the menu, % of a core: $idle (target <= 2)"
echo "load average during the run: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
