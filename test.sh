#!/usr/bin/env bash
# Installs what the tests need, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs the whole suite. The last line is ctest's summary.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test
cmake --preset asan >/dev/null
cmake --build --preset asan
export SDL_AUDIODRIVER=dummy
ctest --preset asan -j "$(nproc)"
