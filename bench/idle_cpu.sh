# Sourced by the bench scripts: the CPU a settled process takes over 10 s, as % of a core,
# read from /proc; "n/a" when the process is not there. Kills the process afterwards.
#   x sh -c 'echo $$ > "$0"; exec "$@"' "$out/pid" "$game" ... &
#   runner=$!; idle=$(idle_cpu "$out/pid"); wait "$runner" 2>/dev/null || true
idle_cpu() {
  local pid hz a b
  sleep 4
  pid=$(cat "$1" 2>/dev/null || true)
  if [ -z "$pid" ] || [ ! -r "/proc/$pid/stat" ]; then
    echo "n/a"
    return
  fi
  hz=$(getconf CLK_TCK)
  a=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  sleep 10
  b=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
  awk -v d=$((b - a)) -v hz="$hz" 'BEGIN { printf "%.1f", d / hz / 10 * 100 }'
  kill "$pid" 2>/dev/null || true
}
