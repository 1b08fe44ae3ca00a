#!/usr/bin/env python3
"""gif2swf against ffmpeg on 200 camera-sized JPEGs, one process per file;
prints a table.

Run from the repository root with Debian's Python (it needs python3-pil,
and ImageMagick for the pictures' content):

    /usr/bin/python3 bench/gif2swf/jpeg.py [COUNT]

Builds an optimised converter in build/bench (Release, no Qt) and writes the
inputs once to build/bench/jpeg: a 4500x3000 plasma fractal with grain
(ImageMagick, fixed seeds), cut into COUNT (200) photos of 3000x2000 at
fixed pseudo-random places, saved by Pillow as cameras write them: EXIF
with make, model and orientation (a fifth of them turned, orientation 6),
4:2:0, quality 88 to 95, every fourth one progressive. Same bytes every
run on the same packages.

Then, in one run, each file is converted in its own process by gif2swf
(best of three rounds) and by ffmpeg in two ways: its default SWF
(re-encoded to Sorenson H.263, lossy) and -c:v copy (the JPEG kept as it
is, like gif2swf); one round each. Sizes: every movie against its JPEG.
Figures are wall-clock times on whatever else the machine is doing.
"""
import os
import random
import subprocess
import sys
import time

from run import BUILD, GIF2SWF, build_targets, sh

INPUTS = os.path.join(BUILD, "jpeg")
OUT = os.path.join(BUILD, "jpeg-out")


def make_inputs(count):
    from PIL import Image
    os.makedirs(INPUTS, exist_ok=True)
    names = [f"photo{i:03d}.jpg" for i in range(count)]
    if all(os.path.exists(os.path.join(INPUTS, n)) for n in names):
        return names
    scene = os.path.join(INPUTS, "scene.png")
    if not os.path.exists(scene):
        sh(["convert", "-size", "4500x3000", "-seed", "17", "plasma:fractal", "-blur", "0x1.2",
            "-seed", "5", "-attenuate", "0.35", "+noise", "Gaussian", scene])
    with Image.open(scene) as s:
        scene_rgb = s.convert("RGB")
    for i, name in enumerate(names):
        pick = random.Random(i)
        x, y = pick.randrange(0, 1500), pick.randrange(0, 1000)
        photo = scene_rgb.crop((x, y, x + 3000, y + 2000))
        exif = Image.Exif()
        exif[0x010F] = "Glimmerpress"      # Make
        exif[0x0110] = "Bench Camera 1"    # Model
        exif[0x0112] = 6 if i % 5 == 0 else 1
        photo.save(os.path.join(INPUTS, name), quality=88 + i % 8, subsampling="4:2:0",
                   progressive=i % 4 == 3, exif=exif.tobytes())
    return names


def each(names, make):
    start = time.perf_counter()
    for n in names:
        sh(make(os.path.join(INPUTS, n), os.path.join(OUT, n[:-4])), stdout=subprocess.DEVNULL,
           stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def total(names, suffix):
    return sum(os.path.getsize(os.path.join(OUT, n[:-4] + suffix)) for n in names)


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 200
    try:
        import PIL  # noqa: F401
    except ImportError:
        print("needs Pillow (python3-pil): run with /usr/bin/python3")
        return 1
    build_targets("gif2swf")
    names = make_inputs(count)
    os.makedirs(OUT, exist_ok=True)
    ffmpeg = ["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i"]
    ours = min(each(names, lambda i, o: [GIF2SWF, "-o", o + ".swf", "--", i]) for _ in range(3))
    default = each(names, lambda i, o: ffmpeg + [i, o + ".ffmpeg.swf"])
    copy = each(names, lambda i, o: ffmpeg + [i, "-c:v", "copy", o + ".copy.swf"])
    jpeg = sum(os.path.getsize(os.path.join(INPUTS, n)) for n in names)
    ratios = [os.path.getsize(os.path.join(OUT, n[:-4] + ".swf")) / os.path.getsize(os.path.join(INPUTS, n))
              for n in names]
    print(f"{count} JPEGs of 3000x2000, {jpeg:,} bytes, one process per file\n")
    print("| converter | s | ms per file | s / gif2swf's | movie bytes | movie / JPEG |")
    print("| --- | ---: | ---: | ---: | ---: | ---: |")
    for label, seconds, suffix in (("gif2swf", ours, ".swf"), ("ffmpeg (default: re-encoded)", default, ".ffmpeg.swf"),
                                   ("ffmpeg -c:v copy (kept)", copy, ".copy.swf")):
        size = total(names, suffix)
        print(f"| {label} | {seconds:.2f} | {1000 * seconds / count:.1f} | {seconds / ours:.1f}x | {size:,} "
              f"| {size / jpeg:.4f} |")
    print(f"\ngif2swf movie against its JPEG, per file: {min(ratios):.4f} to {max(ratios):.4f} "
          "(a turned photo leaves its EXIF segment out)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
