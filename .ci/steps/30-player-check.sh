#!/bin/sh
# Independent player check: converts corpus files that cover a still
# picture, transparency, every disposal method, interlace, offsets and local
# colour tables, plays each movie in Ruffle (headless Chromium) and compares
# every frame with ImageMagick's coalesced decode of the GIF; swf-parser
# checks the structure. -r 10 maps GIF frames to movie frames one to one.
# Skips (exit 0) only when Chromium cannot start here.
set -eu
cd "$(dirname "$0")/../.."
root=$(pwd)
shared="$root/../shared"
work="$root/build/player-check"

chromium=${CHROMIUM:-/usr/bin/chromium}
if ! "$chromium" --headless --no-sandbox --disable-gpu --dump-dom about:blank >/dev/null 2>&1; then
  echo "player check SKIPPED: Chromium ($chromium) cannot start on this machine"
  exit 0
fi

converter="$root/build/test/app/gif2swf"
if [ ! -x "$converter" ]; then
  cmake --preset test
  cmake --build --preset test -j2 --target gif2swf
fi

# The tools live read-only in shared/: work on a copy.
mkdir -p "$work"
if ! cmp -s "$shared/tools/swfcheck/package-lock.json" "$work/swfcheck/package-lock.json" ||
   [ ! -d "$work/swfcheck/node_modules" ]; then
  rm -rf "$work/swfcheck"
  cp -r "$shared/tools/swfcheck" "$work/swfcheck"
  chmod -R u+w "$work/swfcheck"
  (cd "$work/swfcheck" && npm ci --no-audit --no-fund)
else
  cp "$shared/tools/swfcheck/"*.py "$shared/tools/swfcheck/"*.mjs "$work/swfcheck/"
fi

# name[:z] — ":z" converts with -z (CWS) and also plays it over the
# opaque white stage.
files="giflib-treescap-interlaced
pillow-hopper
gifsuite-transparent-restore-previous:z
gifsuite-first-frame-restore-previous
gifsuite-frames-out-of-bounds
gifsuite-interlaced-animation
giflib-welcome2-animation
nsgif-waves
wuffs-animated-red-blue
pillow-dispose-prev-first-frame:z"

failed=""
for entry in $files; do
  name=${entry%:z}
  flags=""
  [ "$entry" = "$name" ] || flags="-z"
  gif="$shared/testdata/gif/valid/$name.gif"
  out="$work/$name"
  rm -rf "$out"
  mkdir -p "$out"
  echo "--- $name"
  # shellcheck disable=SC2086
  "$converter" -r 10 $flags -o "$out/movie.swf" -- "$gif"
  if ! convert "$gif" -coalesce "PNG32:$out/expected%03d.png" 2>"$out/convert.txt"; then
    # This ImageMagick refuses frames reaching far outside the screen; the
    # corpus ships the same tool's coalesced frames for those files.
    i=0
    for ref in "$shared/testdata/gif/valid/reference/$name"-frame*.png; do
      cp "$ref" "$out/expected$(printf %03d $i).png"
      i=$((i + 1))
    done
    [ "$i" -gt 0 ] || { cat "$out/convert.txt"; exit 1; }
  fi
  frames=$(ls "$out"/expected*.png | wc -l)
  size=$(identify -format '%Wx%H\n' "$out/expected000.png")
  ok=yes
  node "$work/swfcheck/swfparse.mjs" "$out/movie.swf" --expect-rate 10 \
    --expect-frames "$frames" --expect-size "$size" > "$out/structure.txt" 2>&1 || ok=no
  tail -2 "$out/structure.txt"
  python3 "$work/swfcheck/rufcheck.py" "$out/movie.swf" "$out"/expected*.png \
    --out "$out/shots" > "$out/ruffle.txt" 2>&1 || ok=no
  tail -1 "$out/ruffle.txt"
  if [ -n "$flags" ]; then
    python3 "$work/swfcheck/rufcheck.py" "$out/movie.swf" "$out"/expected*.png --wmode opaque \
      --out "$out/shots-opaque" > "$out/ruffle-opaque.txt" 2>&1 || ok=no
    tail -1 "$out/ruffle-opaque.txt"
    cat "$out/ruffle-opaque.txt" >> "$out/ruffle.txt"
  fi
  if [ "$ok" = no ]; then
    failed="$failed $name"
    cat "$out/structure.txt" "$out/ruffle.txt"
  fi
done

if [ -n "$failed" ]; then
  echo "player check FAILED:$failed"
  exit 1
fi
echo "player check passed: $(echo "$files" | wc -l) movies, every frame identical in Ruffle"
