# Thin wrapper over the CMake presets. `make run` builds and starts the
# program; `make test` builds everything and runs the whole test suite;
# `make package` makes build/release/glimmerpress_<version>_amd64.deb;
# `make windows` cross-builds build/windows/gif2swf.exe (its libraries are
# built once per machine by scripts/build-windows-libs.sh).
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

windows:
	scripts/build-windows-libs.sh
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)

clean:
	rm -rf build
