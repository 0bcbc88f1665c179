#!/usr/bin/env bash
# Frying Station's figures in one table, each beside its target: headless simulation
# speed with the built-in player, one whole classic game, a headless run's fixed cost,
# cold start to the first frame, frame CPU and wall time in a busy adventure game at 1280x720
# under Xvfb (default renderer), idle CPU on the menu, frames and peak memory against a bare
# SDL loop's in the same run,
# installed size and a durable score save (a 40-key batch).
#   bench/report.sh [BUILD_DIR]            (default build/release; build it first)
#   PLAYER="--monkey" bench/report.sh      (the player's arguments; default --autoplay
#                                           when the game has it, else --monkey)
# Window figures need xvfb-run; without it, or when a window run writes no --stats file,
# they read "n/a".
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/idle_cpu.sh
build=${1:-build/release}
game=$build/frying-station
bench=$build/bench/fs_bench
bare=$build/bench/bare_sdl_loop
[ -x "$game" ] || { echo "report: build $game first" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
. bench/tutorials_seen.sh
tutorials_seen "$game" "$out/data"
export SDL_AUDIODRIVER=dummy
if [ -z "${PLAYER+x}" ]; then
  if "$game" --help | grep -q -- '--autoplay'; then PLAYER="--autoplay"; else PLAYER="--monkey"; fi
fi
read -r -a player <<<"$PLAYER"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "n/a" }'; }
field() {
  local v=""
  [ -s "$1" ] && v=$(grep -o "\"$2\": [^,}]*" "$1" | head -1 | sed 's/.*: //')
  echo "${v:-n/a}"
}
# verdict VALUE OP TARGET: "ok", "MISSED" or "n/a"
verdict() {
  awk -v v="$1" -v op="$2" -v t="$3" 'BEGIN {
    if (v == "n/a" || v == "") { print "n/a"; exit }
    ok = (op == ">=") ? (v + 0 >= t + 0) : (v + 0 <= t + 0); print ok ? "ok" : "MISSED" }'
}
row() { printf '%-46s %14s   %-20s %s\n' "$1" "$2" "$3" "$4"; }

# Headless: game ticks per second of wall time while the player plays (median of 3).
ticks=300000
for _ in 1 2 3; do
  start=$(now_ms)
  "$game" --headless --data-dir "$out/data" --mode classic "${player[@]}" --frames $ticks \
    --seed 1 >/dev/null 2>&1
  echo $((ticks * 1000 / ($(now_ms) - start + 1)))
done >"$out/tps"
tps=$(median <"$out/tps")
# One whole classic game, from start to game over and the 3 s after it.
for seed in 1 2 3; do
  start=$(now_ms)
  "$game" --headless --data-dir "$out/data" --mode classic "${player[@]}" --until-game-over \
    --seed $seed >/dev/null 2>"$out/game$seed.log"
  echo $(($(now_ms) - start))
done >"$out/game_ms"
game_ms=$(median <"$out/game_ms")
# The player says how long its game was; 10000x real time for the whole process, start-up
# included, allows ticks / 600 ms of wall.
game_ticks=$( (grep -ho 'game over after [0-9]* ticks' "$out"/game*.log || true) |
  awk '{ print $4 + 180 }' | median)
game_target="n/a"
[ "$game_ticks" != n/a ] && game_target=$(awk -v t="$game_ticks" 'BEGIN { printf "%.0f", t / 600 }')
# What every headless run pays before its first tick and after its last: one tick's run.
for _ in 1 2 3 4 5; do
  start=$(now_ms)
  "$game" --headless --data-dir "$out/data" --frames 1 >/dev/null 2>&1
  echo $(($(now_ms) - start))
done >"$out/start_ms"
headless_start_ms=$(median <"$out/start_ms")

# The window: 1280x720 Xvfb, the default renderer.
x() { xvfb-run -a -s "-screen 0 1280x720x24" "$@"; }
have_x=no
command -v xvfb-run >/dev/null && have_x=yes
window() { # STATS_FILE ARGS...: one window run, its figures in STATS_FILE
  local stats=$1; shift
  [ $have_x = yes ] || return 0
  x "$game" --data-dir "$out/data" --stats "$stats" "$@" >/dev/null 2>&1 || true
}
for i in 1 2 3; do
  window "$out/start$i.json" --frames 30
  field "$out/start$i.json" first_frame_ms
done | grep -v n/a >"$out/first" || true
first_ms=$(median <"$out/first")
window "$out/adv.json" --fullscreen --mode adventure "${player[@]}" --frames 1800
cpu_med=$(field "$out/adv.json" frame_cpu_median_ms)
cpu_p99=$(field "$out/adv.json" frame_cpu_p99_ms)
wall_med=$(field "$out/adv.json" frame_wall_median_ms)
wall_p99=$(field "$out/adv.json" frame_wall_p99_ms)
peak_kib=$(field "$out/adv.json" peak_rss_kib)
anon_kib=$(field "$out/adv.json" rss_anon_kib)
size_px="$(field "$out/adv.json" width)x$(field "$out/adv.json" height)"

