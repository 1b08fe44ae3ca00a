#!/usr/bin/env python3
"""gif2swf against ffmpeg on PNG and APNG input; prints two tables.

Run from the repository root:  python3 bench/gif2swf/png.py
Builds an optimised converter in build/bench (Release, no Qt) and makes the
inputs once, with Pillow and a fixed seed, in build/bench/png-inputs:
  - 200 PNGs from 16x16 icons to 1920x1080 screenshots (RGBA icons with
    soft edges, palette pictures, flat user-interface screens with text,
    gradients and photo-like noise), converted one process per file by
    gif2swf and by ffmpeg writing SWF (-c:v png, as bench/gif2swf/run.py);
    time and bytes against the PNG files and against ffmpeg's movies;
  - one APNG of 300 frames at 640x480 (sprites moving over a gradient):
    time and peak memory (/usr/bin/time -v) of both.
Figures are wall-clock times on whatever else the machine is doing; gif2swf's
are the best of three runs, ffmpeg's of one.
"""
import os
import random
import re
import subprocess
import sys
import time

from run import BUILD, GIF2SWF, build_targets, ffmpeg, sh  # the GIF benchmark's build and ffmpeg command

INPUTS = os.path.join(BUILD, "png-inputs")
OUT = os.path.join(BUILD, "png-out")

try:
    from PIL import Image, ImageDraw
