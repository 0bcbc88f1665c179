#!/usr/bin/env bash
# The start-up figure alone, for a quick check: process start to the first drawn frame of
# the game (menu, default window, a fresh data folder) beside the bare SDL loop's, the
# same measure as frame_bench.sh's start-up line, the median of RUNS rounds (default 5).
# The runs of the builds alternate, so a busy machine weighs on them alike.
#
#   bench/startup_bench.sh [BUILD_DIR]             (default build/release)
#   BEFORE=/path/to/old/build bench/startup_bench.sh   (adds the old build's median)
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/first_frame.sh
build=${1:-build/release}
game=$build/frying-station
bare=$build/bench/bare_sdl_loop
for f in "$game" "$bare"; do
  [ -x "$f" ] || { echo "startup_bench: build $f first" >&2; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "startup_bench: xvfb-run is not installed" >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_AUDIODRIVER=dummy
unset SDL_RENDER_DRIVER
rounds=${RUNS:-5}
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "n/a" }'; }
load_before=$(cut -d' ' -f1 /proc/loadavg)
for ((i = 1; i <= rounds; i++)); do
  RUNS=1 first_frame_ms "$game" "$out/data-game$i" --frames 30 >>"$out/game"
  [ -n "${BEFORE:-}" ] && RUNS=1 first_frame_ms "$BEFORE/frying-station" "$out/data-before$i" \
    --frames 30 >>"$out/before"
  RUNS=1 first_frame_ms "$bare" "" --sprites 200 --frames 30 >>"$out/bare"
done
echo "first drawn frame from process start, ms (median of $rounds, target <= 250):"
echo "  game        $(grep -v n/a "$out/game" | median)   (runs: $(tr '\n' ' ' <"$out/game"))"
[ -s "$out/before" ] &&
  echo "  BEFORE game $(grep -v n/a "$out/before" | median)   (runs: $(tr '\n' ' ' <"$out/before"))"
echo "  bare loop   $(grep -v n/a "$out/bare" | median)   (runs: $(tr '\n' ' ' <"$out/bare"))"
echo "load average: $load_before before, $(cut -d' ' -f1 /proc/loadavg) after, on $(nproc) cores"
