#!/usr/bin/env python3
"""Writes corpus_movies.tsv: converts every file of the public GIF corpus's
valid/ folder with a few option sets, plus two many-to-one queues, and
records each movie's length and zlib CRC-32.

usage: record_corpus_movies.py GIF2SWF CORPUS > corpus_movies.tsv.new
(CORPUS: the folder holding valid/, e.g. ../shared/testdata/gif); keep the
header comment of the old file."""
import os
import subprocess
import sys
import tempfile
import zlib

gif2swf, corpus = sys.argv[1], sys.argv[2]
valid = os.path.join(corpus, "valid")
files = sorted(f for f in os.listdir(valid) if f.endswith(".gif"))
option_sets = [[], ["-r", "5"], ["-z"], ["-X", "100"], ["-l", "2"]]
queue = ["giflib-fire-animation.gif", "pillow-hopper.gif", "pygif-animation.gif"]
jobs = [(o, [f]) for o in option_sets for f in files]
jobs += [(o, queue) for o in option_sets]
# The same still twice: the second adds no bitmap.
jobs += [([], ["pygif-depth1.gif", "pygif-depth1.gif", "giflib-treescap.gif"])]
with tempfile.TemporaryDirectory() as tmp:
    out = os.path.join(tmp, "out.swf")
    for options, inputs in jobs:
        args = [gif2swf, *options, "-o", out, "--", *(os.path.join(valid, i) for i in inputs)]
        subprocess.run(args, check=True, stderr=subprocess.DEVNULL)
        with open(out, "rb") as f:
            movie = f.read()
        print("%s\t%s\t%d\t%08x" % (" ".join(options), " ".join(inputs), len(movie), zlib.crc32(movie)))
        os.remove(out)