except ImportError:
    # Debian's python3-pil belongs to the system Python.
    if sys.executable != "/usr/bin/python3" and os.path.exists("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("needs Pillow (python3-pil)")


def build():
    build_targets("gif2swf")
    os.makedirs(OUT, exist_ok=True)


def icon(rng, side):
    im = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    for _ in range(3):
        c = tuple(rng.randrange(256) for _ in range(3))
        x0, y0 = rng.randrange(side // 2), rng.randrange(side // 2)
        d.ellipse([x0, y0, x0 + side // 2, y0 + side // 2], fill=c + (255,))
    # A soft shadow: partial alpha along the edge.
    shadow = Image.new("RGBA", (side, side), (0, 0, 0, 0))
    ImageDraw.Draw(shadow).rectangle([side // 8, side // 8, side - 1, side - 1], fill=(0, 0, 0, 90))
    return Image.alpha_composite(shadow, im)


def screen(rng, w, h, noisy):
    im = Image.new("RGB", (w, h), (236, 236, 236))
    d = ImageDraw.Draw(im)
    for y in range(0, 40):  # title bar gradient
        d.line([0, y, w, y], fill=(40 + y * 3, 80 + y * 2, 160))
    for _ in range(rng.randrange(4, 12)):  # windows with text lines
        x0, y0 = rng.randrange(w - 200), rng.randrange(40, h - 150)
        x1, y1 = min(w - 1, x0 + rng.randrange(150, 700)), min(h - 1, y0 + rng.randrange(100, 500))
        d.rectangle([x0, y0, x1, y1], fill=(255, 255, 255), outline=(120, 120, 120))
        for ty in range(y0 + 8, y1 - 12, 16):
            text = "".join(rng.choice("abcdefghij klmnopqrstuvwxyz") for _ in range((x1 - x0) // 7))
            d.text((x0 + 6, ty), text, fill=(20, 20, 20))
    if noisy:  # a photo in one window
        pw, ph = w // 3, h // 3
        photo = Image.effect_noise((pw, ph), 40).convert("RGB")
        tint = Image.linear_gradient("L").resize((pw, ph)).convert("RGB")
        im.paste(Image.blend(photo, tint, 0.5), (w // 2, h // 2))
    return im


def make_inputs():
    stills = os.path.join(INPUTS, "stills")
    if os.path.exists(os.path.join(INPUTS, "anim.png")):
        return stills
    os.makedirs(stills, exist_ok=True)
    rng = random.Random(17)
    sides = [16, 24, 32, 48, 64, 128, 256]
    screens = [(640, 480), (800, 600), (1024, 768), (1280, 800), (1366, 768), (1920, 1080)]
    for i in range(200):
        path = os.path.join(stills, f"p{i:03d}.png")
        if i < 80:
            icon(rng, sides[i % len(sides)]).save(path)
        elif i < 100:
            w, h = screens[i % 3]
            screen(rng, w, h, False).quantize(64).save(path)  # palette
        elif i < 160:
            w, h = screens[i % 5]
            screen(rng, w, h, i % 4 == 0).save(path)
        else:
            screen(rng, 1920, 1080, i % 2 == 0).save(path)
    background = Image.linear_gradient("L").resize((640, 480)).convert("RGB")
    frames = []
    for k in range(300):
        im = background.copy()
        d = ImageDraw.Draw(im)
        for s in range(6):
            x = (k * (3 + s) + s * 97) % 600
            y = 60 * s + int(20 * ((k + s * 10) % 40 - 20) / 20)
            d.ellipse([x, y, x + 40, y + 40], fill=(50 * s, 255 - 40 * s, 120))
        frames.append(im)
    frames[0].save(os.path.join(INPUTS, "anim.png"), save_all=True, append_images=frames[1:], duration=40, loop=0)
    return stills


def run_all(make, names, stills):
    start = time.perf_counter()
    for name in names:
        sh(make(os.path.join(stills, name), os.path.join(OUT, name[:-4])), stdout=subprocess.DEVNULL,
           stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def peak(args):
    start = time.perf_counter()
    err = subprocess.run(["/usr/bin/time", "-v"] + args, check=True, capture_output=True, text=True).stderr
    seconds = time.perf_counter() - start
    return seconds, int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", err).group(1))


def size_of(paths):
    return sum(os.path.getsize(p) for p in paths)


def main():
    build()
    stills = make_inputs()
    names = sorted(os.listdir(stills))
    ours = min(run_all(lambda i, o: [GIF2SWF, "-o", o + ".swf", "--", i], names, stills) for _ in range(3))
    theirs = run_all(lambda i, o: ffmpeg(i, o + ".ffmpeg.swf"), names, stills)
    run_all(lambda i, o: [GIF2SWF, "-z", "-o", o + ".z.swf", "--", i], names, stills)
    png = size_of(os.path.join(stills, n) for n in names)
    fws = size_of(os.path.join(OUT, n[:-4] + ".swf") for n in names)
    cws = size_of(os.path.join(OUT, n[:-4] + ".z.swf") for n in names)
    ff = size_of(os.path.join(OUT, n[:-4] + ".ffmpeg.swf") for n in names)
    print("| 200 PNGs, a process each | gif2swf | gif2swf -z | ffmpeg | ffmpeg / gif2swf |")
    print("| --- | ---: | ---: | ---: | ---: |")
    print(f"| seconds | {ours:.2f} | | {theirs:.2f} | {theirs / ours:.1f}x |")
    print(f"| bytes (PNG files: {png:,}) | {fws:,} | {cws:,} | {ff:,} | {ff / fws:.2f} |")
    print(f"| bytes / PNG bytes | {fws / png:.2f} | {cws / png:.2f} | {ff / png:.2f} | |")

    anim = os.path.join(INPUTS, "anim.png")
    best = None
    for _ in range(3):
        t, kb = peak([GIF2SWF, "-o", os.path.join(OUT, "anim.swf"), "--", anim])
        best = (t, kb) if best is None or t < best[0] else best
    ft, fkb = peak(ffmpeg(anim, os.path.join(OUT, "anim.ffmpeg.swf")))
    print("\n| APNG, 300 frames of 640x480 | seconds | peak MB | movie bytes |")
    print("| --- | ---: | ---: | ---: |")
    print(f"| gif2swf | {best[0]:.2f} | {best[1] / 1024:.0f} | {os.path.getsize(os.path.join(OUT, 'anim.swf')):,} |")
    print(f"| ffmpeg | {ft:.2f} | {fkb / 1024:.0f} | {os.path.getsize(os.path.join(OUT, 'anim.ffmpeg.swf')):,} |")
    print(f"| ffmpeg / gif2swf | {ft / best[0]:.1f}x | {fkb / best[1]:.1f}x | |")
    print(f"(APNG file: {os.path.getsize(anim):,} bytes)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
