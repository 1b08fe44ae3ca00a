#!/usr/bin/env python3
"""Plays the movies the Windows window made end to end in Ruffle and AwayFL.

    python3 tests/windows/e2e_players.py SHARED WORK SAMPLES MANY_FOLDER ONE_FOLDER

MANY_FOLDER holds the many-to-one movie of every sample (output.swf, made
with the window's defaults: 1 s stills, a slide of the largest picture's
size, each smaller picture centred on it, its offset rounded down), ONE_FOLDER one movie per sample, of which the
animations and the first still are played (the other stills are made the
same way, and each is in the many-to-one movie). Expected frames are
Pillow's frames of each GIF on a transparent stage, each repeated for its
delay at the movie's own rate (the converter's timing is exact for these
delays; a rate that makes it inexact fails). Exit 0 on PASS, 1 on FAIL, 0
with SKIPPED when a player or Pillow is missing.
"""
import glob
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "players"))
import playercheck  # noqa: E402

playercheck.prefer_python_with_pillow()
try:
    from PIL import Image, ImageSequence
except ImportError:
    Image = None


def frame_rate(movie):
    """The movie's rate from its header (8.8 fixed point after the RECT)."""
    with open(movie, "rb") as f:
        data = f.read()
    nbits = data[8] >> 3
    at = 8 + (5 + 4 * nbits + 7) // 8
    return data[at + 1] + data[at] / 256


def pictures(gif):
    """(RGBA frame, seconds) of each picture, stills lasting 1 s."""
    with Image.open(gif) as im:
        frames = [(f.convert("RGBA"), f.info.get("duration", 100) / 1000) for f in ImageSequence.Iterator(im)]
    return [(frames[0][0], 1.0)] if len(frames) == 1 else frames


def expected(gifs, rate, out):
    shown = [p for gif in gifs for p in pictures(gif)]
    stage = (max(f.width for f, _ in shown), max(f.height for f, _ in shown))
    paths = []
    for frame, seconds in shown:
        count = seconds * rate
        if abs(count - round(count)) > 1e-6:
            raise RuntimeError(f"{seconds} s is not a whole number of frames at {rate} fps")
        on_stage = Image.new("RGBA", stage, (0, 0, 0, 0))
        on_stage.paste(frame, ((stage[0] - frame.width) // 2, (stage[1] - frame.height) // 2))
        for _ in range(round(count)):
            paths.append(os.path.join(out, f"expected{len(paths):03d}.png"))
            on_stage.save(paths[-1])
    return paths


def main():
    shared, work, samples, many, one = (os.path.abspath(a) for a in sys.argv[1:6])
    if Image is None:
        print("e2e player check SKIPPED: no Pillow")
        return 0
    why = subprocess.run(["sh", os.path.join(ROOT, "scripts", "ruffle-available.sh")], capture_output=True, text=True)
    if why.returncode != 0 or not os.path.isdir(os.path.join(shared, "tools", "awaycheck")):
        print("e2e player check SKIPPED: " + (why.stdout.strip() or "no AwayFL checker"))
        return 0
    players = playercheck.Players(shared, work)
    gifs = sorted(glob.glob(os.path.join(samples, "*.gif")))
    movies = [(os.path.join(many, "output.swf"), gifs)]
    stills = [g for g in gifs if len(pictures(g)) == 1]
    played = [g for g in gifs if g not in stills[1:]]
    movies += [(os.path.join(one, os.path.basename(g)[:-4] + ".swf"), [g]) for g in played]
    failed = []
    for movie, inputs in movies:
        name = os.path.basename(os.path.dirname(movie)) + "-" + os.path.basename(movie)[:-4]
        out = os.path.join(work, "expected", name)
        os.makedirs(out, exist_ok=True)
        if not players.check(movie, expected(inputs, frame_rate(movie), out), name=name):
            failed.append(name)
    print(f"e2e player check: {len(movies) - len(failed)} of {len(movies)} movies right in both players"
          + (": FAIL " + " ".join(failed) if failed else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
