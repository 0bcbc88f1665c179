#!/usr/bin/env bash
# Installs what the game needs, builds it (release) and starts it. Options go to the game:
#   ./run.sh --lang German
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release --target frying-station
exec build/release/frying-station "$@"
