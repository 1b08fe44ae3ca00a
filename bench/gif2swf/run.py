#!/usr/bin/env python3
"""gif2swf against ffmpeg on a fixed input set; prints a table.

Run from the repository root:  python3 bench/gif2swf/run.py
Builds an optimised converter in build/bench (Release, no Qt), writes the
inputs once to build/bench/inputs, then measures in one run:
  - the 200 static GIFs, one process per file, gif2swf and ffmpeg;
  - each animation and the 4000x3000 still: gif2swf, ffmpeg
    (-c:v png), and the plain full-frame approach in one process;
  - output size with -z against the GIF's bytes;
  - peak memory (/usr/bin/time -v) for the 4000x3000 still.
Figures are wall-clock times on whatever else the machine is doing; the
gif2swf and prototype figures are the best of three runs, ffmpeg's of one.
"""
import os
import re
import subprocess
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.path.join(ROOT, "build", "bench")
INPUTS = os.path.join(BUILD, "inputs")
OUT = os.path.join(BUILD, "out")
ANIMATIONS = ["anim-sprite", "anim-pixel", "anim-local", "anim-global"]


def sh(args, **kw):
    return subprocess.run(args, check=True, **kw)


def build_targets(*targets):
    if not os.path.exists(os.path.join(BUILD, "build.ninja")):
        sh(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            "-DGP_BUILD_APP=OFF", "-DGP_BUILD_TESTS=OFF"], stdout=subprocess.DEVNULL)
    sh(["cmake", "--build", BUILD, "-j2", "--target", *targets], stdout=subprocess.DEVNULL)


def build():
    build_targets("gif2swf", "bench_gif2swf_inputs", "bench_gif2swf_prototype")
    if not os.path.exists(os.path.join(INPUTS, "big.gif")):
        sh([os.path.join(BUILD, "bench", "gif2swf", "bench_gif2swf_inputs"), INPUTS],
           stdout=subprocess.DEVNULL)
    os.makedirs(OUT, exist_ok=True)


GIF2SWF = os.path.join(BUILD, "app", "gif2swf")


def timed(args, rounds=1):
    best = None
    for _ in range(rounds):
        start = time.perf_counter()
        sh(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        t = time.perf_counter() - start
        best = t if best is None else min(best, t)
    return best


def ffmpeg(src, dst):
    return ["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", src, "-c:v", "png", dst]


def prototype_ms(paths):
    out = subprocess.run([os.path.join(BUILD, "bench", "gif2swf", "bench_gif2swf_prototype")] + paths,
                         check=True, capture_output=True, text=True).stdout
    return {line.split()[0][:-4]: float(line.split()[1]) / 1000 for line in out.splitlines()}


def peak_kb(args):
    err = subprocess.run(["/usr/bin/time", "-v"] + args, check=True, capture_output=True, text=True).stderr
    return int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", err).group(1))


def main():
    build()
    statics = sorted(os.listdir(os.path.join(INPUTS, "statics")))
    rows = []

    # 200 statics, one process per file: the one-to-one mode's pattern.
    def all_statics(make):
        start = time.perf_counter()
        for name in statics:
            sh(make(os.path.join(INPUTS, "statics", name), os.path.join(OUT, name[:-4] + ".swf")),
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return time.perf_counter() - start

    ours = min(all_statics(lambda i, o: [GIF2SWF, "-o", o, "--", i]) for _ in range(3))
    theirs = all_statics(ffmpeg)
    rows.append(("200 statics, a process each", ours, theirs, None, None))

    names = ANIMATIONS + ["big"]
    proto = prototype_ms([os.path.join(INPUTS, n + ".gif") for n in names])
    sizes = []
    for name in names:
        src = os.path.join(INPUTS, name + ".gif")
        ours = timed([GIF2SWF, "-o", os.path.join(OUT, name + ".swf"), "--", src], rounds=3)
        theirs = timed(ffmpeg(src, os.path.join(OUT, name + ".ffmpeg.swf")))
        sh([GIF2SWF, "-z", "-o", os.path.join(OUT, name + ".z.swf"), "--", src])
        gif_bytes = os.path.getsize(src)
        swf_bytes = os.path.getsize(os.path.join(OUT, name + ".z.swf"))
        if name in ANIMATIONS:
            sizes.append((gif_bytes, swf_bytes))
        rows.append((name, ours, theirs, proto[name], (gif_bytes, swf_bytes)))

    print("| input | gif2swf s | ffmpeg s | ffmpeg / gif2swf | plain full frames s | gif2swf / plain "
          "| GIF bytes | -z bytes | -z / GIF |")
    print("| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |")
    for name, ours, theirs, plain, size in rows:
        cells = [name, f"{ours:.3f}", f"{theirs:.3f}", f"{theirs / ours:.1f}x"]
        cells += [f"{plain:.3f}", f"{ours / plain:.2f}"] if plain else ["", ""]
        cells += ([f"{size[0]:,}", f"{size[1]:,}", f"{size[1] / size[0]:.2f}"] if size else ["", "", ""])
        print("| " + " | ".join(cells) + " |")
    g = sum(s[0] for s in sizes)
    z = sum(s[1] for s in sizes)
    print(f"| animation set | | | | | | {g:,} | {z:,} | {z / g:.2f} |")
    big = os.path.join(INPUTS, "big.gif")
    kb = peak_kb([GIF2SWF, "-o", os.path.join(OUT, "big.swf"), "--", big])
    print(f"\nPeak memory, 4000x3000 still: {kb / 1024:.0f} MB (RGBA canvas 46 MB)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
