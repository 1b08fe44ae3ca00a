# Qt 6 for Windows when cross-building the window: a kit made by
# scripts/build-qt-windows.sh (Debian's qt6-base built with mingw-w64).
# GP_QT_WINDOWS_KIT names its folder; left empty, the team's packed kit
# (../shared/windows, read-only in CI) is unpacked into the build folder,
# else the script's default prefix is used.
set(GP_QT_WINDOWS_KIT "" CACHE PATH "Qt 6 kit for Windows (the folder holding lib/cmake/Qt6)")
set(gp_kit_archive "${CMAKE_SOURCE_DIR}/../shared/windows/qt-6.4.2-mingw64.tar.xz")
set(gp_kit_cached "$ENV{HOME}/.cache/glimmerpress/qt6-mingw64")
if(GP_QT_WINDOWS_KIT)
  set(gp_kit "${GP_QT_WINDOWS_KIT}")
elseif(EXISTS "${gp_kit_archive}")
  set(gp_kit "${CMAKE_BINARY_DIR}/qt6-mingw64")
  if(NOT EXISTS "${gp_kit}/.unpacked" OR "${gp_kit_archive}" IS_NEWER_THAN "${gp_kit}/.unpacked")
    message(STATUS "Unpacking ${gp_kit_archive}")
    file(REMOVE_RECURSE "${gp_kit}")
    file(ARCHIVE_EXTRACT INPUT "${gp_kit_archive}" DESTINATION "${CMAKE_BINARY_DIR}")
    file(TOUCH "${gp_kit}/.unpacked")
  endif()
else()
  set(gp_kit "${gp_kit_cached}")
endif()
if(NOT EXISTS "${gp_kit}/lib/cmake/Qt6/Qt6Config.cmake")
  message(FATAL_ERROR "No Qt for Windows in ${gp_kit}: run scripts/build-qt-windows.sh "
    "(about an hour) or pass -DGP_QT_WINDOWS_KIT=<kit folder>")
endif()
set(GP_QT_KIT "${gp_kit}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${gp_kit}")
list(PREPEND CMAKE_PREFIX_PATH "${gp_kit}")
# moc, rcc, uic and lrelease are the build machine's (the same Qt version).
set(QT_HOST_PATH "/usr" CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/x86_64-linux-gnu/cmake" CACHE PATH "The build machine's Qt CMake files")
