# The browser build (tools/web.sh build): the same game files as the desktop, compiled with
# Emscripten against the libraries tools/web/libs.sh builds into FS_WEB_PREFIX. What differs
# is at the platform edge only: the frame loop is the browser's (src/app/web), fonts are the
# bundled files and the store lives in IndexedDB (src/engine/web), and the window backend is
# linked in rather than opened as a module.
set(FS_WEB_PREFIX "" CACHE PATH "The web libraries' prefix (tools/web/libs.sh --prefix)")
if(NOT FS_WEB_PREFIX)
  message(FATAL_ERROR "Set FS_WEB_PREFIX to the prefix tools/web/libs.sh built")
endif()
set(_p ${FS_WEB_PREFIX})
set(_web ${CMAKE_SOURCE_DIR}/packaging/web)

# Coroutines need tail calls (Chrome 112+, Firefox 121+, Safari 18.2+).
add_compile_options(-fexceptions -fcoroutines-ts -mtail-call "SHELL:-isystem ${_web}/compat"
                    "SHELL:-include ${_web}/compat/web-compat.h")
add_link_options(-fexceptions -mtail-call)
# The toolchain's own warnings differ from the desktop compilers': shown, not fatal.
list(REMOVE_ITEM FS_WARNINGS -Werror)
list(APPEND FS_WARNINGS -Wno-deprecated-experimental-coroutine)

set(_inc ${_p}/include ${_p}/include/SDL2 ${_p}/include/freetype2 ${_p}/include/harfbuzz)
set(_defs FS_SOURCE_ASSETS="/assets" FS_INSTALLED_ASSETS="/assets" FS_VERSION="${PROJECT_VERSION}"
          FS_PRODUCT_NAME="Frying Station" FS_PRODUCT_FOLDER="${PROJECT_NAME}" FS_HAVE_SDL=1)

file(GLOB _engine_src CONFIGURE_DEPENDS src/engine/*.cpp src/engine/headless/*.cpp)
fs_sources(_sdl_src src/engine/sdl)
list(FILTER _sdl_src EXCLUDE REGEX ".*/FontLibraryFontconfig\\.cpp$")
fs_sources(_engine_web_src src/engine/web)
add_library(fs_engine STATIC ${_engine_src} ${_sdl_src} ${_engine_web_src})
target_include_directories(fs_engine PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_include_directories(fs_engine SYSTEM PUBLIC ${_inc})
target_compile_definitions(fs_engine PUBLIC ${_defs})
target_compile_options(fs_engine PRIVATE ${FS_WARNINGS})

fs_sources(_game_src src/play src/game src/kitchen src/orders src/adventure src/scores src/audio
           src/helpchef src/tutorial src/localization src/social src/ads src/scenes)
add_library(fs_game STATIC ${_game_src})
target_compile_options(fs_game PRIVATE ${FS_WARNINGS})
target_link_libraries(fs_game PUBLIC fs_engine)

fs_sources(_app_src src/app src/autoplay)
list(FILTER _app_src EXCLUDE REGEX ".*/(main|WindowApp|WindowModule)\\.cpp$")
list(FILTER _app_src EXCLUDE REGEX ".*/app/web/.*")
fs_sources(_app_web_src src/app/web)
add_library(fs_app STATIC ${_app_src} ${_app_web_src})
target_compile_options(fs_app PRIVATE ${FS_WARNINGS})
target_link_libraries(fs_app PUBLIC fs_game)

add_executable(frying-station src/app/main.cpp)
set_target_properties(frying-station PROPERTIES SUFFIX ".js")
target_compile_options(frying-station PRIVATE ${FS_WARNINGS})
# -lSDL2_mixer would become a port download (-sUSE_SDL_MIXER): name the files.
target_link_libraries(frying-station PRIVATE fs_app
  ${_p}/lib/libSDL2_ttf.a ${_p}/lib/libharfbuzz.a ${_p}/lib/libfreetype.a ${_p}/lib/libSDL2_image.a
  ${_p}/lib/libSDL2_mixer.a ${_p}/lib/libvorbisfile.a ${_p}/lib/libvorbis.a ${_p}/lib/libogg.a
  ${_p}/lib/libSDL2.a ${_p}/lib/libsqlite3.a ${_p}/lib/libicui18n.a ${_p}/lib/libicuuc.a
  ${_p}/lib/libicudata.a)
target_link_options(frying-station PRIVATE -lidbfs.js "SHELL:--pre-js ${_web}/pre.js"
  "SHELL:--js-library ${_web}/library.js"
  "SHELL:-sEXPORTED_RUNTIME_METHODS=callMain,FS,ENV"
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16MB -sEXIT_RUNTIME=1
  -sFORCE_FILESYSTEM=1 -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2)
set_property(TARGET frying-station APPEND PROPERTY LINK_DEPENDS ${_web}/pre.js ${_web}/library.js)
