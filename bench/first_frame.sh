# Sourced by the bench scripts: process start to the first presented frame, in ms, of a
# window run under Xvfb on a 1506x848 screen (the default window, no fullscreen wait for a
# window manager that is not there), the median of RUNS runs (default 3); "n/a" when no
# run wrote its --stats file. The game's runs share one data folder in DIR, made by the first.
#   first_frame_ms "$game" "$out/data-start" --frames 30
#   RUNS=5 first_frame_ms "$bare" "" --sprites 200 --frames 30
first_frame_ms() {
  local binary=$1 data=$2 i stats
  shift 2
  stats=$(mktemp -d)
  for ((i = 1; i <= ${RUNS:-3}; i++)); do
    if [ -n "$data" ]; then
      xvfb-run -a -s "-screen 0 1506x848x24" "$binary" "$@" --stats "$stats/$i.json" \
        --data-dir "$data" >/dev/null 2>&1 || true
    else
      xvfb-run -a -s "-screen 0 1506x848x24" "$binary" "$@" --stats "$stats/$i.json" \
        >/dev/null 2>&1 || true
    fi
    [ -s "$stats/$i.json" ] && grep -o '"first_frame_ms": [^,}]*' "$stats/$i.json" | sed 's/.*: //'
  done | sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)]; else print "n/a" }'
  rm -rf "$stats"
}
