#!/bin/sh
# Builds the libFuzzer target of the converter with clang and fuzzes it for
# 60 seconds, seeded with the public picture corpora: the GIF one
# (../shared/testdata/gif unless GP_GIF_CORPUS_DIR names it) and every
# corpus beside it (png, jpeg, ...), so each format a reader is listed for
# is seeded with its own files. Without them the fuzzer starts from the
# dictionary alone. Any crash, leak, sanitizer report, hang (30 s) or input
# that leaves a trace in the movie after failing fails the step; the input
# is kept in build/fuzz.
set -eu
cd "$(dirname "$0")/../.."
corpus=${GP_GIF_CORPUS_DIR:-../shared/testdata/gif}
[ -d "$corpus/valid" ] || echo "fuzz smoke: no GIF corpus at $corpus; seeding from the dictionary only"
cmake --preset fuzz
cmake --build --preset fuzz -j2 --target gif2swf_fuzz
out=build/fuzz/smoke
rm -rf "$out"
mkdir -p "$out/seeds" "$out/corpus" "$out/artifacts"
# The target reads one option byte before the file: 0 plain, 1 forced rate,
# 2 compressed, 12 scaled, 8 centred, 48 fitted and enlarged, 64 a still
# time, 128 between two other inputs, 144 fitted between them (octal
# below).
for f in "$corpus"/../*/valid/* "$corpus"/../*/malformed/*; do
  [ -f "$f" ] || continue
  case "$f" in *.json|*.md) continue ;; esac
  [ "$(wc -c < "$f")" -le 100000 ] || continue
  b=$(basename "$(dirname "$(dirname "$f")")")-$(basename "$f")
  for m in 000 001 002 014 010 060 100 200 220; do
    { printf "\\$m"; cat "$f"; } > "$out/seeds/$b-$m"
  done
done
# libFuzzer takes one dictionary: every format's tokens in one.
cat gif2swf/fuzz/*.dict > "$out/all.dict"
status=0
build/fuzz/gif2swf/gif2swf_fuzz "$out/corpus" "$out/seeds" -dict="$out/all.dict" \
  -max_total_time=60 -max_len=100000 -timeout=30 -rss_limit_mb=3000 \
  -artifact_prefix="$out/artifacts/" -print_final_stats=1 > "$out/fuzz.log" 2>&1 || status=$?
tail -15 "$out/fuzz.log"
exit $status
