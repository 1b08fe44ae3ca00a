# What makes the installed program part of the desktop: the gif2swf command,
# the menu entry, AppStream data, the themed icon, manual pages and the
# package's documentation. Everything is made in the build tree first
# (build/<preset>/packaging/) so the validators can check it before install.
set(GP_PKG_OUT "${CMAKE_BINARY_DIR}/packaging")
set(GP_PKG_SRC "${CMAKE_SOURCE_DIR}/packaging")

target_include_directories(glimmerpress PRIVATE "${CMAKE_BINARY_DIR}/generated")

# The converter is a command users can script, like the program itself.
install(CODE "
  execute_process(COMMAND \${CMAKE_COMMAND} -E create_symlink
    ../${GP_INSTALL_APP_DIR}/gif2swf
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/gif2swf\")")

configure_file("${GP_PKG_SRC}/glimmerpress.desktop.in" "${GP_PKG_OUT}/${GP_APP_ID}.desktop" @ONLY)
configure_file("${GP_PKG_SRC}/glimmerpress.metainfo.xml.in" "${GP_PKG_OUT}/${GP_APP_ID}.metainfo.xml" @ONLY)
configure_file("${GP_PKG_SRC}/changelog.in" "${GP_PKG_OUT}/changelog" @ONLY)
install(FILES "${GP_PKG_OUT}/${GP_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${GP_PKG_OUT}/${GP_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

foreach(size 16 22 24 32 48 64 128 256)
  install(FILES "${CMAKE_SOURCE_DIR}/assets/icons/app/app-${size}.png"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
    RENAME "${GP_APP_ID}.png")
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/assets/tools/app-icon.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
  RENAME "${GP_APP_ID}.svg")

# Manual pages carry the project's version in their title line; gzip -n
# leaves out the time stamp so the package is the same on every build.
set(GP_GZIPPED)
foreach(page "${CMAKE_SOURCE_DIR}/shell/glimmerpress.1" "${CMAKE_SOURCE_DIR}/gif2swf/gif2swf.1")
  get_filename_component(name "${page}" NAME)
  add_custom_command(
    OUTPUT "${GP_PKG_OUT}/${name}.gz"
    COMMAND ${CMAKE_COMMAND} -DIN=${page} -DOUT=${GP_PKG_OUT}/${name} -DVERSION=${PROJECT_VERSION} -DDATE=${GP_RELEASE_DATE}
      -P "${CMAKE_SOURCE_DIR}/cmake/StampManPage.cmake"
    COMMAND gzip -9nf "${GP_PKG_OUT}/${name}"
    DEPENDS "${page}" "${CMAKE_SOURCE_DIR}/cmake/StampManPage.cmake")
  list(APPEND GP_GZIPPED "${GP_PKG_OUT}/${name}.gz")
  install(FILES "${GP_PKG_OUT}/${name}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endforeach()
add_custom_command(
  OUTPUT "${GP_PKG_OUT}/changelog.gz"
  COMMAND gzip -9nkf "${GP_PKG_OUT}/changelog"
  DEPENDS "${GP_PKG_SRC}/changelog.in")
list(APPEND GP_GZIPPED "${GP_PKG_OUT}/changelog.gz")
add_custom_target(gp_desktop_files ALL DEPENDS ${GP_GZIPPED})

install(FILES "${GP_PKG_SRC}/copyright" "${GP_PKG_OUT}/changelog.gz"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/glimmerpress")
