#!/usr/bin/env bash
# Checks the .deb as a player would get it, on a clean Debian 12 (run it inside
# ../shared/tools/fresh-debian): builds the package, takes away every package the build
# brought in, installs the .deb with apt-get (so its dependencies alone must make the game
# run), then runs the menu entry's command with --version and a short headless game.
# Usage: [JOBS=N] tools/check-deb.sh [PACKAGE.deb]   With a .deb, only installs and checks it.
# Needs root (or sudo). Prints the installed size. Run it first in the chroot: what an earlier
# command installed there stays, and could hide a dependency the package forgot.
#   ../shared/tools/fresh-debian env JOBS=3 tools/check-deb.sh
set -euo pipefail
cd "$(dirname "$0")/.."
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
fail() { echo "FAIL: $*"; exit 1; }

deb=${1:-}
if [ -z "$deb" ]; then
  before=$(mktemp)
  dpkg-query -W -f='${Package}\n' | sort >"$before"
  tools/install-deps.sh package
  cmake --preset release >/dev/null
  cmake --build --preset release -j "${JOBS:-$(nproc)}"
  rm -rf build/release/package
  cpack --config build/release/CPackConfig.cmake -B build/release/package >/dev/null
  deb=$(ls build/release/package/frying-station_*.deb)
  # What the build installed must not hide a dependency the package forgot.
  brought=$(dpkg-query -W -f='${Package}\n' | sort | comm -13 "$before" -)
  echo "Taking away the $(wc -w <<<"$brought") packages the build brought"
  if [ -n "$brought" ]; then
    # shellcheck disable=SC2086
    "${sudo_cmd[@]}" apt-get purge -y -qq $brought >/dev/null
    "${sudo_cmd[@]}" apt-get autoremove -y -qq --purge >/dev/null
  fi
  rm -f "$before"
fi
deb=$(readlink -f "$deb")

echo "Package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$deb" >/dev/null ||
  fail "apt-get install $deb"

desktop=/usr/share/applications/org.fryingstation.FryingStation.desktop
[ -f "$desktop" ] || fail "no menu entry at $desktop"
cmd=$(sed -n 's/^Exec=//p' "$desktop")
command -v "$cmd" >/dev/null || fail "the menu entry's command '$cmd' is not on PATH"
if ldd "$(command -v "$cmd")" | grep 'not found'; then fail "a library is missing"; fi
"$cmd" --version | grep -q '^frying-station ' || fail "$cmd --version"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A player would start it from the menu, far from the source tree.
(cd / && "$cmd" --headless --mode classic --autoplay --frames 1800 --seed 7 \
  --data-dir "$data" --log "$data/run.log" >/dev/null 2>&1) || fail "a short headless game"
(cd / && "$cmd" --version) | grep -qx 'assets: /usr/share/frying-station/assets' ||
  fail "the installed game does not take the installed assets"
[ -s "$data/store.db" ] || fail "the game kept nothing in its store"

echo "Installed-Size: $(dpkg-query -W -f='${Installed-Size}' frying-station) KiB"
echo "package OK"
