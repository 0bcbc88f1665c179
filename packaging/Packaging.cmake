# Installs Frying Station like a desktop program (binary, assets, menu entry, icons,
# AppStream data, manual page) and packs it as a .deb whose dependencies dpkg-shlibdeps
# reads from the libraries the binary really links.
#
#   cmake --install build/release --prefix /tmp/fs-root/usr
#   cpack --config build/release/CPackConfig.cmake -B build/release/package
set(FS_APP_ID org.fryingstation.FryingStation)
set(FS_HOMEPAGE "https://github.com/frying-station/frying-station"
    CACHE STRING "The project's home page, named in the AppStream data")
set(_pkg ${CMAKE_SOURCE_DIR}/packaging)
set(_out ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS frying-station RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET frying-station-window)
  install(TARGETS frying-station-window LIBRARY DESTINATION ${FS_INSTALL_MODULE_DIR})
endif()
install(DIRECTORY assets/ DESTINATION ${FS_INSTALL_ASSETS_DIR})
install(FILES ${_pkg}/${FS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${_pkg}/${FS_APP_ID}.metainfo.xml.in ${_out}/${FS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${_out}/${FS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# One icon for the window (an asset) and for the desktop's icon theme.
set(_icon ${CMAKE_SOURCE_DIR}/assets/Icons/frying-station.svg)
install(FILES ${_icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${FS_APP_ID}.svg)

# Bitmap icons for menus and docks that do not draw SVG, made from the one SVG.
if(TARGET fs_sdl)
  add_executable(fs_svg_to_png ${_pkg}/SvgToPng.cpp)
  target_compile_options(fs_svg_to_png PRIVATE ${FS_WARNINGS})
  target_include_directories(fs_svg_to_png PRIVATE src)
  target_link_libraries(fs_svg_to_png PRIVATE PkgConfig::SDL2)
  set(_pngs)
  foreach(size 32 48 64 128 256)
    set(_png ${_out}/icons/${size}x${size}/${FS_APP_ID}.png)
    add_custom_command(OUTPUT ${_png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_out}/icons/${size}x${size}
      COMMAND fs_svg_to_png ${_icon} ${size} ${_png}
      DEPENDS fs_svg_to_png ${_icon} VERBATIM)
    list(APPEND _pngs ${_png})
    install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(fs_icons ALL DEPENDS ${_pngs})
endif()

# The manual page is the --help text, so it can never tell of an option the game lacks.
find_program(FS_HELP2MAN help2man)
if(FS_HELP2MAN)
  set(_man ${_out}/frying-station.6)
  add_custom_command(OUTPUT ${_man}
    COMMAND ${FS_HELP2MAN} --no-info --section 6 --source "Frying Station"
            --name "a kitchen arcade game" --version-string ${PROJECT_VERSION} --include ${_pkg}/frying-station.h2m
            --output ${_man} $<TARGET_FILE:frying-station>
    DEPENDS frying-station ${_pkg}/frying-station.h2m VERBATIM)
  add_custom_target(fs_manpage ALL DEPENDS ${_man})
  install(FILES ${_man} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
else()
  message(STATUS "help2man not found: no manual page")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME frying-station)
set(CPACK_PACKAGE_VENDOR "The Frying Station developers")
set(CPACK_PACKAGE_CONTACT "The Frying Station developers <bugs@frying-station.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "kitchen arcade game: fry the food, serve the orders")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Drag food from the pantry into the pans, take it out cooked but not burnt and throw "
       "it onto the customers' plates before the rail of orders fills up. Classic, Relaxed "
       "and Adventure modes, local high score tables, many languages.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY frying-station)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${FS_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries come from dpkg-shlibdeps; the fonts are found through fontconfig at run time,
# so no library names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-wqy-microhei")
# Only what the game itself needs goes into the package, not the build tools.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/")
include(CPack)

# The installed tree passes the desktop's own validators.
add_test(NAME Install.DesktopFilesValidateAndAssetsAreFound
         COMMAND ${CMAKE_SOURCE_DIR}/tools/check-install.sh ${CMAKE_BINARY_DIR})
set_tests_properties(Install.DesktopFilesValidateAndAssetsAreFound PROPERTIES
                     SKIP_RETURN_CODE 77 TIMEOUT 120)
