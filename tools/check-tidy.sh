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
# The libraries' precompiled headers are GCC's, which clang cannot read: clang-tidy gets the
# build's compile commands with each forced header copied where no precompiled form lies
# beside it, so it parses the same headers itself.
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
python3 - "$build/compile_commands.json" "$db" <<'EOF'
import json, os, re, shutil, sys
source, db = sys.argv[1:]
copies = {}
def copy(match):
    header = match.group(1)
    if header not in copies:
        copies[header] = os.path.join(db, str(len(copies)), "cmake_pch.hxx")
        os.makedirs(os.path.dirname(copies[header]))
        shutil.copy(header, copies[header])
    return "-include " + copies[header]
entries = json.load(open(source))
for entry in entries:
    entry["command"] = re.sub(r"-include (\S*/cmake_pch\.hxx)", copy, entry["command"])
    entry["command"] = entry["command"].replace(" -Winvalid-pch", "")
json.dump(entries, open(os.path.join(db, "compile_commands.json"), "w"), indent=1)
EOF
# The build's flags are GCC's (a release build's link-time optimisation among them);
# clang-tidy is told not to mind the ones it does not know.
run-clang-tidy -p "$db" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option \
  -extra-arg=-Wno-ignored-optimization-argument \
  "${files[@]/#/$PWD/}" >"$build/clang-tidy.log" 2>&1 || {
  grep -E "(warning|error): " "$build/clang-tidy.log" | sort -u
  exit 1
}