# Idle: CPU time the menu takes over 10 s once it has settled.
idle="n/a"
if [ $have_x = yes ]; then
  x sh -c 'echo $$ > "$0"; exec "$@"' "$out/pid" "$game" --data-dir "$out/data" \
    >/dev/null 2>&1 &
  runner=$!
  idle=$(idle_cpu "$out/pid")
  wait "$runner" 2>/dev/null || true
fi

# The yardstick for memory: a bare SDL2 loop drawing 200 rotated sprites.
bare_kib="n/a" bare_cpu="n/a" bare_wall="n/a"
if [ $have_x = yes ] && [ -x "$bare" ]; then
  x "$bare" --fullscreen --sprites 200 --frames 600 --stats "$out/bare.json" >/dev/null 2>&1 ||
    true
  bare_kib=$(field "$out/bare.json" peak_rss_kib)
  bare_cpu=$(field "$out/bare.json" frame_cpu_median_ms)
  bare_wall=$(field "$out/bare.json" frame_wall_median_ms)
fi
over_mb="n/a"
if [ "$peak_kib" != n/a ] && [ "$bare_kib" != n/a ]; then
  over_mb=$(awk -v g="$peak_kib" -v b="$bare_kib" 'BEGIN { printf "%.1f", (g - b) / 1024 }')
fi

# Installed size.
cmake --install "$build" --prefix "$out/prefix" >/dev/null
installed_mb=$(du -sk "$out/prefix" | awk '{ printf "%.1f", $1 / 1024 }')

# A durable score save: one table's 20 names and 20 scores in one batch, synced.
save_ms="n/a"
if [ -x "$bench" ]; then
  "$bench" --benchmark_filter='BM_Batch40StringsAndInts$' --benchmark_format=json \
    >"$out/save.json" 2>/dev/null || true
  save_ms=$(awk -F': ' '/"real_time"/ { gsub(/,/, "", $2); t = $2 }
    /"time_unit"/ { gsub(/[",]/, "", $2); u = $2 }
    END { if (t == "") { print "n/a"; exit }
          f = (u == "ns") ? 1e-6 : (u == "us") ? 1e-3 : (u == "s") ? 1e3 : 1
          printf "%.2f", t * f }' "$out/save.json")
fi

mb() { [ "$1" = n/a ] && echo n/a || awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
realtime=$(awk -v t="$tps" 'BEGIN { printf "%.0f", t / 60 }')
echo "Frying Station $("$game" --version | awk '{ print $2 }'), build $build, player: ${player[*]}"
row "measure" "value" "target" "verdict"
row "headless ticks/s (classic, median of 3)" "$tps (${realtime}x)" ">= 600000 (10000x)" \
  "$(verdict "$tps" ">=" 600000)"
row "one whole classic game, wall ms (median)" "$game_ms" "<= $game_target ($game_ticks ticks)" \
  "$( [ "$game_target" = n/a ] && echo n/a || verdict "$game_ms" "<=" "$game_target")"
row "headless run of one tick, wall ms (median)" "$headless_start_ms" "<= 15" \
  "$(verdict "$headless_start_ms" "<=" 15)"
row "cold start to first frame, ms" "$first_ms" "<= 250" "$(verdict "$first_ms" "<=" 250)"
# Frame figures beside the bare loop's in the same run: the machine's own speed cancels out.
wall_limit=$( [ "$bare_wall" = n/a ] && echo n/a || awk -v w="$bare_wall" 'BEGIN { printf "%.2f", w * 1.2 }')
row "frame CPU median, ms, all threads (adventure, $size_px)" "$cpu_med" "<= bare loop $bare_cpu" \
  "$( [ "$bare_cpu" = n/a ] && echo n/a || verdict "$cpu_med" "<=" "$bare_cpu")"
row "frame CPU p99, ms" "$cpu_p99" "-" "-"
row "frame wall median, ms" "$wall_med" "<= bare loop x1.2 = $wall_limit" \
  "$( [ "$wall_limit" = n/a ] && echo n/a || verdict "$wall_med" "<=" "$wall_limit")"
row "frame wall p99, ms" "$wall_p99" "<= 8" "$(verdict "$wall_p99" "<=" 8)"
row "idle CPU on the menu, % of a core" "$idle" "<= 2" "$(verdict "$idle" "<=" 2)"
row "peak RSS, MB (anonymous $(mb "$anon_kib"))" "$(mb "$peak_kib")" \
  "bare loop $(mb "$bare_kib") + 30" "$(verdict "$over_mb" "<=" 30)"
row "installed size, MB" "$installed_mb" "-" "-"
row "durable score save (40-key batch), ms" "$save_ms" "<= 10" "$(verdict "$save_ms" "<=" 10)"
[ $have_x = yes ] || echo "(window figures n/a: xvfb-run is not installed)"
