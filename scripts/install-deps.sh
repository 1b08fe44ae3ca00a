#!/bin/sh
# Installs the Debian packages Glimmerpress needs, only those that are missing.
# Safe to run again. Usage: scripts/install-deps.sh [--test] [--windows]
#   (no option)  what building and running the program needs (lupdate and
#                lrelease for its translations, Qt's own translations)
#   --test       also what the whole test suite needs (Xvfb, xdotool, D-Bus,
#                AT-SPI, gdbus and pyatspi for the end-to-end tests, GNU
#                parallel for the README's examples, ImageMagick and Qt's
#                GTK theme for the screenshots,
#                ffmpeg, Pillow, apngdis, djpeg, Chromium and Node.js for
#                the player checks, clang
#                for the fuzz targets), twm for the demo video script, and
#                what making and checking the package needs (dpkg-dev for
#                its dependencies, lintian, the desktop entry, AppStream
#                and manual page validators), and the Chinese and Japanese
#                fonts the window is measured and shown with in those
#                languages
#   --windows    also what cross-building the Windows converter and trying
#                it needs: mingw-w64's -posix compilers, nasm (libjpeg-turbo's
#                SIMD code), mingw zlib, Wine, dpkg-dev, GoogleTest's source,
#                NSIS (the Windows installer);
#                and deb-src lines, so that scripts/build-windows-libs.sh can
#                fetch Debian's sources of the libraries
set -eu

BUILD_PKGS="g++ make cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgif-dev libpng-dev libjpeg62-turbo-dev libturbojpeg0-dev libdeflate-dev libwebp-dev zlib1g-dev
  libgtest-dev libbenchmark-dev fonts-crosextra-carlito qt6-l10n-tools qt6-translations-l10n"
TEST_PKGS="xvfb xauth x11-utils xdotool dbus-daemon at-spi2-core libglib2.0-bin python3-pyatspi twm
  parallel imagemagick qt6-gtk-platformtheme ffmpeg python3 python3-pil apngdis webp libjpeg-turbo-progs chromium nodejs npm clang libclang-rt-14-dev
  dpkg-dev fakeroot file lintian desktop-file-utils appstream mandoc groff-base fonts-noto-cjk"
WINDOWS_PKGS="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
  libz-mingw-w64-dev nasm wine wine64 dpkg-dev googletest python3 nsis"

pkgs=$BUILD_PKGS
windows=""
for arg in "$@"; do
  case "$arg" in
    --test) pkgs="$pkgs $TEST_PKGS" ;;
    --windows) pkgs="$pkgs $WINDOWS_PKGS"; windows=1 ;;
    *) echo "usage: $0 [--test] [--windows]" >&2; exit 2 ;;
  esac
done

if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  SUDO="none"
fi

# Source packages: the same archive as the binary ones, as deb-src.
src_list=/etc/apt/sources.list.d/glimmerpress-deb-src.sources
if [ -n "$windows" ] && ! grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/ &&
   [ -f /etc/apt/sources.list.d/debian.sources ]; then
  [ "$SUDO" != none ] || { echo "install-deps: need root (or sudo) to add deb-src lines" >&2; exit 1; }
  echo "install-deps: adding $src_list"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | $SUDO tee "$src_list" >/dev/null
  $SUDO apt-get update -qq
fi

missing=""
for p in $pkgs; do
  # Node.js may come from elsewhere with npm bundled (and conflicting with
  # Debian's npm package): a working command is enough.
  case "$p" in
    nodejs) command -v node >/dev/null 2>&1 && continue ;;
    npm) command -v npm >/dev/null 2>&1 && continue ;;
  esac
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $p" ;;
  esac
done

if [ -z "$missing" ]; then
  echo "install-deps: all packages present"
  exit 0
fi

if [ "$SUDO" = none ]; then
  echo "install-deps: need root (or sudo) to install:$missing" >&2
  exit 1
fi

echo "install-deps: installing$missing"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
# shellcheck disable=SC2086
$SUDO apt-get install -y -qq --no-install-recommends $missing
