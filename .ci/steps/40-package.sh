#!/bin/sh
# The Debian package: builds it (make package), lints it, checks that it
# holds every path and that its desktop entry, AppStream data and manual
# pages validate; installs it with apt-get, uses both installed programs
# (tests/e2e/package_test.py starts the window from the menu entry's Exec
# line), and purges it again, checking that nothing it installed is left.
# Needs root, as CI runs; the tools come from scripts/install-deps.sh --test.
set -eu
cd "$(dirname "$0")/../.."
root=$(pwd)
id=example.tarnwick.Glimmerpress
made=build/release/packaging
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A package left from an earlier run would hide what this one installs.
if dpkg-query -W -f='${Status}' glimmerpress 2>/dev/null | grep -q "ok installed"; then
  apt-get purge -y -qq glimmerpress
fi

make package
set -- build/release/glimmerpress_*_amd64.deb
[ $# -eq 1 ] || { echo "expected one package, found: $*"; exit 1; }
deb=$1
version=$(dpkg-deb -f "$deb" Version)
echo "=== $deb: version $version, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
dpkg-deb -f "$deb" Depends Recommends Section Maintainer

echo "--- lintian"
lintian --fail-on error --display-info "$deb"

echo "--- validators"
out=$(desktop-file-validate "$made/$id.desktop" 2>&1) || true
[ -z "$out" ] || { echo "desktop-file-validate: $out"; exit 1; }
echo "desktop-file-validate: clean"
appstreamcli validate --no-net "$made/$id.metainfo.xml"
for page in shell/glimmerpress.1 gif2swf/gif2swf.1; do
  out=$( { mandoc -Tlint "$page"; groff -man -ww -z "$page"; } 2>&1) || true
  [ -z "$out" ] || { echo "$page: $out"; exit 1; }
done
echo "manual pages: mandoc -Tlint and groff -ww clean"

echo "--- contents"
dpkg-deb -c "$deb" | awk '{ p = $6; for (i = 7; i <= NF; i++) p = p " " $i; print p }' > "$work/contents"
expected="./usr/bin/glimmerpress -> ../lib/glimmerpress/glimmerpress
./usr/bin/gif2swf -> ../lib/glimmerpress/gif2swf
./usr/share/man/man1/glimmerpress.1.gz
./usr/share/man/man1/gif2swf.1.gz
./usr/share/applications/$id.desktop
./usr/share/metainfo/$id.metainfo.xml
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/doc/glimmerpress/copyright
./usr/share/doc/glimmerpress/changelog.gz"
for size in 16 22 24 32 48 64 128 256; do
  expected="$expected
./usr/share/icons/hicolor/${size}x$size/apps/$id.png"
done
# The application folder exactly as in the build tree.
expected="$expected
$(cd build/release/app && find . -type f | sort | sed 's|^\./|./usr/lib/glimmerpress/|')"
missing=$(printf '%s\n' "$expected" | while IFS= read -r path; do
  grep -qxF "$path" "$work/contents" || echo "$path"
done)
[ -z "$missing" ] || { echo "missing from the package:"; echo "$missing"; exit 1; }
extra=$(grep -v '/$' "$work/contents" | grep '^\./usr/lib/glimmerpress/' | sed 's|^\./usr/lib/glimmerpress/|./|' |
  while IFS= read -r path; do [ -e "build/release/app/$path" ] || echo "$path"; done)
[ -z "$extra" ] || { echo "in the package but not in build/release/app:"; echo "$extra"; exit 1; }
echo "every path present: $(printf '%s\n' "$expected" | wc -l) checked"

echo "--- install"
snapshot() { find /usr /etc /opt -xdev 2>/dev/null | sort; }
snapshot > "$work/before"
apt-get install -y -qq "./$deb"
dpkg -L glimmerpress > "$work/installed"
[ "$(/usr/bin/glimmerpress --version)" = "Glimmerpress $version" ] || { echo "glimmerpress --version is not $version"; exit 1; }
[ "$(/usr/bin/gif2swf --version)" = "gif2swf $version" ] || { echo "gif2swf --version is not $version"; exit 1; }
status=0
/usr/bin/glimmerpress --no-such-option 2>/dev/null || status=$?
[ "$status" -eq 2 ] || { echo "an unknown option ended with $status, not 2"; exit 1; }

/usr/bin/gif2swf -o "$work/star.swf" /usr/lib/glimmerpress/Samples/spinning-star.gif
head -c 3 "$work/star.swf" | grep -qx FWS || { echo "/usr/bin/gif2swf wrote no SWF"; exit 1; }
echo "/usr/bin/gif2swf converted a sample: $(wc -c < "$work/star.swf") bytes"

python3 tests/e2e/package_test.py --desktop-file "/usr/share/applications/$id.desktop" \
  --swfcheck "$root/build/release/swfcheck" --setup-swfcheck scripts/setup-swfcheck.sh \
  --shared "$root/../shared"

echo "--- purge"
apt-get purge -y -qq glimmerpress
snapshot > "$work/after"
left=""
while IFS= read -r path; do
  [ -d "$path" ] && [ ! -L "$path" ] && continue  # shared folders such as /usr/share/man/man1
  [ -e "$path" ] || [ -L "$path" ] && left="$left $path"
done < "$work/installed"
# New files that no package owns are the package's leftovers, except the
# desktop and icon caches that other packages' triggers make on the first
# install of any menu entry or icon and keep up to date afterwards.
comm -13 "$work/before" "$work/after" > "$work/new"
while IFS= read -r path; do
  case "$path" in */applications/mimeinfo.cache | */hicolor/icon-theme.cache) continue ;; esac
  dpkg -S "$path" >/dev/null 2>&1 || left="$left $path"
done < "$work/new"
[ -z "$left" ] || { echo "left after purge:$left"; exit 1; }
echo "purge removed every file it installed ($(grep -c . "$work/installed") paths)"
