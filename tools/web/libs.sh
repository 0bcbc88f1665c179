#!/usr/bin/env bash
# The game's libraries for Emscripten, built from Debian's own source packages into a cache
# outside the tree, keyed by the toolchain, the source versions and this recipe. Prints the
# prefix (--prefix: only says where it is). Each library is stamped when done, so a broken
# run resumes where it stopped; "done" beside the prefix says all are there. ICU's native
# build stays too: tools/web/make-icu-dat.sh cuts the game's ICU data with its tools.
set -euo pipefail
. "$(dirname "$0")/env.sh"
HERE=$ROOT/tools/web

# Newest first; the security suite's index can name a version its pool lacks, so fall back.
versions() { apt-cache showsrc --only-source "$1" | sed -n 's/^Version: //p' | sort -u |
  while read -r v; do echo "$v"; done | sort -r -V; }

key_input() {
  emcc --version 2>/dev/null | head -1
  for p in $WEB_SOURCES; do echo "$p $(versions "$p" | tr '\n' ' ')"; done
  cat "$HERE/libs.sh"
}
KEY=$(key_input | sha1sum | cut -c1-12)
LIBS=$WEB_CACHE/libs-$KEY
if [ "${1:-}" = --prefix ]; then echo "$LIBS/prefix"; exit 0; fi
SRC=$LIBS/src BLD=$LIBS/build PREFIX=$LIBS/prefix
mkdir -p "$SRC" "$BLD" "$PREFIX/lib/pkgconfig" "$PREFIX/include"
export PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig EM_PKG_CONFIG_PATH=$PREFIX/lib/pkgconfig
export PKG_CONFIG_PATH=$PREFIX/lib/pkgconfig

fetch() {
  local p=$1 dl
  [ -f "$SRC/$p/.fetched" ] && return 0
  dl=$(mktemp -d "$SRC/dl.XXXX") && chmod 777 "$dl"
  for v in $(versions "$p"); do
    if (cd "$dl" && apt-get source --download-only "$p=$v" >/dev/null 2>&1); then
      rm -rf "${SRC:?}/$p"
      dpkg-source --no-check -x "$dl"/*.dsc "$SRC/$p" >/dev/null
      echo "$v" >"$SRC/$p/.fetched"
      rm -rf "$dl" "$SRC"/*.tar.* # dpkg-source leaves the tarballs beside the tree
      return 0
    fi
    rm -f "$dl"/*
  done
  echo "web: no source of $p could be fetched (deb-src lines? network?)" >&2
  return 1
}

CM=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_INSTALL_PREFIX=$PREFIX" "-DCMAKE_PREFIX_PATH=$PREFIX"
  "-DCMAKE_FIND_ROOT_PATH=$PREFIX" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF)
cmake_build() { # name srcdir args...
  local name=$1 src=$2
  shift 2
  rm -rf "${BLD:?}/$name" && mkdir -p "$BLD/$name" && cd "$BLD/$name"
  emcmake cmake "$src" "${CM[@]}" "$@"
  cmake --build . -j "$JOBS"
  cmake --install .
}

sdl2() {
  # No threads: the page runs the game on the browser's main thread.
  cmake_build sdl2 "$SRC/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}
sdl2_image() {
  # stb_image for PNG, nanosvg for SVG, miniz for IMG_SavePNG: no other library.
  cmake_build sdl2_image "$SRC/libsdl2-image" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF
}
freetype() {
  cmake_build freetype "$SRC/freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
harfbuzz() {
  cmake_build harfbuzz "$SRC/harfbuzz" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
}
sdl2_ttf() {
  cmake_build sdl2_ttf "$SRC/libsdl2-ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON
}
ogg() {
  # check_type_size reads sizes out of the linked binary, which emcc makes a .js without the
  # marker strings: give wasm32's sizes.
  cmake_build ogg "$SRC/libogg" -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF -DINT16_SIZE=2 -DUINT16_SIZE=2 \
    -DU_INT16_SIZE=2 -DINT32_SIZE=4 -DUINT32_SIZE=4 -DU_INT32_SIZE=4 -DINT64_SIZE=8 -DSHORT_SIZE=2 \
    -DINT_SIZE=4 -DLONG_SIZE=4 -DLONG_LONG_SIZE=8
}
vorbis() {
  cmake_build vorbis "$SRC/libvorbis"
}
sdl2_mixer() {
  # The vorbisfile option defaults to dlopen whatever DEPS_SHARED says.
  cmake_build sdl2_mixer "$SRC/libsdl2-mixer" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF
}
sqlite() {
  # Debian ships SQLite's tree, not the amalgamation: make sqlite3.c natively (tclsh), then
  # compile that one file.
  rm -rf "$BLD/sqlite" && mkdir -p "$BLD/sqlite/native" && cd "$BLD/sqlite/native"
  "$SRC/sqlite3/configure" --disable-tcl >/dev/null
  make -j "$JOBS" sqlite3.c sqlite3.h
  cd "$BLD/sqlite"
  emcc -O2 -c native/sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
    -DSQLITE_DQS=0 -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_DEPRECATED
  rm -f "$PREFIX/lib/libsqlite3.a" && emar rcs "$PREFIX/lib/libsqlite3.a" sqlite3.o
  cp native/sqlite3.h "$SRC/sqlite3/src/sqlite3ext.h" "$PREFIX/include/"
  cat >"$PREFIX/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$PREFIX
Name: SQLite
Description: SQL database engine (wasm)
Version: $(cat "$SRC/sqlite3/.fetched")
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
PC
}
icu() {
  # ICU cross-builds only beside a native build of itself (icupkg, genrb...). Its configure
  # knows no *-emscripten host: say linux. Data as an archive file loaded at run time.
  local s=$SRC/icu/source
  rm -rf "$BLD/icu-host" "$BLD/icu-wasm" && mkdir -p "$BLD/icu-host" "$BLD/icu-wasm"
  (cd "$BLD/icu-host" && "$s/configure" --disable-tests --disable-samples --disable-extras \
    --disable-icuio --disable-layoutex && make -j "$JOBS")
  cd "$BLD/icu-wasm"
  CXXFLAGS="-O2 -std=c++17" CFLAGS="-O2" emconfigure "$s/configure" --host=wasm32-unknown-linux \
    --with-cross-build="$BLD/icu-host" --prefix="$PREFIX" --enable-static --disable-shared \
    --disable-tools --disable-tests --disable-samples --disable-extras --disable-icuio \
    --disable-layoutex --disable-dyload --with-data-packaging=archive
  emmake make -j "$JOBS"
  emmake make install
}

for p in $WEB_SOURCES; do fetch "$p"; done
for step in sdl2 sdl2_image freetype harfbuzz sdl2_ttf ogg vorbis sdl2_mixer sqlite icu; do
  [ -f "$BLD/$step.done" ] && continue
  start=$(date +%s)
  mkdir -p "$BLD"
  if ! ("$step") >"$BLD/$step.log" 2>&1; then
    echo "web: $step failed after $(($(date +%s) - start)) s; see $BLD/$step.log" >&2
    tail -20 "$BLD/$step.log" >&2
    exit 1
  fi
  touch "$BLD/$step.done"
  echo "web: $step built in $(($(date +%s) - start)) s" >&2
done
touch "$LIBS/done"
echo "$PREFIX"
