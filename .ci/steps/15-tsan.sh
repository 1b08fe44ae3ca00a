#!/bin/sh
# The converter and its tests under ThreadSanitizer (the tsan preset builds
# nothing else): every test, among them the one that converts each public
# corpus with 1, 2 and 8 threads, then each corpus as one slideshow by the
# program itself with 8 threads. Any report of a data race or a deadlock
# fails the step (halt_on_error).
set -eu
cd "$(dirname "$0")/../.."
started=$(date +%s)
cmake --preset tsan
cmake --build --preset tsan -j2
ctest --preset tsan -j2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for corpus in ../shared/testdata/*/; do
  [ -d "$corpus/valid" ] || continue
  find "$corpus/valid" "$corpus/malformed" -type f ! -name '*.json' ! -name '*.md' -print0 | sort -z >"$out/list"
  status=0
  TSAN_OPTIONS=halt_on_error=1:exitcode=66 build/tsan/app/gif2swf -j 8 -q -k --fit 640x480 --still 2 \
    -o "$out/show.swf" --files0-from "$out/list" || status=$?
  # 3: written, the malformed files left out; anything else (66: a report).
  if [ "$status" -ne 3 ]; then
    echo "tsan: $corpus as a slideshow ended with status $status" >&2
    exit 1
  fi
done
echo "tsan: $(($(date +%s) - started)) s"
