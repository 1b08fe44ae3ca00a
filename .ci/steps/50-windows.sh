#!/bin/sh
# The Windows converter: cross-builds gif2swf.exe and its tests (its
# libraries once per machine, kept in ~/.cache/glimmerpress/mingw64),
# checks that it needs no DLL Windows lacks, runs its tests under Wine and
# compares its movies with the Linux converter's over ../shared/testdata.
# Prints the time of each part.
set -eu
cd "$(dirname "$0")/../.."
lap() { echo "--- $1: $(( $(date +%s) - t )) s"; t=$(date +%s); }
t=$(date +%s)

scripts/install-deps.sh --windows
lap "install-deps --windows"
scripts/build-windows-libs.sh
lap "libraries"
make windows
lap "make windows"

dlls=$(x86_64-w64-mingw32-objdump -p build/windows/gif2swf.exe | sed -n 's/.*DLL Name: //p' | tr 'A-Z' 'a-z' | sort)
echo "gif2swf.exe needs: $(echo $dlls)"
for dll in $dlls; do
  case "$dll" in
    kernel32.dll|advapi32.dll|shell32.dll|msvcrt.dll|user32.dll) ;;
    *) echo "gif2swf.exe needs $dll, which Windows does not have"; exit 1 ;;
  esac
done

eval "$(scripts/wine-prefix.sh)"
# A persistent server: each program under wine then starts faster.
wineserver -p </dev/null >/dev/null 2>&1 || true  # one may be running already
trap 'wineserver -k 2>/dev/null || true' EXIT
# Wine's own services start with the first program and live as long as
# the server: started here, they hold no test's output pipe open (ctest
# would wait for its end until the listing times out).
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
lap "wine prefix"
# A program under Wine now and then dies at its start on a loaded machine
# (no output at all); such a test gets one more try. A wrong result fails
# both times.
ctest --preset windows -j2 --repeat until-pass:2
lap "tests under wine"

# The Linux converter of the test build (make test built it).
[ -x build/test/app/gif2swf ] || cmake --build --preset test --target gif2swf
python3 tests/gif2swf/same_movies_wine.py build/test/app/gif2swf build/windows/gif2swf.exe ../shared/testdata
lap "same movies"
