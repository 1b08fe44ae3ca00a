#!/bin/sh
# The window for Windows: cross-builds glimmerpress.exe with the team's Qt
# for Windows (unpacked from ../shared/windows into build/windows), the
# installer and the portable zip (make windows), checks that every shipped
# program and DLL needs only DLLs that are shipped or Windows' own, and
# installs, starts and uninstalls the installer silently under Wine, and
# runs the window's tests and the window end to end under Wine. Prints the
# time of each part and the sizes.
set -eu
cd "$(dirname "$0")/../.."
lap() { echo "--- $1: $(( $(date +%s) - t )) s"; t=$(date +%s); }
t=$(date +%s)

scripts/install-deps.sh --windows
lap "install-deps --windows"
make windows
lap "make windows (converter, window, installer, zip)"
ls -l build/windows/Glimmerpress-*-setup.exe build/windows/Glimmerpress-*-portable.zip
# Listing the converter's tests (ctest reads them all) runs Wine in the
# project's prefix.
eval "$(scripts/wine-prefix.sh)"
ctest --preset windows-package
lap "imports and installer under wine"

# --- The window's Windows sides under Wine (settings in the registry, the
# shell's desktop folder, converters started hidden from their exact line,
# ended by Stop and by the job object when the window's process is killed).
eval "$(scripts/wine-prefix.sh)"
cmake --build --preset windows --target test_platform_windows
ctest --preset windows -R '^Windows(Settings|Folders|Converter)' --repeat until-pass:2
lap "window's Windows sides under wine"
# The window's logic and widget tests (tests/platform, shell, conversion,
# filelist, commands) cross-built and run under Wine on the offscreen
# platform; what cannot pass there is listed with its reason in
# tests/windows/wine-disabled/ and shows as Disabled.
cmake --preset windows -DGP_WINE_APP_TESTS=ON >/dev/null
cmake --build --preset windows -j 2
lap "window's tests built for Windows"
ctest --preset windows -L '^window$' -j2 --repeat until-pass:2
lap "window's tests under wine"
# The window end to end under xvfb-run wine (both modes by the keyboard),
# its movies compared byte for byte with the Linux build's.
[ -x build/release/app/glimmerpress ] || make build
tests/windows/window_e2e.sh build/windows/Glimmerpress build/release/app build/windows/e2e
lap "window end to end under wine, movies against Linux's"
# --- end of the window's Wine tests
