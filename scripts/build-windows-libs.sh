#!/bin/sh
# Builds the converter's decoder libraries for 64-bit Windows (mingw-w64,
# static) from Debian's own source packages, in the versions this Debian
# ships, into a prefix outside the checkout:
#   ${GP_MINGW_PREFIX:-~/.cache/glimmerpress/mingw64}
# giflib, libpng, libjpeg-turbo (with TurboJPEG), libwebp (with demux) and
# libdeflate; zlib is Debian's libz-mingw-w64-dev. A library already built
# from the same source version is skipped, so a second run costs seconds.
# Needs scripts/install-deps.sh --windows (compilers, nasm, deb-src lines).
set -eu

PREFIX=${GP_MINGW_PREFIX:-$HOME/.cache/glimmerpress/mingw64}
JOBS=${JOBS:-2}
HOST=x86_64-w64-mingw32
TOOLCHAIN=$(cd "$(dirname "$0")/.." && pwd)/cmake/mingw-w64-x86_64.cmake
SRC=$PREFIX/src
mkdir -p "$PREFIX/lib" "$PREFIX/include" "$SRC"

export CC=$HOST-gcc-posix AR=$HOST-gcc-ar-posix RANLIB=$HOST-gcc-ranlib-posix
export CFLAGS="-O2 -g0"

# The version of a source package the system's own library comes from.
installed_version() {
  dpkg-query -W -f='${source:Version}' "$1"
}

# Fetches source package $1 at version $2 (patches applied) into $SRC,
# and prints its folder.
fetch() {
  dir=$SRC/$1-$2
  if [ ! -d "$dir" ]; then
    tmp=$SRC/.fetch-$1
    rm -rf "$tmp" && mkdir -p "$tmp"
    # Security updates replace a version in the archive; the newest source
    # of the same upstream release is then the closest there is.
    if ! (cd "$tmp" && apt-get source -qq --only-source "$1=$2" >&2 2>/dev/null); then
      upstream=$(echo "$2" | sed 's/^[0-9]*://; s/-[^-]*$//')
      got=""
      for other in $(apt-cache showsrc --only-source "$1" | sed -n 's/^Version: //p' |
                     grep -F -- "$upstream-" | sort -rVu); do
        echo "build-windows-libs: $1 $2 is gone from the archive, trying $other" >&2
        if (cd "$tmp" && apt-get source -qq --only-source "$1=$other" >&2); then
          got=$other
          break
        fi
      done
      [ -n "$got" ] || { echo "build-windows-libs: no source of $1 $upstream" >&2; exit 1; }
    fi
    found=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    mv "$found" "$dir"
    rm -rf "$tmp"
  fi
  echo "$dir"
}

# Runs "build_$1 SOURCE-FOLDER" unless the stamp says this version is built.
build() {
  name=$1 package=$2 binary=$3
  version=$(installed_version "$binary")
  stamp=$PREFIX/.built-$name
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$version" ]; then
    echo "build-windows-libs: $name $version already built"
    return
  fi
  start=$(date +%s)
  dir=$(fetch "$package" "$version")
  echo "build-windows-libs: building $name $version"
  "build_$name" "$dir"
  echo "$version" > "$stamp"
  echo "build-windows-libs: $name took $(( $(date +%s) - start )) s"
}

cmake_build() {
  src=$1; shift
  rm -rf "$src/build-mingw"
  cmake -S "$src" -B "$src/build-mingw" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
    -DGP_MINGW_PREFIX="$PREFIX" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_C_FLAGS="$CFLAGS" "$@" >/dev/null
  cmake --build "$src/build-mingw" -j "$JOBS" >/dev/null
  cmake --install "$src/build-mingw" >/dev/null
}

build_giflib() {
  (cd "$1" && for f in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
      $CC $CFLAGS -c "$f.c" -o "$f.o"
    done && rm -f libgif.a && $AR rcs libgif.a ./*.o)
  cp "$1/libgif.a" "$PREFIX/lib/"
  cp "$1/gif_lib.h" "$PREFIX/include/"
}

build_libpng() {
  cmake_build "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT=/usr/$HOST
}

build_libjpeg() {
  cmake_build "$1" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=ON -DWITH_JPEG8=OFF \
    -DCMAKE_ASM_NASM_COMPILER=nasm -DREQUIRE_SIMD=ON
}

build_libwebp() {
  cmake_build "$1" -DBUILD_SHARED_LIBS=OFF -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
    -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF \
    -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF \
    -DWEBP_BUILD_EXTRAS=OFF -DWEBP_BUILD_LIBWEBPMUX=OFF
}

build_libdeflate() {
  # For mingw its Makefile names the static library libdeflatestatic.lib.
  (cd "$1" && make -s -j "$JOBS" libdeflatestatic.lib CC="$CC" AR="$AR" CFLAGS="$CFLAGS")
  cp "$1/libdeflatestatic.lib" "$PREFIX/lib/libdeflate.a"
  cp "$1/libdeflate.h" "$PREFIX/include/"
  version=$(sed -n 's/^#define LIBDEFLATE_VERSION_STRING[^"]*"\(.*\)"/\1/p' "$1/libdeflate.h")
  cat > "$PREFIX/lib/pkgconfig/libdeflate.pc" <<PC
prefix=$PREFIX
Name: libdeflate
Description: Fast implementation of DEFLATE, zlib, and gzip
Version: $version
Libs: -L\${prefix}/lib -ldeflate
Cflags: -I\${prefix}/include
PC
}

mkdir -p "$PREFIX/lib/pkgconfig"
all_start=$(date +%s)
build giflib giflib libgif7
build libpng libpng1.6 libpng16-16
build libjpeg libjpeg-turbo libjpeg62-turbo
build libwebp libwebp libwebp7
build libdeflate libdeflate libdeflate0
echo "build-windows-libs: done in $(( $(date +%s) - all_start )) s, in $PREFIX"
