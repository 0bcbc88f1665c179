#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing.
# Usage: tools/install-deps.sh [build|package|test|sounds]
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libsqlite3-dev libicu-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev libx11-dev
  fonts-dejavu-core fonts-wqy-microhei
)
if [ "${1:-build}" = package ]; then
  # The manual page, and the .deb (dpkg-shlibdeps in dpkg-dev and file derive its dependencies).
  packages+=(help2man dpkg-dev file)
fi
if [ "${1:-build}" = sounds ]; then
  # Only for remaking the committed sounds (tools/make-sounds.sh); the game needs neither.
  packages=(sox libsox-fmt-base espeak-ng)
fi
if [ "${1:-build}" = test ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth clang-format clang-tidy git)
  # The desktop files' validators, the real-window play test's X input, the manual page.
  packages+=(desktop-file-utils appstream xdotool help2man)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
