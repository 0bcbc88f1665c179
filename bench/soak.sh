#!/usr/bin/env bash
# The soak: 10 game hours (headless, fixed tick) of the built-in player taking turns with the
# monkey's storms, under AddressSanitizer and UndefinedBehaviorSanitizer. Reports the exit
# status, every sanitizer report, the player's turns that got nowhere, and the memory in use
# from the samples the run writes every ten game minutes, judged after the first hour.
# A release build runs it too (bench/soak.sh build/release 604800: a game week in minutes).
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

# Under AddressSanitizer the anonymous pages hold its quarantine of freed blocks (256 MB,
# full late in the first hour) and drop whenever its allocator hands free pages back on a
# wall-clock timer, so they swing by a hundred MB from run to run; the live heap is the
# allocator's own count and the same in every run of a seed. Growth is judged from the
# middle sample of the hour after the warm-up to that of the last hour: on the live heap
# (64 KiB) and, loosely, on the anonymous pages (a twentieth, a quarter under the sanitizer).
anon_share=20
grep -qs '^FS_SANITIZE:STRING=.*address' "$build/CMakeCache.txt" && anon_share=4

# Samples: "soak: t=600 rss_kib=... anon_kib=... heap_kib=... games=... plates=..."
awk -v share="$anon_share" '
  function median(arr, from, to,   k, i, j, v, tmp) {
    k = 0
    for (i = from; i <= to; i++) v[++k] = arr[i]
    for (i = 2; i <= k; i++)
      for (j = i; j > 1 && v[j - 1] > v[j]; j--) { tmp = v[j]; v[j] = v[j - 1]; v[j - 1] = tmp }
    return v[int((k + 1) / 2)]
  }
  /^soak: t=[0-9]+ rss_kib=/ {
    split($2, t, "="); split($3, r, "="); split($4, a, "="); split($5, h, "=")
    n++; T[n] = t[2]; R[n] = r[2]; A[n] = a[2]; H[n] = h[2]
  }
  END {
    if (!n) { print "no memory samples"; exit }
    printf "%-26s %10s %10s %10s\n", "sample", "rss_kib", "anon_kib", "heap_kib"
    printf "%-26s %10d %10d %10d\n", "start (t=" T[1] ")", R[1], A[1], H[1]
    w = 0; we = 0; l = 0
    for (i = 1; i <= n; i++) {
      if (T[i] >= 3600 && !w) w = i
      if (T[i] <= 7200) we = i
      if (T[i] >= T[n] - 3600 && !l) l = i
    }
    if (!w || l <= we) { printf "%-26s %10d %10d %10d\n", "end (t=" T[n] ")", R[n], A[n], H[n]; exit }
    pr = 0; pa = 0; ph = 0
    for (i = w; i <= n; i++) {
      if (R[i] > pr) pr = R[i]; if (A[i] > pa) pa = A[i]; if (H[i] > ph) ph = H[i]
    }
    wa = median(A, w, we); wh = median(H, w, we); wr = median(R, w, we)
    la = median(A, l, n); lh = median(H, l, n); lr = median(R, l, n)
    printf "%-26s %10d %10d %10d\n", "peak after warm-up", pr, pa, ph
    printf "%-26s %10d %10d %10d\n", "middle, t=" T[w] "-" T[we], wr, wa, wh
    printf "%-26s %10d %10d %10d\n", "middle, t=" T[l] "-" T[n], lr, la, lh
    printf "%-26s %10d %10d %10d\n", "end (t=" T[n] ")", R[n], A[n], H[n]
    printf "growth after warm-up: heap %+d KiB, anon %+d KiB (%+.2f %%)\n",
      lh - wh, la - wa, 100 * (la - wa) / wa
    if (lh - wh > 64 || la - wa > wa / share) print "verdict: memory grows after warm-up"
  }' "$out/soak.log" | tee "$out/memory"

if [ "$status" = 0 ] && [ "$reports" = 0 ] && ! grep -q 'grows after' "$out/memory"; then
  echo "verdict: PASS"
else
  echo "verdict: FAIL"
  exit 1
fi
