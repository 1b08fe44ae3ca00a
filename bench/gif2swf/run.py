#!/usr/bin/env python3
"""gif2swf against ffmpeg on a fixed input set; prints a table.

Run from the repository root:  python3 bench/gif2swf/run.py
Builds an optimised converter in build/bench (Release, no Qt), writes the
inputs once to build/bench/inputs, then measures in one run:
  - the 200 static GIFs, one process per file, gif2swf with one thread
    (-j 1) and with its default (all cores), and ffmpeg;
  - each animation and the 4000x3000 still: gif2swf -j 1 and all cores,
    ffmpeg (-c:v png), and the plain full-frame approach in one process;
  - output size with -z against the GIF's bytes;
  - gif2swf's peak memory (maximum resident set) with -j 1 and all cores.
Figures are wall-clock times on whatever else the machine is doing; the
gif2swf and prototype figures are the best of three runs, ffmpeg's of one.
"""
import os
import subprocess
import sys
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.path.join(ROOT, "build", "bench")
INPUTS = os.path.join(BUILD, "inputs")
OUT = os.path.join(BUILD, "out")
ANIMATIONS = ["anim-sprite", "anim-pixel", "anim-local", "anim-global", "anim-long"]


def sh(args, **kw):
    return subprocess.run(args, check=True, **kw)


def build_targets(*targets):
    if not os.path.exists(os.path.join(BUILD, "build.ninja")):
        sh(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
            "-DGP_BUILD_APP=OFF", "-DGP_BUILD_TESTS=OFF"], stdout=subprocess.DEVNULL)
    sh(["cmake", "--build", BUILD, "-j2", "--target"] + list(targets), stdout=subprocess.DEVNULL)


def build():
    build_targets("gif2swf", "bench_gif2swf_inputs", "bench_gif2swf_prototype")
    if not os.path.exists(os.path.join(INPUTS, "anim-long.gif")):
        sh([os.path.join(BUILD, "bench", "gif2swf", "bench_gif2swf_inputs"), INPUTS],
           stdout=subprocess.DEVNULL)
    os.makedirs(OUT, exist_ok=True)


GIF2SWF = os.path.join(BUILD, "app", "gif2swf")


def timed(args, rounds=1):
    """Best wall-clock seconds of `rounds` runs, and the peak resident MB."""
    best, peak = None, 0
    for _ in range(rounds):
        start = time.perf_counter()
        child = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        t = time.perf_counter() - start
        if status != 0:
            raise RuntimeError(f"{args} failed")
        best = t if best is None else min(best, t)
        peak = max(peak, usage.ru_maxrss / 1024)
    return best, peak


def ffmpeg(src, dst):
    return ["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", src, "-c:v", "png", dst]


def prototype_ms(paths):
    out = subprocess.run([os.path.join(BUILD, "bench", "gif2swf", "bench_gif2swf_prototype")] + paths,
                         check=True, capture_output=True, text=True).stdout
    return {line.split()[0][:-4]: float(line.split()[1]) / 1000 for line in out.splitlines()}


def main():
    build()
    statics = sorted(os.listdir(os.path.join(INPUTS, "statics")))
    cores = os.cpu_count()
    rows = []

    # 200 statics, one process per file: the one-to-one mode's pattern.
    def all_statics(make):
        start = time.perf_counter()
        for name in statics:
            sh(make(os.path.join(INPUTS, "statics", name), os.path.join(OUT, name[:-4] + ".swf")),
               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return time.perf_counter() - start

    one = min(all_statics(lambda i, o: [GIF2SWF, "-j", "1", "-o", o, "--", i]) for _ in range(3))
    ours = min(all_statics(lambda i, o: [GIF2SWF, "-o", o, "--", i]) for _ in range(3))
    theirs = all_statics(ffmpeg)
    rows.append(("200 statics, a process each", (one, 0), (ours, 0), theirs, None, None))

    names = ANIMATIONS + ["big"]
    proto = prototype_ms([os.path.join(INPUTS, n + ".gif") for n in names])
    sizes = []
    for name in names:
        src = os.path.join(INPUTS, name + ".gif")
        out = os.path.join(OUT, name + ".swf")
        one = timed([GIF2SWF, "-j", "1", "-o", out, "--", src], rounds=3)
        ours = timed([GIF2SWF, "-o", out + ".all", "--", src], rounds=3)
        if open(out, "rb").read() != open(out + ".all", "rb").read():
            raise RuntimeError(f"{name}: one thread and all cores wrote different movies")
        theirs = timed(ffmpeg(src, os.path.join(OUT, name + ".ffmpeg.swf")))[0]
        sh([GIF2SWF, "-z", "-o", os.path.join(OUT, name + ".z.swf"), "--", src])
        gif_bytes = os.path.getsize(src)
        swf_bytes = os.path.getsize(os.path.join(OUT, name + ".z.swf"))
        if name in ANIMATIONS:
            sizes.append((gif_bytes, swf_bytes))
        rows.append((name, one, ours, theirs, proto[name], (gif_bytes, swf_bytes)))

    print(f"{cores} cores\n")
    print("| input | -j 1 s | all cores s | -j 1 / all cores | ffmpeg s | ffmpeg / all cores "
          "| plain full frames s | -j 1 peak MB | all cores peak MB | GIF bytes | -z bytes | -z / GIF |")
    print("| --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: | ---: |")
    for name, (one, one_mb), (ours, ours_mb), theirs, plain, size in rows:
        cells = [name, f"{one:.3f}", f"{ours:.3f}", f"{one / ours:.2f}x", f"{theirs:.3f}", f"{theirs / ours:.1f}x"]
        cells += [f"{plain:.3f}" if plain else ""]
        cells += [f"{one_mb:.0f}", f"{ours_mb:.0f}"] if one_mb else ["", ""]
        cells += ([f"{size[0]:,}", f"{size[1]:,}", f"{size[1] / size[0]:.2f}"] if size else ["", "", ""])
        print("| " + " | ".join(cells) + " |")
    g = sum(s[0] for s in sizes)
    z = sum(s[1] for s in sizes)
    print(f"| animation set | | | | | | | | | {g:,} | {z:,} | {z / g:.2f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
