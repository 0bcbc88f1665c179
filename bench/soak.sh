#!/usr/bin/env bash
# The soak: 10 game hours (headless, fixed tick) of the built-in player taking turns with the
# monkey's storms, under AddressSanitizer and UndefinedBehaviorSanitizer. Reports the exit
# status, every sanitizer report, the player's turns that got nowhere, and the memory in use
# from the samples the run writes every ten game minutes, judged after the first hour.
#   bench/soak.sh [BUILD_DIR] [SECONDS] [SEED]    (default build/asan, 36000, 1)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2
build=${1:-build/asan}
seconds=${2:-36000}
seed=${3:-1}
game=$build/frying-station
[ -x "$game" ] || { echo "soak: build $game first (cmake --preset asan)" >&2; exit 2; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

start=$(date +%s%N)
"$game" --soak "$seconds" --seed "$seed" --data-dir "$out/data" --log "$out/soak.log" \
  >"$out/stdout" 2>"$out/stderr"
status=$?
wall=$(awk -v a="$start" -v b="$(date +%s%N)" 'BEGIN { printf "%.1f", (b - a) / 1e9 }')

reports=$(grep -cE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: [A-Za-z]+Sanitizer' \
  "$out/stderr")
echo "soak: $seconds game seconds ($(awk -v s="$seconds" 'BEGIN { printf "%.1f", s / 3600 }') h), seed $seed, $build"
echo "wall time: $wall s"
echo "exit status: $status$([ "$status" -gt 128 ] && echo " (signal $((status - 128)))")"
echo "sanitizer reports: $reports"
if [ "$reports" != 0 ]; then
  grep -E -A20 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$out/stderr" | head -60
fi
grep '^soak: autoplay got nowhere' "$out/soak.log" || true
grep '^soak: done' "$out/soak.log" || echo "no summary line: the run did not finish"

# Samples: "soak: t=600 rss_kib=... anon_kib=... games=... plates=..."
awk '
  /^soak: t=[0-9]+ rss_kib=/ {
    split($2, t, "="); split($3, r, "="); split($4, a, "=")
    n++; T[n] = t[2]; R[n] = r[2]; A[n] = a[2]
  }
  END {
    if (!n) { print "no memory samples"; exit }
    printf "%-22s %10s %10s\n", "sample", "rss_kib", "anon_kib"
    printf "%-22s %10d %10d\n", "start (t=" T[1] ")", R[1], A[1]
    w = 0
    for (i = 1; i <= n; i++) if (T[i] >= 3600 && !w) w = i
    if (!w) { printf "%-22s %10d %10d\n", "end (t=" T[n] ")", R[n], A[n]; exit }
    pr = 0; pa = 0
    for (i = w; i <= n; i++) { if (R[i] > pr) pr = R[i]; if (A[i] > pa) pa = A[i] }
    printf "%-22s %10d %10d\n", "warm (t=" T[w] ")", R[w], A[w]
    printf "%-22s %10d %10d\n", "peak after warm-up", pr, pa
    printf "%-22s %10d %10d\n", "end (t=" T[n] ")", R[n], A[n]
    printf "growth after warm-up: rss %+d KiB (%+.2f %%), anon %+d KiB (%+.2f %%)\n",
      R[n] - R[w], 100 * (R[n] - R[w]) / R[w], A[n] - A[w], 100 * (A[n] - A[w]) / A[w]
    # Under the sanitizers the freed-memory quarantine makes the figure breathe by a few
    # megabytes; a leak shows as steady growth well past that.
    if (A[n] - A[w] > A[w] / 20) print "verdict: memory grows after warm-up"
  }' "$out/soak.log" | tee "$out/memory"

if [ "$status" = 0 ] && [ "$reports" = 0 ] && ! grep -q 'grows after' "$out/memory"; then
  echo "verdict: PASS"
else
  echo "verdict: FAIL"
  exit 1
fi
