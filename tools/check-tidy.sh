#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy at the root) over every source file under src/ with the
# build's compile commands; fails on the first finding.
#   [JOBS=N] tools/check-tidy.sh BUILD_DIR
# JOBS is how many clang-tidy processes run at once (default: half the cores, so a
# machine shared with a build or a test run keeps room).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:?usage: tools/check-tidy.sh BUILD_DIR}"
# About eight CPU-minutes: on a small machine it would double the test command's time, so
# there it runs only when asked (FS_TIDY=1). Exit 77 is ctest's "skipped".
if [ "$(nproc)" -lt 4 ] && [ "${FS_TIDY:-}" != 1 ]; then
  echo "clang-tidy skipped on $(nproc) cores; FS_TIDY=1 tools/check-tidy.sh $build runs it"
  exit 77
fi
jobs=${JOBS:-$(( ($(nproc) + 1) / 2 ))}
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "check-tidy: JOBS must be a whole number >= 1, not '$jobs'" >&2; exit 2; }
mapfile -t files < <(git ls-files 'src/*.cpp' 2>/dev/null || find src -name '*.cpp')
# The build's flags are GCC's (a release build's link-time optimisation among them);
# clang-tidy is told not to mind the ones it does not know.
run-clang-tidy -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option \
  -extra-arg=-Wno-ignored-optimization-argument \
  "${files[@]/#/$PWD/}" >"$build/clang-tidy.log" 2>&1 || {
  grep -E "(warning|error): " "$build/clang-tidy.log" | sort -u
  exit 1
}
