#!/bin/sh
# Builds the Qt for Windows the window is cross-built with: Debian 12's own
# qt6-base (6.4.2, the qtbase module: Core, Gui, Widgets, Test, the windows
# platform plug-in, the windowsvista style) with Debian's mingw-w64 g++ 12
# (posix threads), against the build machine's Qt tools (moc, rcc, uic).
# About an hour and a half on 2 cores. scripts/qt-windows/README.md says
# why each option and the patch are there.
# Usage: scripts/build-qt-windows.sh [PREFIX]
#   PREFIX defaults to ~/.cache/glimmerpress/qt6-mingw64, where the build
#   looks when GP_QT_WINDOWS_KIT is not set and no packed kit is at hand.
#   A prefix that already holds a kit is left as it is.
# Environment: WORKDIR (default ~/.cache/glimmerpress/qt-build), JOBS (2),
#   GP_QT_CONFIGURE_ONLY=1 stops after configuring.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
prefix=${1:-$HOME/.cache/glimmerpress/qt6-mingw64}
work=${WORKDIR:-$HOME/.cache/glimmerpress/qt-build}
jobs=${JOBS:-2}
if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "build-qt-windows: $prefix already holds a kit"
  exit 0
fi

"$here/install-deps.sh" --windows
mkdir -p "$work"
cd "$work"
src=qtbase-everywhere-src-6.4.2
if [ ! -d "$src" ]; then
  apt-get source --download-only -qq qt6-base=6.4.2+dfsg-10 >/dev/null 2>&1 ||
    apt-get source --download-only -qq qt6-base >/dev/null
  rm -rf "$src.tmp" && mkdir "$src.tmp"
  tar -C "$src.tmp" -xf qt6-base_6.4.2+dfsg.orig.tar.xz
  patch -d "$src.tmp/$src" -p1 < "$here/qt-windows/qt-mingw.patch"
  mv "$src.tmp/$src" "$src" && rmdir "$src.tmp"
fi
cmake -S "$src" -B build -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/qt-windows/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DQT_QMAKE_DEVICE_OPTIONS=CROSS_COMPILE=x86_64-w64-mingw32- \
  -DFEATURE_pkg_config=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_glib=OFF \
  -DFEATURE_fontconfig=OFF -DFEATURE_tabletevent=OFF -DFEATURE_testlib=ON -DFEATURE_freetype=ON \
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
  -DFEATURE_system_doubleconversion=OFF
[ "${GP_QT_CONFIGURE_ONLY:-}" != 1 ] || { echo "build-qt-windows: configured in $work/build"; exit 0; }
cmake --build build -j "$jobs"
cmake --install build
# The kit may move: its toolchain file finds the compilers' file beside itself.
cp "$here/qt-windows/mingw-w64-x86_64.cmake" "$prefix/lib/cmake/Qt6/"
sed -i "s#^set(__qt_initially_configured_toolchain_file \".*\")#set(__qt_initially_configured_toolchain_file \"\${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64.cmake\")#" \
  "$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
echo "build-qt-windows: Qt for Windows in $prefix"
