#!/bin/sh
# Independent player check: converts corpus files that cover a still
# picture, transparency, every disposal method, interlace, offsets and local
# colour tables, plays each movie in Ruffle (headless Chromium) and compares
# every frame with ImageMagick's coalesced decode of the GIF; swf-parser
# checks the structure. -r 5 maps GIF frames to movie frames one to one,
# slowly enough that a busy machine does not shift the screenshots; a
# Ruffle comparison that fails is tried up to three times, since the
# screenshot timing depends on the load (a wrong movie fails every time).
# Then tests/players/*.py play a sample movie of every format (GIF, PNG and
# APNG, JPEG, WebP) in Ruffle and in AwayFL, and slideshows (centred,
# fitted and tiled pictures, animations beside stills, one played once) in both.
# Skips (exit 0) only when Ruffle cannot run here (scripts/ruffle-available.sh)
# or the shared folder (the corpus and the checker; ../shared beside the
# checkout unless GP_SHARED_DIR names it) is absent.
set -eu
cd "$(dirname "$0")/../.."
root=$(pwd)
shared=${GP_SHARED_DIR:-"$root/../shared"}
work="$root/build/player-check"

for need in tools/swfcheck/package-lock.json testdata/gif/valid; do
  if [ ! -e "$shared/$need" ]; then
    echo "player check SKIPPED: $shared/$need is missing; put the project's shared/ folder" \
      "beside the checkout or name it in GP_SHARED_DIR"
    exit 0
  fi
done

if ! why=$(scripts/ruffle-available.sh); then
  echo "player check SKIPPED: $why"
  exit 0
fi

converter="$root/build/test/app/gif2swf"
if [ ! -x "$converter" ]; then
  cmake --preset test
  cmake --build --preset test -j2 --target gif2swf
fi

# The tools live read-only in shared/: work on a copy.
scripts/setup-swfcheck.sh "$work/swfcheck" "$shared"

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
  "$converter" -r 5 $flags -o "$out/movie.swf" -- "$gif"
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
  node "$work/swfcheck/swfparse.mjs" "$out/movie.swf" --expect-rate 5 \
    --expect-frames "$frames" --expect-size "$size" > "$out/structure.txt" 2>&1 || ok=no
  tail -2 "$out/structure.txt"
  for mode in transparent opaque; do
    [ "$mode" = transparent ] || [ -n "$flags" ] || continue
    for try in 1 2 3; do
      if python3 "$work/swfcheck/rufcheck.py" "$out/movie.swf" "$out"/expected*.png \
           --wmode $mode --out "$out/shots-$mode" > "$out/ruffle-$mode.txt" 2>&1; then
        echo "Ruffle ($mode): PASS"
        break
      fi
      echo "Ruffle ($mode): failed on try $try"
      cat "$out/ruffle-$mode.txt" >> "$out/ruffle.txt"
      [ "$try" -lt 3 ] || ok=no
    done
  done
  if [ "$ok" = no ]; then
    failed="$failed $name"
    cat "$out/structure.txt" "$out/ruffle.txt" 2>/dev/null
  fi
done

# Looping: with -l 2 the movie plays twice and then holds its last frame
# (the stop action counts the plays); with -l 0 it keeps looping.
name=gifsuite-interlaced-animation
out="$work/loop"
loop_check() {
  rm -rf "$out"
  mkdir -p "$out"
  for plays in 0 2; do
    "$converter" -r 5 -l $plays -o "$out/l$plays.swf" -- "$shared/testdata/gif/valid/$name.gif"
    node "$work/swfcheck/render.mjs" "$out/l$plays.swf" --out "$out/shots$plays" \
      --frames 1,2,3,4,5,6,7,8,9,10,11,12 > "$out/render$plays.txt" 2>&1 || return 1
  done
  python3 - "$work/swfcheck" "$out" <<'PY'
import sys
sys.path.insert(0, sys.argv[1])
import pngio
def shot(plays, k):
    return bytes(pngio.read_rgba(f"{sys.argv[2]}/shots{plays}/frame{k:03d}.png")[2])
forever = [shot(0, k) for k in range(1, 13)]
twice = [shot(2, k) for k in range(1, 13)]
ok = all(forever[k] == forever[k % 4] for k in range(12))
ok = ok and twice[:8] == forever[:8] and all(f == forever[3] for f in twice[8:])
print("looping: -l 0 repeats every 4 frames, -l 2 holds frame 4 after two plays:", "PASS" if ok else "FAIL")
sys.exit(0 if ok else 1)
PY
}
echo "--- $name looping"
for try in 1 2 3; do
  loop_check && break
  echo "looping: failed on try $try"
  [ "$try" -lt 3 ] || failed="$failed looping"
done

# Every format in both players: Ruffle and AwayFL (written independently of
# each other) each play one many-to-one movie of a sample of the format's
# corpus, compared frame by frame with an independent decoder's frames.
for check in tests/players/gif.py tests/players/png.py tests/players/jpeg.py tests/players/webp.py \
  tests/players/slides.py; do
  [ -f "$check" ] || continue
  echo "--- $check"
  python3 "$check" --converter "$converter" --shared "$shared" --work "$work/players" || failed="$failed $check"
done

if [ -n "$failed" ]; then
  echo "player check FAILED:$failed"
  exit 1
fi
echo "player check passed: $(echo "$files" | wc -l) GIF movies in Ruffle, and each format's sample in Ruffle and AwayFL"
