#!/usr/bin/env bash
# Takes the game's screens as a player sees them, under Xvfb, from a release build:
#   tools/screenshots.sh [BUILD_DIR] [OUT_DIR]     the menu, a busy kitchen in adventure,
#       the shop, a refused drop with its hint, the end panel, the thank-you card and the
#       rating panel at 1280x720, as OUT_DIR/<screen>.png (default /tmp/fs-screens)
#   tools/screenshots.sh --readme [BUILD_DIR]      docs/menu.png and docs/kitchen.png, 640x360
# Each run has its own data folder with both tutorials seen and the window size stored, so
# the window is the screen's size. The built-in player reaches each moment at a known tick
# (--fast-forward runs the ticks before it undrawn); its play depends on the window's size
# and on the game, so after a change to either the ticks may need finding again (a headless
# run with --frames N and --log shows when a line such as "shop setup" first appears).
# The rating panel needs xdotool to press the menu's Rate button; it is skipped without it.
# Needs xvfb-run and sqlite3.
set -euo pipefail

cd "$(dirname "$0")/.."
readme=0
if [ "${1:-}" = "--readme" ]; then
  readme=1
  shift
fi
build=${1:-build/release}
out=${2:-/tmp/fs-screens}
game="$build/frying-station"
[ -x "$game" ] || { echo "no game at $game: cmake --preset release && cmake --build --preset release" >&2; exit 1; }
for tool in xvfb-run sqlite3; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
# shellcheck source=/dev/null
. bench/tutorials_seen.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tutorials_seen "$game" "$work/seen"

# shot FILE WIDTH HEIGHT TICKS SEED [game options...]: the window after TICKS ticks
shot() {
  local file=$1 w=$2 h=$3 ticks=$4 seed=$5 data
  shift 5
  data=$(mktemp -d -p "$work")
  cp "$work/seen/store.db" "$data/"
  sqlite3 "$data/store.db" "INSERT OR REPLACE INTO kv(key, type, ivalue, svalue)
    VALUES('window.width', 0, $w, NULL), ('window.height', 0, $h, NULL);"
  SDL_AUDIODRIVER=dummy FS_NO_OUTSIDE_LINKS=1 xvfb-run -a -s "-screen 0 ${w}x${h}x24" \
    "$game" --screenshot "$file" --frames "$ticks" --seed "$seed" --data-dir "$data" "$@" \
    >/dev/null 2>&1
  echo "$file"
}

# The last second before each moment is drawn as it happens, so motion looks as in play.
ahead() { echo $(($1 > 60 ? $1 - 60 : 0)); }
moment() { # FILE WIDTH HEIGHT TICKS SEED [options]
  shot "$1" "$2" "$3" "$4" "$5" --fast-forward "$(ahead "$4")" "${@:6}"
}

if [ "$readme" = 1 ]; then
  shot docs/menu.png 640 360 90 3
  moment docs/kitchen.png 640 360 21000 3 --mode adventure --autoplay
  exit 0
fi

mkdir -p "$out"
adventure=(--mode adventure --autoplay)
shot "$out/menu.png" 1280 720 90 3 &
moment "$out/kitchen.png" 1280 720 21000 3 "${adventure[@]}" &
moment "$out/shop.png" 1280 720 6140 3 "${adventure[@]}" &
moment "$out/refused.png" 1280 720 19064 12 "${adventure[@]}" &
wait
moment "$out/end.png" 1280 720 46080 5 "${adventure[@]}" &
# Each mode in turn: the first game ends, and leaving it for the menu brings the card.
moment "$out/card.png" 1280 720 86745 5 --autoplay &
wait

if command -v xdotool >/dev/null; then
  data=$(mktemp -d -p "$work")
  cp "$work/seen/store.db" "$data/"
  sqlite3 "$data/store.db" "INSERT OR REPLACE INTO kv(key, type, ivalue, svalue)
    VALUES('window.width', 0, 1280, NULL), ('window.height', 0, 720, NULL);"
  cat >"$work/rate.sh" <<EOF
"$game" --screenshot "$out/rate.png" --frames 300 --seed 1 --data-dir "$data" >/dev/null 2>&1 &
sleep 2.5
xdotool mousemove 173 653 click 1   # the menu's Rate button at 1280x720
wait
EOF
  SDL_AUDIODRIVER=dummy FS_NO_OUTSIDE_LINKS=1 xvfb-run -a -s "-screen 0 1280x720x24" bash "$work/rate.sh"
  echo "$out/rate.png"
else
  echo "xdotool is missing: no rating panel" >&2
fi
