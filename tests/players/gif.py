"""Player check of GIF movies in Ruffle and AwayFL.

    python3 tests/players/gif.py --converter PATH --shared DIR --work DIR [--all]

Without --all: one many-to-one movie (gif2swf -r 5) of corpus files that
cover interlacing, transparency, every disposal method, frames reaching
outside the screen and local colour tables. With --all: every valid corpus
file of at most 60 frames, one movie each, and a summary. Expected frames
are ImageMagick's coalesced frames (the corpus ships that tool's frames for
the files this ImageMagick refuses), each padded with transparency to the
stage. Exit 0 on PASS, 1 on FAIL; 0 with "SKIPPED" when the corpus, the
players or ImageMagick are missing.
"""
import glob
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import playercheck  # noqa: E402

SAMPLE = ["giflib-treescap-interlaced", "gifsuite-transparent-restore-previous",
          "gifsuite-first-frame-restore-previous", "gifsuite-frames-out-of-bounds", "nsgif-waves",
          "wuffs-animated-red-blue"]


def coalesced(gif, valid, folder, prefix):
    """ImageMagick's frames of `gif`, or the corpus's copies of them."""
    pattern = os.path.join(folder, prefix + "-%03d.png")
    if subprocess.run(["convert", gif, "-coalesce", "PNG32:" + pattern], capture_output=True).returncode == 0:
        return sorted(glob.glob(os.path.join(folder, prefix + "-*.png")))
    name = os.path.basename(gif)[:-4]
    return sorted(glob.glob(os.path.join(valid, "reference", name + "-frame*.png")))


def check_movie(players, converter, gifs, valid, work, name):
    out = os.path.join(work, "movies", name)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    frames = []
    for i, gif in enumerate(gifs):
        frames += coalesced(gif, valid, out, f"in{i:02d}")
    sizes = [tuple(map(int, subprocess.run(["identify", "-format", "%w %h", f], capture_output=True, text=True,
                                           check=True).stdout.split())) for f in frames]
    width, height = max(w for w, _ in sizes), max(h for _, h in sizes)
    expected = []
    for i, frame in enumerate(frames):
        expected.append(os.path.join(out, f"expected{i:03d}.png"))
        subprocess.run(["convert", frame, "-background", "none", "-gravity", "NorthWest", "-extent",
                        f"{width}x{height}", "+repage", "PNG32:" + expected[-1]], check=True)
    movie = os.path.join(out, "movie.swf")
    subprocess.run([converter, "-q", "-r", "5", "-o", movie, "--"] + gifs, check=True)
    return players.check(movie, expected, name=name)


def main():
    args = playercheck.parse_args(__doc__)
    shared, work = os.path.abspath(args.shared), os.path.abspath(args.work)
    valid = os.path.join(shared, "testdata", "gif", "valid")
    missing = [p for p in (valid, os.path.join(shared, "tools", "swfcheck"), os.path.join(shared, "tools", "awaycheck"))
               if not os.path.exists(p)]
    missing += [t for t in ("convert", "identify") if shutil.which(t) is None]
    if missing:
        print("player check (GIF) SKIPPED: missing " + ", ".join(missing))
        return 0
    why = subprocess.run(["sh", os.path.join(ROOT, "scripts", "ruffle-available.sh")], capture_output=True, text=True)
    if why.returncode != 0:
        print("player check (GIF) SKIPPED: " + why.stdout.strip())
        return 0
    players = playercheck.Players(shared, work)
    if not args.all:
        ok = check_movie(players, args.converter, [os.path.join(valid, n + ".gif") for n in SAMPLE], valid, work,
                         "gif-sample")
        print("player check (GIF sample):", "PASS" if ok else "FAIL")
        return 0 if ok else 1
    failed, files = [], []
    for gif in sorted(glob.glob(os.path.join(valid, "*.gif"))):
        frames = subprocess.run(["identify", gif], capture_output=True, text=True).stdout.count("\n")
        if 0 < frames <= 60:
            files.append(gif)
    for gif in files:
        if not check_movie(players, args.converter, [gif], valid, work, "gif-" + os.path.basename(gif)[:-4]):
            failed.append(os.path.basename(gif))
    print(f"player check (GIF, all): {len(files) - len(failed)} of {len(files)} movies PASS in both players")
    for name in failed:
        print("FAIL", name)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
