#!/usr/bin/env python3
"""A stopped one-to-one job started again with "Skip the file", through
the real window.

The job: 200 pictures (animated WebP and GIF) in 10 folders, 20 of them
named banner.webp (2 in each folder), so the run names their movies
banner.swf, banner-2.swf ... banner-20.swf in queue order.

1. One to one (F5), stopped with Escape once 64 movies are there; the
   message says how many were converted.
2. "If an output file exists: Skip the file" on the options tab, Start
   again: every missing movie is made, none of the first run's is written
   again, and the message counts the skipped ones.
3. Start once more: all 200 skipped, nothing converted.

Prints the counts and times of each run and exits 1 when a count is
wrong. Run from the repository root after a build:
    python3 bench/conversion/window_resume.py [APP_DIR]
APP_DIR defaults to build/release/app. The pictures are made once with
ffmpeg into build/bench/resume. Needs Xvfb, xdotool, dbus-daemon,
at-spi2-core and ffmpeg (scripts/install-deps.sh --test).
"""
import argparse
import os
import re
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

WORK = os.path.join(ROOT, "build", "bench", "resume")
FOLDERS = 10
PER_FOLDER = 20
STOP_AT = 64
TIMEOUT = 600


def make_job():
    """The job's folder: each folder holds banner.webp, more/banner.webp and
    18 other pictures; 20 distinct animations under all the names."""
    source = os.path.join(WORK, "distinct")
    os.makedirs(source, exist_ok=True)
    distinct = []
    for i in range(20):
        path = os.path.join(source, f"d{i:02d}." + ("webp" if i % 2 == 0 else "gif"))
        if not os.path.exists(path):
            subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                            f"testsrc2=size=240x180:rate=10:duration=2", "-vf", f"hue=h={i * 18}",
                            "-loop", "0", path], check=True)
        distinct.append(path)
    job = os.path.join(WORK, "job")
    if not os.path.isdir(job):
        n = 0
        for f in range(FOLDERS):
            folder = os.path.join(job, f"folder{f:02d}")
            names = ["banner.webp", os.path.join("more", "banner.webp")]
            names += [f"clip{k:02d}" + os.path.splitext(distinct[k % 20])[1] for k in range(PER_FOLDER - 2)]
            for name in names:
                path = os.path.join(folder, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                ext = os.path.splitext(name)[1]
                pick = [d for d in distinct if d.endswith(ext)][n % 10]
                shutil.copy(pick, path)
                n += 1
    return job


def result(s, timeout=TIMEOUT):
    """The result message's text and when it came (time.monotonic()),
    after which it is closed with OK."""
    box = s.message_box(timeout)
    came = time.monotonic()
    text = box.text
    s.click(box.buttons["OK"])
    s.wait_message_box_closed()
    return text, came


def outputs(folder):
    return {name: os.stat(os.path.join(folder, name)).st_mtime_ns
            for name in os.listdir(folder) if name.endswith(".swf")}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("app", nargs="?", default=os.path.join(ROOT, "build", "release", "app"))
    args = ap.parse_args()
    job = make_job()
    total = FOLDERS * PER_FOLDER
    work = tempfile.mkdtemp(prefix="gp-resume-")
    out = os.path.join(work, "out") + "/"
    os.makedirs(out)
    s = gpdrive.Session(os.path.abspath(args.app), work)
    s.write_settings({"ShowAgain": "1", "Text2": out, "Delay": "1", "TabControl1": "0",
                      "Option1": "False", "Option2": "True", "Combo1": "0"})
    failures = []

    def expect(condition, text):
        if not condition:
            failures.append(text)
            print("  WRONG:", text)

    try:
        s.start_x()
        s.start_bus()
        s.start_app(120, command=[os.path.join(s.app_dir, "glimmerpress"), job])
        wait_for("the queue", lambda: len(s.queue()) == total, 300, interval=0.5)
        queued = [text for _, text in s.queue()]
        print(f"{total} files queued, {sum(q.endswith('/banner.webp') for q in queued)} named banner.webp, "
              f"{os.cpu_count()} cores")

        # 1. Stopped once STOP_AT movies are there.
        s.focus_main_window()
        started = time.monotonic()
        s.key("F5")
        wait_for(f"{STOP_AT} movies", lambda: len(outputs(out)) >= STOP_AT, TIMEOUT, interval=0.02)
        s.key("Escape")
        text, came = result(s)
        first = came - started
        made = outputs(out)
        m = re.match(r"Stopped\.\n\n(\d+) of (\d+) files were converted before the stop\.", text)
        expect(m is not None, f"first run: {text[:200]!r}")
        converted = int(m.group(1)) if m else -1
        print(f"run 1, stopped: {first:.1f} s; '{text.splitlines()[2] if m else text[:80]}'; "
              f"{len(made)} movies on disk")
        expect(m and int(m.group(2)) == total, f"the stop message counts {m.group(2) if m else '?'} files")
        expect(converted == len(made), f"{converted} converted but {len(made)} movies on disk")

        # 2. Skip the file, Start again.
        s.menu("o", "Options", "s", "Show &Options Tab")
        combo = s.a11y.find("combo box")
        s.click(combo)
        s.key("Down", "Down", "Return")
        wait_for("Skip the file to be saved", lambda: s.read_settings().get("Combo1") == "2", 20)
        start = s.a11y.find("push button", "Start Converting")
        started = time.monotonic()
        s.click(start)
        text, came = result(s)
        second = came - started
        after = outputs(out)
        m = re.search(r"\n(\d+) files? (?:was|were) skipped, since their output exists:", text)
        skipped = int(m.group(1)) if m else 0
        rewritten = [n for n, t in made.items() if after.get(n) != t]
        banners = sorted(n for n in after if n.startswith("banner"))
        print(f"run 2, Skip the file: {second:.1f} s; {text.splitlines()[0]} {skipped} skipped, "
              f"{len(after) - len(made)} movies made, {len(rewritten)} of the first run's written again; "
              f"{len(after)} movies, {len(banners)} banners (banner.swf to banner-{len(banners)}.swf)")
        expect(text.startswith("Done."), f"second run: {text[:200]!r}")
        expect(skipped == converted, f"{skipped} skipped, {converted} were converted before")
        expect(len(after) == total, f"{len(after)} movies after the second run")
        expect(not rewritten, f"written again: {rewritten[:5]}")
        expect(banners == sorted(["banner.swf"] + [f"banner-{k}.swf" for k in range(2, 21)]),
               f"banners: {banners}")

        # 3. Nothing is missing now.
        started = time.monotonic()
        s.click(start)
        text, came = result(s)
        third = came - started
        m = re.search(r"\n(\d+) files were skipped", text)
        print(f"run 3, Skip the file again: {third:.1f} s; {m.group(1) if m else '?'} skipped, "
              f"{len(outputs(out)) - len(after)} movies made")
        expect(m and int(m.group(1)) == total and outputs(out) == after, f"third run: {text[:200]!r}")
        s.menu("f", "File", "e", "Exit", wait_closed=False)
    finally:
        s.close()
        shutil.rmtree(work, ignore_errors=True)
    print("PASS" if not failures else f"FAIL: {len(failures)} wrong")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
