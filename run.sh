#!/usr/bin/env bash
# Installs what the game needs, builds it (release) and starts it. Options go to the game:
#   ./run.sh --lang German
#   ./run.sh --web [PORT]     the browser build, served on http://127.0.0.1:PORT/ (8100)
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
  tools/web.sh build
  exec tools/web.sh serve "${2:-8100}"
fi
tools/install-deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release --target frying-station
exec build/release/frying-station "$@"
