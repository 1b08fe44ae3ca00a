#!/bin/sh
# Builds the libFuzzer target of the converter with clang and fuzzes it for
# 60 seconds, seeded with the public picture corpora: the GIF one
# (../shared/testdata/gif unless GP_GIF_CORPUS_DIR names it) and every
# corpus beside it (png, jpeg, ...), so each format a reader is listed for
# is seeded with its own files. Without them the fuzzer starts from the
# dictionary alone. Any crash, leak, sanitizer report, hang (30 s) or input
# that leaves a trace in the movie after failing fails the step; the input
# is kept in build/fuzz. A malloc over 1 GiB fails (returns null), as it
# might on a small machine, and must end as any failed allocation does; no
# operator new may ask for that much (AddressSanitizer stops there).
set -eu
cd "$(dirname "$0")/../.."
corpus=${GP_GIF_CORPUS_DIR:-../shared/testdata/gif}
[ -d "$corpus/valid" ] || echo "fuzz smoke: no GIF corpus at $corpus; seeding from the dictionary only"
cmake --preset fuzz
cmake --build --preset fuzz -j2 --target gif2swf_fuzz
out=build/fuzz/smoke
rm -rf "$out"
mkdir -p "$out/seeds" "$out/corpus" "$out/artifacts"
# Each corpus file once per option byte the target reads first, and GIFs
# and JPEGs also cut short at the end, without colour table or Huffman
# tables (gif2swf/fuzz/seeds.py).
python3 gif2swf/fuzz/seeds.py "$out/seeds" "$corpus"/../*/valid "$corpus"/../*/malformed
# libFuzzer takes one dictionary: every format's tokens in one.
cat gif2swf/fuzz/*.dict > "$out/all.dict"
status=0
ASAN_OPTIONS=allocator_may_return_null=1:max_allocation_size_mb=1024 \
  build/fuzz/gif2swf/gif2swf_fuzz "$out/corpus" "$out/seeds" -dict="$out/all.dict" \
  -max_total_time=60 -max_len=100000 -timeout=30 -rss_limit_mb=3000 \
  -artifact_prefix="$out/artifacts/" -print_final_stats=1 > "$out/fuzz.log" 2>&1 || status=$?
tail -15 "$out/fuzz.log"
exit $status
