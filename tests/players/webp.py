#!/usr/bin/env python3
"""WebP movies played in Ruffle and AwayFL, frame by frame against Pillow.

    python3 tests/players/webp.py --converter PATH --shared DIR --work DIR [--all]

Without --all: one many-to-one movie (gif2swf -r 5) of a few corpus files
that cover the reader's features: lossy, lossless with alpha, lossy with a
translucent ALPH plane, a file whose alpha flag is off (shown opaque) and an
animation with blending. With --all: every valid file of
shared/testdata/webp, one movie each, and a summary. Expected frames are
Pillow's decoding (libwebp's animation decoder, straight RGBA; a file
without alpha converted to opaque RGBA), padded with transparency to the
stage at its top-left corner. Lossless forms: compared exactly (tol 0).

Exit 0 on PASS, 1 on FAIL; 0 with a SKIPPED line when the corpus, Pillow
or the checkers are absent.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import playercheck  # noqa: E402

playercheck.prefer_python_with_pillow()
try:
    from PIL import Image
except ImportError:
    Image = None

SAMPLE = [
    "go-yellow-rose-lossy.webp",                      # lossy, 400x301
    "go-gopher-doc-with-alpha-lossless.webp",         # lossless with alpha
    "serenity-smolkling-horizontal-alpha.webp",       # lossy + translucent ALPH
    "serenity-catdog-alert-13-alpha-used-false.webp",  # alpha flag off: opaque
    "imagers-anim.webp",                              # animation, 6 frames
]


def pillow_frames(path):
    """Every frame of the file as straight RGBA, as Pillow composites it."""
    with Image.open(path) as im:
        frames = []
        for i in range(getattr(im, "n_frames", 1)):
            im.seek(i)
            frames.append(im.convert("RGBA"))
        return frames


def write_expected(frames, stage, folder, start):
    paths = []
    for k, frame in enumerate(frames):
        padded = Image.new("RGBA", stage, (0, 0, 0, 0))
        padded.paste(frame, (0, 0))
        path = os.path.join(folder, "exp%04d.png" % (start + k))
        padded.save(path)
        paths.append(path)
    return paths


def check_movie(players, converter, files, name, work):
    folder = os.path.join(work, "webp", name)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    movie = os.path.join(folder, name + ".swf")
    subprocess.run([converter, "-q", "-r", "5", "-o", movie, "--"] + files, check=True)
    decoded = [pillow_frames(f) for f in files]
    stage = (max(f[0].width for f in decoded), max(f[0].height for f in decoded))
    if playercheck.stage_size(movie) != stage:
        print(f"{name}: stage {playercheck.stage_size(movie)}, expected {stage}")
        return False
    expected = []
    for frames in decoded:
        expected += write_expected(frames, stage, folder, len(expected))
    return players.check(movie, expected, name=name, tol=0)


def main():
    a = playercheck.parse_args(__doc__)
    valid = os.path.join(a.shared, "testdata", "webp", "valid")
    tools = os.path.join(a.shared, "tools")
    if Image is None:
        print("webp player check SKIPPED: Pillow (python3-pil) is not installed")
        return 0
    if not os.path.isdir(valid) or not os.path.isdir(os.path.join(tools, "awaycheck")):
        print(f"webp player check SKIPPED: no corpus at {valid} or no checkers in {tools}")
        return 0
    if shutil.which("chromium") is None and "CHROMIUM" not in os.environ:
        print("webp player check SKIPPED: no Chromium for the players")
        return 0
    work = os.path.abspath(a.work)
    players = playercheck.Players(a.shared, work)
    if not a.all:
        ok = check_movie(players, a.converter, [os.path.join(valid, f) for f in SAMPLE], "webp-sample", work)
        print("webp player check:", "PASS" if ok else "FAIL")
        return 0 if ok else 1
    failed = []
    names = sorted(f for f in os.listdir(valid) if f.endswith(".webp"))
    for f in names:
        if not check_movie(players, a.converter, [os.path.join(valid, f)], f[:-5], work):
            failed.append(f)
    print(f"webp player check: {len(names) - len(failed)} of {len(names)} movies right in both players")
    for f in failed:
        print("  FAIL", f)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
