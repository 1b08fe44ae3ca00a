#!/usr/bin/env python3
"""Runs the README's GNU parallel commands for one machine on a few files.

The shell blocks of the section "A million files" are read from README.md
and run as written, with /data/ standing for a temporary folder and the
parts of many to one cut at 4 names instead of 10,000, so that a dozen
files make several movies. The block for several machines runs with this
machine alone (--sshlogin :). Checked: every GIF, names with a space or a
newline and equal names in two folders included, has its own movie; the
parts of many to one hold, together, exactly the pictures of one movie of
the whole list.

Usage: parallel_examples_test.py GIF2SWF SAMPLES_FOLDER README
Exit status 77 (skipped) without GNU parallel (Debian package parallel).
"""

import glob
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

SKIPPED = 77
PART = 4


def blocks(readme):
    text = open(readme, encoding="utf-8").read()
    section = re.search(r"^## A million files.*?(?=^## )", text, re.S | re.M)
    if not section:
        sys.exit("FAILED: README.md has no section 'A million files'")
    return re.findall(r"```sh\n(.*?)```", section.group(0), re.S)


def frames(movie):
    """The frame count in an uncompressed SWF's header."""
    data = open(movie, "rb").read(64)
    if data[:3] != b"FWS":
        sys.exit(f"FAILED: {movie} is not an uncompressed SWF")
    bits = data[8] >> 3
    rect = (5 + 4 * bits + 7) // 8
    return struct.unpack_from("<H", data, 8 + rect + 2)[0]


def main():
    gif2swf, samples, readme = sys.argv[1:4]
    if not shutil.which("parallel"):
        print("SKIPPED: needs GNU parallel (scripts/install-deps.sh --test)")
        return SKIPPED
    work = tempfile.mkdtemp(prefix="gp-parallel-")
    try:
        data = os.path.join(work, "data")
        gifs = [os.path.join(data, "gifs"), os.path.join(data, "gifs", "sub")]
        for folder in gifs + [os.path.join(data, "frames")]:
            os.makedirs(folder)
        for sample in sorted(glob.glob(os.path.join(samples, "*.gif")))[:4]:
            for folder in gifs:
                shutil.copy(sample, folder)
            shutil.copy(sample, os.path.join(data, "frames"))
        odd = "odd\nname with space.gif"
        shutil.copy(sample, os.path.join(gifs[0], odd))
        shutil.copy(sample, os.path.join(data, "frames", odd))

        env = dict(os.environ, PATH=os.path.dirname(os.path.abspath(gif2swf)) + os.pathsep + os.environ["PATH"],
                   HOME=work)  # parallel keeps its state under $HOME
        found = blocks(readme)
        if len(found) < 4:
            sys.exit(f"FAILED: {len(found)} shell blocks in the section, expected 4 or more")
        for block in found:
            command = block.replace("/data/", data + "/").replace("-N 10000", f"-N {PART}")
            command = command.replace("--sshlogin 8/alpha,8/beta,:", "--sshlogin :")
            print(f"$ {command.strip()}", flush=True)
            subprocess.run(["bash", "-euo", "pipefail", "-c", command], cwd=work, env=env, check=True, timeout=120)

        inputs = [os.path.join(root, name) for root, _, names in os.walk(os.path.join(data, "gifs"))
                  for name in names if name.endswith(".gif")]
        if len(inputs) != 9:
            sys.exit(f"FAILED: {len(inputs)} GIFs left in the input tree, expected 9")
        for path in inputs:
            for movie in (path[:-4] + ".swf", path.replace("/gifs/", "/swf/", 1)[:-4] + ".swf"):
                if not os.path.isfile(movie):
                    sys.exit(f"FAILED: no movie {movie!r}")
                frames(movie)

        listed = sorted(glob.glob(os.path.join(data, "frames", "*.gif")))
        parts = sorted(glob.glob(os.path.join(data, "swf", "part-*.swf")))
        if len(parts) != math.ceil(len(listed) / PART):
            sys.exit(f"FAILED: {len(parts)} parts for {len(listed)} names")
        whole = os.path.join(work, "whole.swf")
        subprocess.run([gif2swf, "-q", "-r", "25", "-o", whole, "--", *listed], check=True, timeout=60)
        if sum(frames(p) for p in parts) != frames(whole):
            sys.exit(f"FAILED: the parts hold {sum(frames(p) for p in parts)} pictures, the list {frames(whole)}")
        print(f"PASSED: {len(inputs)} GIFs one to one, twice; {len(listed)} names in {len(parts)} parts")
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
