#!/bin/sh
# The installer under Wine, in a fresh prefix: a silent install (/S) puts
# the programs, the Start-menu entry, the "Open with" entries and the
# uninstall entry in place; the installed program starts (--version); a
# silent uninstall leaves the user's settings and nothing else; a second
# install and an uninstall with /REMOVESETTINGS leave nothing at all:
# every file and registry key as before the first install.
# Usage: installer_test.sh SETUP.exe WORK_DIR VERSION
set -eu
[ -f "$1" ] || { echo "no $1: make windows makes it (target windows_package)"; exit 77; }
setup=$(realpath "$1"); work=$2; version=$3
rm -rf "$work"; mkdir -p "$work"
export WINEPREFIX="$(realpath "$work")/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
fail() { echo "FAIL: $*"; exit 1; }
wineboot --init >/dev/null 2>&1; wineserver -w

app='C:\Program Files\Glimmerpress'
dir="$WINEPREFIX/drive_c/Program Files/Glimmerpress"
settings='HKCU\Software\VB and VBA Program Settings\Tarnwick\Glimmerpress'
# What the installer may touch, as Wine shows it. The temporary folders are
# left out: the uninstaller runs from a copy there, which goes at the next
# start and leaves an empty ~nsuN.tmp folder.
snapshot() {
  (cd "$WINEPREFIX/drive_c" && find . -path './users/*/Temp' -prune -o -path './windows/temp' -prune -o -print | sort) > "$work/$1.files"
  for key in 'HKLM\Software\Classes' 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
             'HKCU\Software'; do
    wine reg export "$key" "$work/key.reg" /y >/dev/null 2>&1 || : > "$work/key.reg"
    iconv -f UTF-16LE -t UTF-8 "$work/key.reg" | tr -d '\r' | grep -v '^#time=' || true
  done > "$work/$1.reg"
}
install() {
  wine "$setup" /S; wineserver -w
  [ -f "$dir/glimmerpress.exe" ] && [ -f "$dir/gif2swf.exe" ] && [ -f "$dir/platforms/qwindows.dll" ] ||
    fail "the programs are not in $app"
  [ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Glimmerpress.lnk" ] ||
    fail "no Start-menu entry"
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Glimmerpress' /v DisplayVersion 2>/dev/null |
    grep -q "$version" || fail "not listed among the installed programs"
  for ext in gif png apng jpg jpeg webp; do
    wine reg query "HKLM\\Software\\Classes\\.$ext\\OpenWithList\\glimmerpress.exe" >/dev/null 2>&1 ||
      fail "no Open with entry for .$ext"
    wine reg query "HKLM\\Software\\Classes\\.$ext" /ve 2>/dev/null | grep -qi glimmerpress &&
      fail "the installer made itself the default program of .$ext"
  done
  :
}
uninstall() {
  wine "$app\\uninstall.exe" /S "$@"; wineserver -w
  # Windows removes the uninstaller's own copy at the next start.
  wineboot --restart >/dev/null 2>&1; wineserver -w
}

snapshot before
install
out=$(wine "$app\\glimmerpress.exe" --version 2>&1 | tr -d '\r')
[ "$out" = "Glimmerpress $version" ] || fail "the installed program answered '$out'"
echo "installed program: $out"
# Settings as the program writes them.
wine reg add "$settings" /v Delay /t REG_SZ /d 2 /f >/dev/null 2>&1
uninstall
wine reg query "$settings" /v Delay >/dev/null 2>&1 || fail "the uninstaller removed the settings"
[ ! -e "$dir" ] || fail "$app is still there: $(cd "$dir" && find . | head)"

install
uninstall /REMOVESETTINGS
snapshot after
diff -u "$work/before.files" "$work/after.files" || fail "files left behind or removed"
diff -u "$work/before.reg" "$work/after.reg" || fail "registry keys left behind or removed"
echo "installed, started, uninstalled twice: nothing left behind"
