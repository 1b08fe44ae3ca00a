#!/usr/bin/env python3
"""gif2swf against ffmpeg making one 1280x720 slideshow of 300 mixed
pictures; prints a table.

Run from the repository root with Debian's Python (it needs python3-pil,
and ImageMagick for the photos' content):

    /usr/bin/python3 bench/gif2swf/slideshow.py [--no-ffmpeg] [PHOTOS GIFS]

--no-ffmpeg leaves ffmpeg out (it takes about 20 minutes): gif2swf with
one thread against all cores only.

Inputs, made once and the same bytes every run on the same packages: the
200 camera-sized JPEGs of jpeg.py (3000x2000, build/bench/jpeg) and 100
GIFs made here with Pillow in build/bench/slides (fixed seeds): every other
one an animation of 12 frames of 320x240 at 8/100 s, the others 800x600
stills of 32 colours. Order: two photos, then a GIF.

One run each, the whole queue in one process:
- gif2swf --fit 1280x720 --still 2: photos and GIF stills larger than
  the slide resampled to it (before that existed, and with
  --keep-originals: kept as they are and scaled by the placement, which
  bench/README.md's table shows), GIFs at their own speed, each still 2 s; with one thread
  (-j 1) and with all cores (the default), which must write the same movie;
- ffmpeg: every input its own -i (a still looped for 2 s), each scaled
  down to fit and padded to 1280x720 (scale, pad; a still JPEG looped by
  -loop 1, a still GIF by -stream_loop -1, each for 2 s), joined by the concat
  filter at gif2swf's rate (12.5 fps: the delays' common divisor), written
  as SWF (Sorenson H.263, its default). ffmpeg's concat demuxer cannot mix
  JPEG and GIF inputs (it keeps the first file's decoder).
Time is wall-clock; peak memory is the process's maximum resident set.
"""
import os
import random
import subprocess
import sys
import time

from run import BUILD, GIF2SWF, build_targets

import jpeg

GIFS = os.path.join(BUILD, "slides")
OUT = os.path.join(BUILD, "slides-out")
STILL = 2


def make_gifs(count):
    from PIL import Image, ImageDraw
    os.makedirs(GIFS, exist_ok=True)
    names = [f"gif{i:03d}.gif" for i in range(count)]
    for i, name in enumerate(names):
        path = os.path.join(GIFS, name)
        if os.path.exists(path):
            continue
        rnd = random.Random(1000 + i)
        animated = i % 2 == 0
        size = (320, 240) if animated else (800, 600)
        colours = [tuple(rnd.randrange(256) for _ in range(3)) for _ in range(32)]
        frames = []
        for f in range(12 if animated else 1):
            im = Image.new("RGB", size, colours[0])
            draw = ImageDraw.Draw(im)
            for k in range(40):
                x, y = rnd.randrange(size[0]), rnd.randrange(size[1])
                r = rnd.randrange(8, 60)
                draw.ellipse((x - r + 4 * f, y - r, x + r + 4 * f, y + r), fill=colours[1 + k % 31])
            frames.append(im.quantize(colors=32))
        frames[0].save(path, save_all=animated, append_images=frames[1:] if animated else [], duration=80,
                       loop=0)
    return [os.path.join(GIFS, n) for n in names]


def run(args):
    """(seconds, peak resident MB, standard output) of one process."""
    start = time.perf_counter()
    child = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    out, err = child.stdout.read().decode(), child.stderr.read().decode(errors="replace")
    if status != 0:
        raise RuntimeError(f"{args[0]} failed: {err[:500]}")
    return seconds, usage.ru_maxrss / 1024, out.strip()


def ffmpeg_args(inputs, movie):
    args = ["ffmpeg", "-nostdin", "-loglevel", "error", "-y"]
    for path, animated in inputs:
        if not animated:
            # The image demuxer loops a JPEG; the GIF demuxer has no such option.
            args += ["-stream_loop", "-1"] if path.endswith(".gif") else ["-loop", "1"]
            args += ["-t", str(STILL)]
        args += ["-i", path]
    fit = ("scale=1280:720:force_original_aspect_ratio=decrease,pad=1280:720:(ow-iw)/2:(oh-ih)/2:white,"
           "setsar=1,fps=12.5,format=yuv420p")
    graph = ";".join(f"[{i}:v]{fit}[v{i}]" for i in range(len(inputs)))
    graph += ";" + "".join(f"[v{i}]" for i in range(len(inputs))) + f"concat=n={len(inputs)}:v=1:a=0[out]"
    script = os.path.join(OUT, "graph.txt")
    with open(script, "w") as f:
        f.write(graph)
    return args + ["-filter_complex_script", script, "-map", "[out]", "-r", "12.5", "-f", "swf", movie]


def main():
    argv = [a for a in sys.argv[1:] if a != "--no-ffmpeg"]
    with_ffmpeg = len(argv) == len(sys.argv) - 1
    photos = int(argv[0]) if len(argv) > 0 else 200
    gifs = int(argv[1]) if len(argv) > 1 else 100
    try:
        import PIL  # noqa: F401
    except ImportError:
        print("needs Pillow (python3-pil): run with /usr/bin/python3")
        return 1
    build_targets("gif2swf")
    photo_paths = [os.path.join(jpeg.INPUTS, n) for n in jpeg.make_inputs(photos)]
    gif_paths = make_gifs(gifs)
    inputs = []
    while photo_paths or gif_paths:
        inputs += [(p, False) for p in photo_paths[:2]] + [(g, int(g[-7:-4]) % 2 == 0) for g in gif_paths[:1]]
        photo_paths, gif_paths = photo_paths[2:], gif_paths[1:]
    os.makedirs(OUT, exist_ok=True)
    ours_movie = os.path.join(OUT, "gif2swf.swf")
    ffmpeg_movie = os.path.join(OUT, "ffmpeg.swf")
    one_movie = os.path.join(OUT, "gif2swf-j1.swf")
    args = ["--fit", "1280x720", "--still", str(STILL), "--summary", "--"] + [p for p, _ in inputs]
    # One thread, then all cores (the default), in the same minutes.
    one = run([GIF2SWF, "-j", "1", "-o", one_movie] + args)
    ours = run([GIF2SWF, "-o", ours_movie] + args)
    movies = [one_movie, ours_movie]
    if with_ffmpeg:
        theirs = run(ffmpeg_args(inputs, ffmpeg_movie))
        movies.append(ffmpeg_movie)
    size = {m: os.path.getsize(m) for m in movies}
    if open(one_movie, "rb").read() != open(ours_movie, "rb").read():
        raise RuntimeError("the movie of one thread differs from the one of all cores")
    source = sum(os.path.getsize(p) for p, _ in inputs)
    print(f"{len(inputs)} inputs ({photos} JPEGs of 3000x2000, {gifs} GIFs), {source:,} bytes; "
          f"gif2swf --summary: {ours[2]}; {os.cpu_count()} cores\n")
    print("| converter | s | s / gif2swf's | peak MB | MB / gif2swf's | movie bytes | bytes / gif2swf's |")
    print("| --- | ---: | ---: | ---: | ---: | ---: | ---: |")
    rows = [("gif2swf -j 1", one, one_movie), ("gif2swf, all cores", ours, ours_movie)]
    if with_ffmpeg:
        rows.append(("ffmpeg", theirs, ffmpeg_movie))
    for label, (seconds, peak, _), movie in rows:
        print(f"| {label} | {seconds:.2f} | {seconds / ours[0]:.2f}x | {peak:.0f} | {peak / ours[1]:.2f}x "
              f"| {size[movie]:,} | {size[movie] / size[ours_movie]:.2f}x |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
