#!/bin/sh
# The window for Windows: cross-builds glimmerpress.exe with the team's Qt
# for Windows (unpacked from ../shared/windows into build/windows), the
# installer and the portable zip (make windows), checks that every shipped
# program and DLL needs only DLLs that are shipped or Windows' own, and
# installs, starts and uninstalls the installer silently under Wine.
# Prints the time of each part and the sizes.
set -eu
cd "$(dirname "$0")/../.."
lap() { echo "--- $1: $(( $(date +%s) - t )) s"; t=$(date +%s); }
t=$(date +%s)

scripts/install-deps.sh --windows
lap "install-deps --windows"
make windows
lap "make windows (converter, window, installer, zip)"
ls -l build/windows/Glimmerpress-*-setup.exe build/windows/Glimmerpress-*-portable.zip
ctest --preset windows-package
lap "imports and installer under wine"
