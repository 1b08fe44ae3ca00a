#!/usr/bin/env python3
"""gif2swf on an animated WebP of 300 frames at 640x480, against ffmpeg.

Run from the repository root:  python3 bench/gif2swf/webp_anim.py
Builds an optimised converter in build/bench (Release, no Qt) and makes the
input once in build/bench/webp (Pillow, from synthetic frames drawn here:
a fixed fractal background that pans every 50 frames, sprites moving over
it; lossy, quality 80, 40 ms a frame; Pillow's encoder stores the changed
rectangles). Then prints, in one run:
  - gif2swf: wall-clock time (best of three) and peak memory, FWS and CWS;
  - ffmpeg on the same file. Debian's ffmpeg 5.1 does not decode animated
    WebP (its webp decoder stops at "image data not found"); that is tried
    and said, and ffmpeg is then given the same 300 frames extracted by
    Pillow as PNG files (the time to extract them is printed apart);
  - the ratios ffmpeg / gif2swf for time and memory, and the sizes.
Figures are for whatever else the machine is doing. Nothing here is a test.
"""
import os
import re
import subprocess
import sys
import time

try:
    from PIL import Image, ImageDraw
except ImportError:  # another Python first on PATH: Debian's has Pillow
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != "/usr/bin/python3":
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.path.join(ROOT, "build", "bench")
WORK = os.path.join(BUILD, "webp")
GIF2SWF = os.path.join(BUILD, "app", "gif2swf")
FRAMES, WIDTH, HEIGHT, DURATION_MS = 300, 640, 480, 40


def sh(args, **kw):
    return subprocess.run(args, check=True, **kw)


def build():
    if not os.path.exists(os.path.join(BUILD, "build.ninja")):
        sh(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            "-DGP_BUILD_APP=OFF", "-DGP_BUILD_TESTS=OFF"], stdout=subprocess.DEVNULL)
    sh(["cmake", "--build", BUILD, "-j2", "--target", "gif2swf"], stdout=subprocess.DEVNULL)


def frames():
    """The synthetic frames, the same on every run."""
    background = Image.effect_mandelbrot((WIDTH * 2, HEIGHT * 2), (-2.2, -1.4, 1.0, 1.4), 200)
    background = Image.merge("RGB", (background, background.point(lambda v: (v * 3) % 256),
                                     background.point(lambda v: 255 - v)))
    for i in range(FRAMES):
        pan = (i // 50) * 60
        frame = background.crop((pan, pan // 2, pan + WIDTH, pan // 2 + HEIGHT))
        draw = ImageDraw.Draw(frame)
        for k in range(6):
            x = (i * (3 + k) + k * 97) % (WIDTH - 60)
            y = (i * (2 + k) + k * 61) % (HEIGHT - 60)
            draw.ellipse((x, y, x + 60, y + 60), fill=(40 * k, 255 - 30 * k, 128))
        draw.rectangle((0, HEIGHT - 12, WIDTH * (i + 1) // FRAMES, HEIGHT), fill=(255, 255, 255))
        yield frame


def make_input():
    path = os.path.join(WORK, "anim300.webp")
    if not os.path.exists(path):
        os.makedirs(WORK, exist_ok=True)
        first, *rest = list(frames())
        first.save(path + ".part", "WEBP", save_all=True, append_images=rest, duration=DURATION_MS, loop=0,
                   quality=80, method=4)
        os.replace(path + ".part", path)
    return path


def extract_pngs(src):
    """The frames as Pillow decodes them, for an ffmpeg that cannot."""
    folder = os.path.join(WORK, "frames")
    os.makedirs(folder, exist_ok=True)
    start = time.perf_counter()
    with Image.open(src) as im:
        for i in range(im.n_frames):
            im.seek(i)
            im.convert("RGBA").save(os.path.join(folder, "f%04d.png" % i), compress_level=1)
    return os.path.join(folder, "f%04d.png"), time.perf_counter() - start


def measure(args, rounds=3):
    """Best wall-clock time of `rounds` runs and the largest peak memory (kB)."""
    best, peak = None, 0
    for _ in range(rounds):
        start = time.perf_counter()
        r = subprocess.run(["/usr/bin/time", "-v"] + args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                           text=True)
        t = time.perf_counter() - start
        if r.returncode != 0:
            raise RuntimeError(" ".join(args) + ": " + r.stderr.strip().splitlines()[0])
        best = t if best is None else min(best, t)
        peak = max(peak, int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", r.stderr).group(1)))
    return best, peak


def ffmpeg(src, dst, rate=None):
    rate_args = ["-framerate", str(rate)] if rate else []
    return ["ffmpeg", "-nostdin", "-loglevel", "error", "-y"] + rate_args + ["-i", src, "-c:v", "png", dst]


def main():
    build()
    src = make_input()
    out = os.path.join(WORK, "out")
    os.makedirs(out, exist_ok=True)
    mine = os.path.join(out, "gif2swf.swf")
    t_fws, m_fws = measure([GIF2SWF, "-q", "-o", mine, src])
    t_cws, m_cws = measure([GIF2SWF, "-q", "-z", "-o", mine + ".cws.swf", src])

    theirs = os.path.join(out, "ffmpeg.swf")
    direct = subprocess.run(ffmpeg(src, theirs), capture_output=True, text=True)
    if direct.returncode == 0:
        what = "ffmpeg, the WebP itself"
        t_ff, m_ff = measure(ffmpeg(src, theirs), 1)
        extract = None
    else:
        reason = (direct.stderr.strip().splitlines() or ["exit %d" % direct.returncode])[0]
        print(f"ffmpeg cannot decode the animated WebP ({reason});")
        print("it is given the same frames as PNG files extracted with Pillow instead.")
        pattern, extract = extract_pngs(src)
        what = "ffmpeg, 300 PNG frames"
        t_ff, m_ff = measure(ffmpeg(pattern, theirs, 1000 // DURATION_MS), 1)

    size = os.path.getsize
    print()
    print(f"input: {FRAMES} frames, {WIDTH}x{HEIGHT}, {DURATION_MS} ms each, lossy WebP of {size(src):,} bytes")
    print("| converter | time s | peak MB | movie bytes |")
    print("| --- | ---: | ---: | ---: |")
    print(f"| gif2swf (FWS) | {t_fws:.2f} | {m_fws / 1024:.1f} | {size(mine):,} |")
    print(f"| gif2swf -z (CWS) | {t_cws:.2f} | {m_cws / 1024:.1f} | {size(mine + '.cws.swf'):,} |")
    print(f"| {what} | {t_ff:.2f} | {m_ff / 1024:.1f} | {size(theirs):,} |")
    if extract is not None:
        print(f"| (Pillow extracting the frames, not counted) | {extract:.2f} | | |")
    print()
    print(f"ffmpeg / gif2swf: time {t_ff / t_fws:.2f}x, peak memory {m_ff / m_fws:.2f}x, "
          f"movie size {size(theirs) / size(mine):.2f}x (FWS); "
          f"time {t_ff / t_cws:.2f}x, movie size {size(theirs) / size(mine + '.cws.swf'):.2f}x (CWS)")


if __name__ == "__main__":
    main()
