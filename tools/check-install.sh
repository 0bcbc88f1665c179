#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks it as a desktop would see it: the menu
# entry and the AppStream data pass their validators, the icons and the manual page are
# there, and the installed binary finds its installed assets (not the source tree's).
# Usage: tools/check-install.sh BUILD_DIR      Exit 77 (skipped) when a validator is missing.
set -euo pipefail
build=$(cd "$1" && pwd)
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
root=$(mktemp -d /tmp/fs-install.XXXXXX)
trap 'rm -rf "$root"' EXIT
cmake --install "$build" --prefix "$root/usr" >/dev/null

id=org.fryingstation.FryingStation
share=$root/usr/share
fail() { echo "FAIL: $*"; exit 1; }
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli validate"
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
if [ -x "$build/fs_svg_to_png" ]; then
  for size in 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$png" ] || fail "no ${size}px icon"
    # The PNG header holds the width and height as big-endian words at bytes 16..23.
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "${size}px icon is $dims"
  done
fi
if command -v help2man >/dev/null; then
  man=$share/man/man6/frying-station.6
  [ -f "$man" ] || fail "no manual page"
  grep -qF -- '\-\-fullscreen' "$man" || fail "the manual page does not list the options"
fi

# The menu entry's command from the installed tree: it takes the installed assets, not the
# source tree's, and plays a short game with them.
game=$root/usr/bin/$(sed -n 's/^Exec=//p' "$share/applications/$id.desktop")
version=$(env -u FS_ASSETS "$game" --version)
grep -q '^frying-station ' <<<"$version" || fail "--version"
grep -qx "assets: $share/frying-station/assets" <<<"$version" ||
  fail "the installed game does not take the installed assets: $version"
data=$(mktemp -d /tmp/fs-install-data.XXXXXX)
trap 'rm -rf "$root" "$data"' EXIT
log=$data/run.log
env -u FS_ASSETS "$game" --headless --mode classic --frames 120 --seed 3 \
  --data-dir "$data" --log "$log" >/dev/null 2>&1 || fail "a short headless game"
if grep -q 'Cannot\|not found' "$log"; then
  cat "$log"
  fail "the installed game missed an asset"
fi
# The installed binary finds its installed window module: with a video driver that cannot
# exist, the window itself is what fails, not the loading of the backend.
no_window=$(env -u FS_ASSETS SDL_VIDEODRIVER=no-such-driver "$game" --frames 1 \
  --data-dir "$data" 2>&1 >/dev/null || true)
grep -q 'cannot open a window' <<<"$no_window" ||
  fail "the installed game does not load its window module: $no_window"
echo "installed tree OK"
