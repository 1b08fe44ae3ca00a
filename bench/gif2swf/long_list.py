#!/usr/bin/env python3
"""The converter on the longest queue a movie can hold; prints figures.

Run from the repository root after building the converter:
    python3 bench/gif2swf/long_list.py [path/to/gif2swf] [path length]
65,535 names of one 1x1 GIF (each about 4,000 bytes long by default, so
the list is some 260 MB) are piped to `gif2swf -r 25 --files0-from -`, the
way the desktop program passes a long many-to-one queue. Prints the list
size, wall-clock time, peak memory, the movie's size, and the time to
refuse one entry more. Figures are for whatever else the machine is doing.
"""
import os
import resource
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GIF = bytes.fromhex("47494638396101000100800000000000ffffff2c00000000010001000002024401003b")


def run(converter, listed, out):
    start = time.monotonic()
    r = subprocess.run([converter, "-r", "25", "-o", out, "--files0-from", "-"],
                       input=listed, stderr=subprocess.PIPE)
    return time.monotonic() - start, r.returncode, r.stderr.decode(errors="replace").strip()


def main():
    converter = sys.argv[1] if len(sys.argv) > 1 and sys.argv[1] else os.path.join(ROOT, "build/test/app/gif2swf")
    length = int(sys.argv[2]) if len(sys.argv) > 2 else 4000
    top = tempfile.mkdtemp(prefix="gif2swf-long-list-")
    try:
        folder = top
        while len(folder) + 255 + len("/one.gif") < length:
            folder = os.path.join(folder, "d" * 254)
        folder = os.path.join(folder, "e" * max(1, length - len(folder) - len("/one.gif") - 1))
        os.makedirs(folder)
        gif = os.path.join(folder, "one.gif")
        with open(gif, "wb") as f:
            f.write(GIF)
        name = gif.encode() + b"\0"
        out = os.path.join(top, "out.swf")
        listed = name * 65535
        seconds, code, err = run(converter, listed, out)
        peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
        print(f"65,535 entries of {len(gif)} bytes ({len(listed) / 1e6:.0f} MB list): "
              f"exit {code} in {seconds:.2f} s, peak {peak:.0f} MB, "
              f"movie {os.path.getsize(out) if code == 0 else 0:,} bytes {err}")
        seconds, code, err = run(converter, name * 65536, out)
        print(f"65,536 entries: exit {code} in {seconds:.2f} s: {err}")
    finally:
        shutil.rmtree(top)


if __name__ == "__main__":
    main()
