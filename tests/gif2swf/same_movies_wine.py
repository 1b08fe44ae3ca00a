#!/usr/bin/env python3
"""The Windows converter under Wine makes the Linux converter's movies.

Usage: same_movies_wine.py LINUX_GIF2SWF GIF2SWF_EXE TESTDATA

Every valid picture of TESTDATA (*/valid/*) is converted by both, alone and
in slideshows (--still, --center, --fit, --fit --enlarge, scaled with -X,
-z), and the movies must be the same bytes. Every malformed picture
(*/malformed/*) must end the same way on both: the same exit status and
the same lines on standard error; one that fails, with exit status 1, one
line and no output. Wine must be set up
(WINEPREFIX, scripts/wine-prefix.sh). Prints the counts; exit 1 on any
difference.
"""
import concurrent.futures
import hashlib
import os
import subprocess
import sys
import tempfile
from pathlib import Path

PICTURE_SUFFIXES = {".gif", ".png", ".apng", ".jpg", ".jpeg", ".webp"}


def run(cmd, out):
    # Standard error goes to a file, not a pipe: a wineserver that the run
    # starts would hold a pipe open long after the program has ended.
    with tempfile.TemporaryFile() as err:
        code = subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=err,
                              timeout=600).returncode
        err.seek(0)
        text = err.read().decode("utf-8", "replace").replace("\r\n", "\n")
    data = Path(out).read_bytes() if os.path.exists(out) else None
    if data is not None:
        os.remove(out)
    return code, text, data


def compare(linux, exe, work, index, args):
    a = os.path.join(work, f"{index}-linux.swf")
    b = os.path.join(work, f"{index}-wine.swf")
    left = run([linux, "-o", a] + args, a)
    right = run(["wine", exe, "-o", b] + args, b)
    # The output's name is in some lines; it is the only thing that differs.
    right = (right[0], right[1].replace(b, a), right[2])
    return args, left, right


def main():
    linux, exe, testdata = sys.argv[1], sys.argv[2], Path(sys.argv[3]).resolve()
    valid = sorted(p for p in testdata.glob("*/valid/*") if p.suffix.lower() in PICTURE_SUFFIXES)
    malformed = sorted(p for p in testdata.glob("*/malformed/*") if p.is_file() and p.suffix != ".md")
    runs = [["--", str(p)] for p in valid]
    stills = [str(p) for p in valid if p.suffix.lower() in {".jpg", ".jpeg", ".png", ".webp"}][:12]
    mixed = [str(p) for p in valid[::25]]
    largest = sorted(valid, key=lambda p: p.stat().st_size)[-4:]
    for options in (["--still", "2"], ["--center"], ["--fit", "320x240"], ["--fit", "1920x1080", "--enlarge"],
                    ["-X", "200", "-z"], ["-r", "2", "--center", "-X", "640", "-Y", "480"]):
        runs.append(options + ["--"] + stills)
        runs.append(options + ["--"] + mixed)
    # Large pictures become tiles of bitmaps.
    runs.append(["--fit", "4000x4000", "--"] + [str(p) for p in largest])
    runs.append(["--still", "1", "--"] + [str(p) for p in largest])
    bad_runs = [["--", str(p)] for p in malformed]

    different, same, movies = [], 0, 0
    with tempfile.TemporaryDirectory() as work, concurrent.futures.ThreadPoolExecutor(2) as pool:
        jobs = [pool.submit(compare, linux, exe, work, i, args) for i, args in enumerate(runs + bad_runs)]
        for job in jobs:
            args, left, right = job.result()
            if left[2] is not None:
                movies += 1
            # A malformed file either converts with warnings or fails with
            # one line and no movie, the same way on both.
            bad = left != right or (args in bad_runs and left[0] != 0 and (
                left[0] != 1 or left[2] is not None or left[1].count("\n") != 1))
            if bad:
                def show(o):
                    digest = hashlib.sha256(o[2]).hexdigest()[:16] if o[2] is not None else "no movie"
                    return f"exit {o[0]}, {digest}, {o[1].strip()!r}"
                different.append(f"{' '.join(args)}\n  linux: {show(left)}\n  wine:  {show(right)}")
            else:
                same += 1
    print(f"same_movies_wine: {len(valid)} valid and {len(malformed)} malformed files, "
          f"{len(runs) + len(bad_runs)} runs, {movies} movies, {same} the same, {len(different)} different")
    for d in different:
        print(d)
    return 1 if different else 0


if __name__ == "__main__":
    sys.exit(main())
