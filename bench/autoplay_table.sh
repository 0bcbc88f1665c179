#!/usr/bin/env bash
# The built-in player's results: one headless game per seed and mode, played until the
# game is over. Prints plates served before the game over, the final score, and the game's
# length (from the mode press to the end panel) in game seconds and ticks, then the median
# of plates served per mode.
#   bench/autoplay_table.sh [BUILD_DIR] [SEEDS]    (default build/release, seeds 1-10)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seeds=${2:-$(seq 1 10)}
game=$build/frying-station
[ -x "$game" ] || { echo "autoplay_table: build $game first" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
modes=(classic relaxed adventure)
tutorials=${TUTORIALS:-0}
. bench/tutorials_seen.sh

# Every game in parallel, a core each.
jobs=()
for mode in "${modes[@]}"; do
  for seed in $seeds; do
    [ "$tutorials" = 0 ] && tutorials_seen "$game" "$out/data-$mode-$seed"
    "$game" --headless --autoplay --mode "$mode" --until-game-over --seed "$seed" \
      --data-dir "$out/data-$mode-$seed" --log "$out/$mode-$seed.log" 2>/dev/null &
    jobs+=($!)
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do sleep 0.2; done
  done
done
status=0
for j in "${jobs[@]}"; do wait "$j" || status=1; done
[ "$status" = 0 ] || echo "autoplay_table: a run failed" >&2

# Plates served before the game over; the score and length of the game that ended.
row() {
  awk '
    /^GAME OVER$/ && !over { over = 1 }
    /^Completed plate, score: / && !over { plates++ }
    /^Final score: / && !score { score = $3 }
    /^autoplay: game over after / && !ticks { ticks = $5 }
    END {
      if (!ticks) { print "- - - -"; exit }
      printf "%d %d %.1f %d\n", plates, score, ticks / 60, ticks
    }' "$1"
}

printf '%-10s %5s %7s %7s %9s %8s\n' mode seed plates score seconds ticks
for mode in "${modes[@]}"; do
  for seed in $seeds; do
    read -r plates score seconds ticks < <(row "$out/$mode-$seed.log")
    printf '%-10s %5s %7s %7s %9s %8s\n' "$mode" "$seed" "$plates" "$score" "$seconds" "$ticks"
    echo "$plates" >>"$out/$mode.plates"
  done
done
echo
for mode in "${modes[@]}"; do
  sort -n "$out/$mode.plates" | awk -v m="$mode" '
    { v[NR] = $1 }
    END { med = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          printf "median plates, %-9s %s\n", m ":", med }'
done
exit "$status"
