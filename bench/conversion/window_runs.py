#!/usr/bin/env python3
"""The real program, through its window, on real-world-sized jobs.

1. One to one over 2,000 animated GIFs of 40 to 200 KB: one converter at a
   time (GLIMMERPRESS_JOBS=1, the way every run went before) against the
   default (one converter per core), in one run; prints both times and the
   ratio.
2. Many to one over a 300-file list: Start in the window against the
   converter alone with the arguments the window gives it (`gif2swf
   --still 1 --fit largest --summary -o ... --keep-going --progress
   --files0-from -`, the list on standard input), each with the
   converter's default (all cores) and with one thread (the window through
   a copy of the application folder whose gif2swf is a script adding
   `-j 1`), in one run; prints the times, the ratio and what the window
   adds.

Run from the repository root after a build (make build, or the test preset):
    python3 bench/conversion/window_runs.py [APP_DIR] [--files N]
APP_DIR defaults to build/release/app. The GIFs are made once with ffmpeg
into build/bench/window (60 distinct animations, copied under 2,000 names in
40 folders). Needs Xvfb, xdotool, dbus-daemon, at-spi2-core, ffmpeg
(scripts/install-deps.sh --test). Times are wall-clock, best of two.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import gpdrive  # noqa: E402
from gpdrive import wait_for  # noqa: E402

WORK = os.path.join(ROOT, "build", "bench", "window")
DISTINCT = 60


def make_gifs(count):
    """count GIF paths of 40-200 KB animations, made once."""
    source = os.path.join(WORK, "distinct")
    os.makedirs(source, exist_ok=True)
    for i in range(DISTINCT):
        gif = os.path.join(source, f"a{i:02d}.gif")
        if os.path.exists(gif):
            continue
        size = 120 + (i % 6) * 24
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                        f"testsrc2=size={size}x{size * 3 // 4}:rate=10:duration={1 + i % 3}",
                        "-vf", f"hue=h={i * 6}", gif], check=True)
    folder = os.path.join(WORK, f"job{count}")
    paths = []
    for n in range(count):
        path = os.path.join(folder, f"set{n % 40:02d}", f"clip{n:04d}.gif")
        if not os.path.exists(path):
            os.makedirs(os.path.dirname(path), exist_ok=True)
            shutil.copy(os.path.join(source, f"a{n % DISTINCT:02d}.gif"), path)
        paths.append(path)
    return folder, paths


def window_run(app, folder, count, many_to_one, jobs=None):
    """Seconds from Start to the result message in the real window."""
    work = tempfile.mkdtemp(prefix="gp-bench-")
    out = os.path.join(work, "out") + "/"
    os.makedirs(out)
    s = gpdrive.Session(app, work)
    if jobs:
        s.env["GLIMMERPRESS_JOBS"] = str(jobs)
    s.write_settings({"ShowAgain": "1", "Text2": out, "Delay": "1", "TabControl1": "0",
                      "Option1": str(many_to_one), "Option2": str(not many_to_one)})
    try:
        s.start_x()
        s.start_bus()
        s.start_app(120, command=[os.path.join(app, "glimmerpress"), folder])
        wait_for("the queue", lambda: len(s.queue()) == count, 300, interval=0.5)
        s.focus_main_window()
        started = time.monotonic()
        s.key("F5")
        box = s.message_box(3600)
        seconds = time.monotonic() - started
        if not box.text.startswith("Done."):
            sys.exit(f"the run did not succeed: {box.text[:300]!r}")
        return seconds
    finally:
        s.close()
        shutil.rmtree(work, ignore_errors=True)


def one_thread_app(app):
    """A copy of the application folder (hard links) whose converter runs with -j 1."""
    copy = os.path.join(WORK, "app-j1")
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(app, copy, copy_function=os.link)
    real = os.path.join(copy, "gif2swf.real")
    os.rename(os.path.join(copy, "gif2swf"), real)
    wrapper = os.path.join(copy, "gif2swf")
    with open(wrapper, "w") as f:
        f.write(f'#!/bin/sh\nexec "{real}" -j 1 "$@"\n')
    os.chmod(wrapper, 0o755)
    return copy


def converter_alone(app, paths, jobs=None):
    work = tempfile.mkdtemp(prefix="gp-bench-")
    try:
        listing = b"".join(os.fsencode(p) + b"\0" for p in paths)
        started = time.monotonic()
        subprocess.run([os.path.join(app, "gif2swf")] + (["-j", str(jobs)] if jobs else [])
                       + ["--still", "1", "--fit", "largest", "--summary", "-o", os.path.join(work, "output.swf"),
                          "--keep-going", "--progress", "--files0-from", "-"],
                       input=listing, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return time.monotonic() - started
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("app", nargs="?", default=os.path.join(ROOT, "build", "release", "app"))
    ap.add_argument("--files", type=int, default=2000)
    args = ap.parse_args()
    app = os.path.abspath(args.app)
    folder, paths = make_gifs(args.files)
    sizes = [os.path.getsize(p) for p in paths]
    print(f"one to one: {len(paths)} GIFs, {min(sizes) // 1024}-{max(sizes) // 1024} KB, "
          f"{os.cpu_count()} cores")
    single, parallel = [], []
    for _ in range(2):
        single.append(window_run(app, folder, len(paths), False, jobs=1))
        parallel.append(window_run(app, folder, len(paths), False))
    print(f"  one converter at a time: {min(single):7.1f} s")
    print(f"  one per core:            {min(parallel):7.1f} s   ratio {min(single) / min(parallel):.2f}x")

    folder, paths = make_gifs(300)
    single_app = one_thread_app(app)
    window, window1, alone, alone1 = [], [], [], []
    for _ in range(2):
        window.append(window_run(app, folder, len(paths), True))
        window1.append(window_run(single_app, folder, len(paths), True))
        alone.append(converter_alone(app, sorted(paths)))
        alone1.append(converter_alone(app, sorted(paths), jobs=1))
    print(f"many to one: {len(paths)} GIFs")
    print(f"  through the window, one thread:  {min(window1):6.2f} s")
    print(f"  through the window, all cores:   {min(window):6.2f} s   ratio {min(window1) / min(window):.2f}x")
    print(f"  converter alone, one thread:     {min(alone1):6.2f} s")
    print(f"  converter alone, all cores:      {min(alone):6.2f} s   ratio {min(alone1) / min(alone):.2f}x, "
          f"the window adds {(min(window) / min(alone) - 1) * 100:+.1f} %")


if __name__ == "__main__":
    main()
