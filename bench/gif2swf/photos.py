#!/usr/bin/env python3
"""A slideshow of 150 camera photos (4000x3000) at 1280x720: gif2swf
keeping every photo as it is (--keep-originals, what it did before it
resampled) against gif2swf resampling each to its slide; prints a table.

Run from the repository root with Debian's Python (it needs python3-pil,
ImageMagick for the photos' content and /usr/bin/time):

    /usr/bin/python3 bench/gif2swf/photos.py [--ffmpeg] [COUNT]

Inputs, made once in build/bench/photos, the same bytes every run on the
same packages: a 5000x3600 plasma fractal with grain (ImageMagick, fixed
seeds) cut into COUNT (150) photos of 4000x3000 at fixed pseudo-random
places, saved by Pillow as cameras write them (jpeg.py's rules: EXIF with
orientation 6 on every fifth, so portraits and landscapes mix; 4:2:0,
quality 88 to 95, every fourth progressive).

One run each, the whole queue in one process, all cores:
gif2swf --fit 1280x720 --still 2, with and without --keep-originals.
--ffmpeg adds ffmpeg's slideshow of the same photos (image2 demuxer, one
photo each 2 s, scaled to fit, padded to 1280x720, 1 fps, written as SWF:
its default Sorenson H.263). Seconds are wall-clock, peak MB the maximum
resident set /usr/bin/time -v reports, movie MB 10^6 bytes; the machine's
load average before the runs is printed with them.
"""
import os
import random
import re
import subprocess
import sys
import time

from run import BUILD, GIF2SWF, build_targets, sh

INPUTS = os.path.join(BUILD, "photos")
OUT = os.path.join(BUILD, "photos-out")


def make_inputs(count):
    from PIL import Image
    os.makedirs(INPUTS, exist_ok=True)
    names = [f"photo{i:03d}.jpg" for i in range(count)]
    if all(os.path.exists(os.path.join(INPUTS, n)) for n in names):
        return [os.path.join(INPUTS, n) for n in names]
    scene = os.path.join(INPUTS, "scene.png")
    if not os.path.exists(scene):
        sh(["convert", "-size", "5000x3600", "-seed", "17", "plasma:fractal", "-blur", "0x1.2",
            "-seed", "5", "-attenuate", "0.35", "+noise", "Gaussian", scene])
    with Image.open(scene) as s:
        scene_rgb = s.convert("RGB")
    for i, name in enumerate(names):
        pick = random.Random(i)
        x, y = pick.randrange(0, 1000), pick.randrange(0, 600)
        photo = scene_rgb.crop((x, y, x + 4000, y + 3000))
        exif = Image.Exif()
        exif[0x010F] = "Glimmerpress"
        exif[0x0110] = "Bench Camera 1"
        exif[0x0112] = 6 if i % 5 == 0 else 1
        photo.save(os.path.join(INPUTS, name), quality=88 + i % 8, subsampling="4:2:0",
                   progressive=i % 4 == 3, exif=exif.tobytes())
    return [os.path.join(INPUTS, n) for n in names]


def measured(args):
    """(seconds, peak MB) of one process under /usr/bin/time -v."""
    start = time.perf_counter()
    run = subprocess.run(["/usr/bin/time", "-v"] + args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                         text=True)
    seconds = time.perf_counter() - start
    if run.returncode != 0:
        raise RuntimeError(f"{args[0]} failed: {run.stderr[-800:]}")
    peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr).group(1))
    return seconds, peak / 1024


def ffmpeg_args(photos, movie):
    listing = os.path.join(OUT, "photos.txt")
    with open(listing, "w") as f:
        for p in photos:
            f.write(f"file '{p}'\nduration 2\n")
        f.write(f"file '{photos[-1]}'\n")
    fit = "scale=1280:720:force_original_aspect_ratio=decrease,pad=1280:720:(ow-iw)/2:(oh-ih)/2,setsar=1,fps=1"
    return ["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "concat", "-safe", "0", "-i", listing,
            "-vf", fit, "-f", "swf", movie]


def main():
    argv = [a for a in sys.argv[1:] if a != "--ffmpeg"]
    with_ffmpeg = len(argv) != len(sys.argv) - 1
    count = int(argv[0]) if argv else 150
    try:
        import PIL  # noqa: F401
    except ImportError:
        print("needs Pillow (python3-pil): run with /usr/bin/python3")
        return 1
    build_targets("gif2swf")
    photos = make_inputs(count)
    os.makedirs(OUT, exist_ok=True)
    common = ["--fit", "1280x720", "--still", "2", "--"] + photos
    rows = []
    load = open("/proc/loadavg").read().split()[:3]
    for label, extra, movie in (("gif2swf --keep-originals", ["--keep-originals"], "kept.swf"),
                                ("gif2swf (resampled)", [], "resampled.swf")):
        path = os.path.join(OUT, movie)
        rows.append((label, measured([GIF2SWF, "-o", path] + extra + common), path))
    if with_ffmpeg:
        path = os.path.join(OUT, "ffmpeg.swf")
        rows.append(("ffmpeg", measured(ffmpeg_args(photos, path)), path))
    source = sum(os.path.getsize(p) for p in photos)
    print(f"{count} photos of 4000x3000 ({source / 1e6:.1f} MB), --fit 1280x720 --still 2; "
          f"{os.cpu_count()} cores, load average {' '.join(load)} before\n")
    print("| converter | s | peak MB | movie MB |")
    print("| --- | ---: | ---: | ---: |")
    for label, (seconds, peak), path in rows:
        print(f"| {label} | {seconds:.1f} | {peak:.0f} | {os.path.getsize(path) / 1e6:.1f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
