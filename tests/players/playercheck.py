"""Plays converted movies in both independent SWF players and compares
every frame with frames an independent decoder made.

Ruffle (shared/tools/swfcheck, rufcheck.py) and AwayFL
(shared/tools/awaycheck, awaycheck.py) are written by different people; a
movie right in both is right, not merely right for one. Ruffle does not
draw stages under 16 px; those are checked in AwayFL alone. A Ruffle
comparison that fails is tried up to three times: its screenshots follow
the page's clock, which a loaded machine can shift (a wrong movie fails
every time). AwayFL steps frames through its own API and runs once.

Used by the per-format scripts beside this file:

    import playercheck
    players = playercheck.Players(shared, work)   # copies and installs both
    ok = players.check(movie, expected_pngs, name="x", tol=0)
"""
import argparse
import os
import subprocess
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def prefer_python_with_pillow():
    """Debian's python3-pil serves Debian's Python; another python3 first on
    the PATH (pyenv, a venv) may lack it. Runs the calling script again
    under Debian's Python then, once: the same interpreter never re-runs."""
    try:
        import PIL  # noqa: F401
    except ImportError:
        debian = "/usr/bin/python3"
        if os.path.exists(debian) and os.path.realpath(sys.executable) != os.path.realpath(debian):
            os.execv(debian, [debian] + sys.argv)


def parse_args(doc):
    """The command line every per-format script takes:
    --converter PATH --shared DIR --work DIR [--all]."""
    ap = argparse.ArgumentParser(description=doc.strip().split("\n")[0])
    ap.add_argument("--converter", required=True)
    ap.add_argument("--shared", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--all", action="store_true")
    return ap.parse_args()


def stage_size(movie):
    """The stage of a SWF file in pixels, read from its header RECT."""
    with open(movie, "rb") as f:
        data = f.read()
    body = data[8:]
    if data[:3] == b"CWS":
        body = zlib.decompressobj().decompress(body, 64)
    nbits = body[0] >> 3
    bits = int.from_bytes(body[:(5 + 4 * nbits + 7) // 8], "big")
    total = (5 + 4 * nbits + 7) // 8 * 8
    values = []
    for i in range(4):
        shift = total - 5 - (i + 1) * nbits
        v = (bits >> shift) & ((1 << nbits) - 1)
        if v >> (nbits - 1):
            v -= 1 << nbits
        values.append(v)
    xmin, xmax, ymin, ymax = values
    return (xmax - xmin) // 20, (ymax - ymin) // 20


class Players:
    def __init__(self, shared, work):
        self.work = work
        self.swfcheck = os.path.join(work, "swfcheck")
        self.awaycheck = os.path.join(work, "awaycheck")
        for script, folder in (("setup-swfcheck.sh", self.swfcheck), ("setup-awaycheck.sh", self.awaycheck)):
            subprocess.run(["sh", os.path.join(ROOT, "scripts", script), folder, shared], check=True,
                           stdout=subprocess.DEVNULL)

    def _run(self, argv, log):
        with open(log, "w") as out:
            return subprocess.run(argv, stdout=out, stderr=subprocess.STDOUT).returncode == 0

    def check(self, movie, expected, name, tol=0, wmode="transparent", out=None):
        """True when both players (AwayFL alone under 16 px) show every
        expected frame within `tol` per channel. Prints a line per player."""
        out = out or os.path.join(self.work, "shots", name)
        os.makedirs(out, exist_ok=True)
        common = [movie] + list(expected) + ["--tol", str(tol), "--wmode", wmode]
        ok = True
        width, height = stage_size(movie)
        if width >= 16 and height >= 16:
            for attempt in range(1, 4):
                log = os.path.join(out, "ruffle.txt")
                if self._run([sys.executable, os.path.join(self.swfcheck, "rufcheck.py")] + common
                             + ["--out", os.path.join(out, "ruffle")], log):
                    print(f"{name}: Ruffle PASS")
                    break
                print(f"{name}: Ruffle failed on try {attempt}")
            else:
                ok = False
                print(open(log).read())
        else:
            print(f"{name}: Ruffle not run (stage {width}x{height} is under 16 px)")
        log = os.path.join(out, "awayfl.txt")
        if self._run([sys.executable, os.path.join(self.awaycheck, "awaycheck.py")] + common
                     + ["--out", os.path.join(out, "awayfl")], log):
            print(f"{name}: AwayFL PASS")
        else:
            ok = False
            print(f"{name}: AwayFL FAIL")
            print(open(log).read())
        return ok
