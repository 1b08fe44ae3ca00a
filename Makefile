# Thin wrapper over the CMake presets. `make run` builds and starts the
# program; `make test` builds everything and runs the whole test suite;
# `make package` makes build/release/glimmerpress_<version>_amd64.deb;
# `make windows` cross-builds the converter and the window for Windows into
# build/windows/Glimmerpress/ and makes the installer
# build/windows/Glimmerpress-<version>-setup.exe and a portable zip (the converter's libraries are built once per
# machine by scripts/build-windows-libs.sh; Qt for Windows is the packed kit
# in ../shared/windows, GP_QT_WINDOWS_KIT=<folder>, or else built once by
# scripts/build-qt-windows.sh).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all run build test debug install package windows clean deps deps-test

all: build

deps:
	scripts/install-deps.sh

deps-test:
	scripts/install-deps.sh --test

build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	build/release/app/glimmerpress

debug:
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	build/debug/app/glimmerpress

test:
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

install: build
	cmake --install build/release $(if $(PREFIX),--prefix $(PREFIX),)

package: build
	cmake --build --preset release --target package

QT_KIT_ARCHIVE = ../shared/windows/qt-6.4.2-mingw64.tar.xz

windows:
	scripts/build-windows-libs.sh
	$(if $(GP_QT_WINDOWS_KIT),,[ -e $(QT_KIT_ARCHIVE) ] || scripts/build-qt-windows.sh)
	cmake --preset windows $(if $(GP_QT_WINDOWS_KIT),-DGP_QT_WINDOWS_KIT=$(GP_QT_WINDOWS_KIT))
	cmake --build --preset windows -j $(JOBS)
	cmake --build --preset windows --target windows_package

clean:
	rm -rf build
