#!/usr/bin/env bash
# Lists every C++ file of the tree that clang-format would change; fails if there is one.
#   tools/check-format.sh          check
#   tools/check-format.sh --fix    reformat in place
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench fuzz -name '*.cpp' -o -name '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
# One clang-format for all files (a start per file was most of the check's time); it names
# each line it would change as "FILE:LINE:COL: error: …".
if report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1 >/dev/null); then
  exit 0
fi
bad=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
[ -n "$bad" ] || { echo "$report"; exit 1; }
sed 's/^/not formatted: /' <<<"$bad"
exit 1
