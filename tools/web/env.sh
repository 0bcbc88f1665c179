# Sourced by the web build scripts: where the toolchain, the library cache and the outputs live.
export NODE_PATH=/usr/share/nodejs # Debian's emscripten needs node-acorn from there
export JOBS=${JOBS:-4}
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
export ROOT
export WEB_CACHE=${WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/frying-station-web}
export NODE_CACHE=$WEB_CACHE/node # the browser test driver, kept out of the tree
# The libraries' source packages, in build order.
export WEB_SOURCES="libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype harfbuzz libogg libvorbis sqlite3 icu"
