#!/usr/bin/env python3
"""End-to-end test: the real program in a private X session (Xvfb), driven
through its window with keys and clicks (xdotool); what the window shows
(rows, message texts, button states and places) is read from its AT-SPI
accessibility tree (gpdrive.py).

1. Settings prepared: no splash, output folder = a temporary folder,
   delay 0.2 s, one to one selected.
2. Help > Load Sample/Example Files (by access keys); the question is
   answered No; the list must hold the nine samples in name order and the
   samples folder must not have been opened. Help > Watch Old Demo Video
   must open the shipped video (through a stand-in for xdg-open that only
   records).
3. Options > Show Options Tab; a click on "many to one"; "Start Converting"
   on the toolbar; the message must read "Done. SWF file created:
   .../output.swf"; its link, reached with Tab and followed with Return,
   must open the output folder (no file manager on the private bus to
   select the movie in); OK.
4. "Clear List"; the samples loaded again; every row but spinning-star.gif
   removed (click on the row, Delete); one to one chosen on the options tab;
   Start; the message must name the output folder; OK.
5. File > Exit; the program must end with status 0.
Then the movies: swfparse.mjs checks the structure (frames, rate, stage
size); where Ruffle can run (scripts/ruffle-available.sh), it plays them and every frame is
compared with ImageMagick's coalesced frames of the inputs. output.swf is a
slideshow on the largest input's stage (the default slide size), every
picture centred: each still lasts the delay and the animation keeps its
speed, so at the rate that serves both (0.2 s and 0.08 s: 25 fps) a still
is 5 movie frames and each of the animation's 12 pictures 2, 64 in all;
spinning-star.swf keeps its GIF timing (12 frames at 100 / 8 = 12.5 fps).

Exit status 77 (skipped) only when Xvfb or xdotool is missing.
"""

import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2erun  # noqa: E402
import gpdrive  # noqa: E402
from e2erun import check, log  # noqa: E402
from gpdrive import wait_for  # noqa: E402

SKIPPED = 77
SAMPLES = [f"{i:02d}-sunrise.gif" for i in range(1, 9)] + ["spinning-star.gif"]
ANIMATION = "spinning-star.gif"
QUESTION = ("Would you like this software to open the folder where these sample files are stored "
            "(so that you can view them before working with them)?")
MANY_TO_ONE = "Convert many GIF files to one animated SWF file (many to one)"
ONE_TO_ONE = "Convert each GIF file into a SWF file (one to one)"
DELAY = "0.2"  # seconds each still stays
# The slideshow's rate and frames per picture: 0.2 s and the star's 0.08 s
# are both whole numbers of 1/25 s.
RATE = "25"
STILL_FRAMES = 5
STAR_FRAMES = 2
# Hang guards only: nothing waits for these unless something is stuck.
START_TIMEOUT = 60
CONVERSION_TIMEOUT = 120
CHECK_TIMEOUT = 120  # one structure check or one Ruffle run (5 to 15 s here)
RUFFLE_TRIES = 3  # the player check's rule: screenshot timing depends on the load


def load_samples(s, answer):
    s.menu("h", "Help", "l", "Load Sample/Example Files To Test With")
    box = s.message_box(30)
    check(box.text == QUESTION, f"question after loading the samples: {box.text!r}")
    check(sorted(box.buttons) == ["No", "Yes"], f"buttons of the question: {sorted(box.buttons)}")
    s.click(box.buttons[answer])
    s.wait_message_box_closed()


def show_options_tab(s):
    s.menu("o", "Options", "s", "Show Options Tab")
    many = s.a11y.find("radio button", MANY_TO_ONE)
    one = s.a11y.find("radio button", ONE_TO_ONE)
    check(many and one, "the options tab has no mode buttons")
    wait_for("the options tab", lambda: s.a11y.showing(many), 20)
    return many, one


def choose_mode(s, button, other, key, settings_key, other_key):
    s.click(button)
    wait_for("the mode button to be selected", lambda: s.a11y.checked(button) and not s.a11y.checked(other), 20)
    settings = s.read_settings()
    check(settings.get(settings_key) == "True" and settings.get(other_key) == "False",
          f"mode not saved: {settings_key}={settings.get(settings_key)}, {other_key}={settings.get(other_key)}")
    log(f"{key} selected")


def start_and_confirm(s, prefix, named_path, summary=None, link_opens=None):
    """Starts the conversion and waits for the result message: prefix, then
    a path that names named_path (the program joins the folder text, which
    ends with "/", and the file name with one more "/"; either is fine),
    then the movie's summary line when one is given. With link_opens, the
    message's link must open that folder."""
    started = time.time()
    s.click(s.a11y.find("push button", "Start Converting"))
    box = s.message_box(CONVERSION_TIMEOUT)
    path, _, line = box.text[len(prefix):].partition("\n")
    check(box.text.startswith(prefix) and os.path.normpath(path) == os.path.normpath(named_path)
          and line == (summary or ""),
          f"result message {box.text!r}, expected {prefix!r} and {named_path}")
    check(list(box.buttons) == ["OK"], f"buttons of the result message: {list(box.buttons)}")
    if link_opens:
        s.key("Tab", "Return")
        folder = "file://" + os.path.normpath(link_opens)
        wait_for("the message's link to open the folder", lambda: folder in opened(s), 30)
    s.click(box.buttons["OK"])
    s.wait_message_box_closed()
    return started


def queue_texts(s):
    return [text for _, text in s.queue()]


def opened(s):
    if not os.path.exists(s.opened_log):
        return []
    with open(s.opened_log) as f:
        return [line.strip() for line in f if line.strip()]


def drive(s, work):
    """Runs the whole session in the window; returns the movies to check."""
    out = os.path.join(work, "out") + os.sep
    os.makedirs(out)
    samples = os.path.join(s.app_dir, "Samples")
    s.write_settings({"ShowAgain": "1", "Text2": out, "Delay": DELAY, "Option1": "False", "Option2": "True",
                      "TabControl1": "0"})
    s.start_x()
    s.start_bus()
    s.start_app(START_TIMEOUT)
    log("main window up")
    check(queue_texts(s) == [], "the list is not empty at start")

    load_samples(s, "No")
    texts = queue_texts(s)
    check(texts == [os.path.join(samples, n) for n in SAMPLES], f"list after loading the samples: {texts}")
    # (The home page may be opened at start-up, a 1 in 100 draw.)
    check(not [line for line in opened(s) if "Samples" in line], f"answering No opened {opened(s)}")
    log("samples loaded, question answered No")

    s.menu("h", "Help", "w", "Watch Old Demo Video")
    video = os.path.join(s.app_dir, "Video", "glimmerpress-demo.webm")
    wait_for("the demo video to be opened",
             lambda: any(line.endswith(video) for line in opened(s)), 30)
    log("Help > Watch Old Demo Video opened the shipped video")

    many, one = show_options_tab(s)
    check(s.a11y.checked(one) and not s.a11y.checked(many), "the settings' one to one is not selected at start")
    choose_mode(s, many, one, "many to one", "Option1", "Option2")
    movie = os.path.join(out, "output.swf")
    # The nine samples: the stage of the largest, 8 stills of 0.2 s and 12
    # pictures of 0.08 s make 2.56 s.
    started = start_and_confirm(s, "Done.\n\nSWF file created: ", movie, "240x160, 9 slides, 3 s", link_opens=out)
    check(os.path.isfile(movie) and os.path.getmtime(movie) >= started - 1, "output.swf was not written")
    log("many to one: output.swf written, its link opened the folder, Done. message dismissed")

    s.click(s.a11y.find("push button", "Clear List"))
    wait_for("the list to empty", lambda: queue_texts(s) == [], 20)
    load_samples(s, "No")
    s.menu("o", "Options", "f", "Show Files Tab")
    while True:
        rows = s.queue()
        others = [(path, text) for path, text in rows if os.path.basename(text) != ANIMATION]
        if not others:
            break
        s.click(others[0][0])
        s.focus_main_window()
        s.key("Delete")
        wait_for(f"{others[0][1]} to leave the list", lambda: len(s.queue()) == len(rows) - 1, 20)
    texts = queue_texts(s)
    check(texts == [os.path.join(samples, ANIMATION)], f"list after removing rows: {texts}")
    log("list cleared, samples loaded again, all but the animation removed with Delete")

    many, one = show_options_tab(s)
    choose_mode(s, one, many, "one to one", "Option2", "Option1")
    started = start_and_confirm(s, "Done.\n\nOutput SWF files are located in ", out)
    star = os.path.join(out, "spinning-star.swf")
    check(os.path.isfile(star) and os.path.getmtime(star) >= started - 1, "spinning-star.swf was not written")
    names = sorted(os.listdir(out))
    check(names == ["output.swf", "spinning-star.swf"], f"output folder holds {names}")
    log("one to one: spinning-star.swf written, Done. message dismissed")

    s.menu("f", "File", "e", "Exit", wait_closed=False)
    status = s.exit_status(30)
    check(status == 0, f"File > Exit ended the program with status {status}")
    settings = s.read_settings()
    check(all(k in settings for k in ("Left", "Top", "Width", "Height")),
          "the window placement was not saved at shut-down")
    log("File > Exit: program ended with status 0")

    return [
        (movie, [os.path.join(samples, n) for n in SAMPLES], RATE),
        (star, [os.path.join(samples, ANIMATION)], None),
    ]


def gif_rate(gif):
    """The movie rate gif2swf gives an animation without -r when all its
    delays are equal: 100 / delay (the exact case of gif2swf(1), TIMING)."""
    delays = set(subprocess.run(["identify", "-format", "%T\n", gif], capture_output=True, text=True,
                                check=True).stdout.split())
    check(len(delays) == 1, f"{gif} has mixed delays {delays}; the test expects equal ones")
    return f"{100 / int(delays.pop()):g}"


def expected_frames(gifs, folder, slideshow):
    """Every frame of every input as ImageMagick composes it, on the
    largest input's canvas (the movie's stage), in input order; in a
    slideshow centred and each repeated for as many movie frames as it
    lasts."""
    sizes = [tuple(map(int, subprocess.run(["identify", "-format", "%W %H\n", g], capture_output=True, text=True,
                                           check=True).stdout.split()[:2])) for g in gifs]
    width, height = max(w for w, _ in sizes), max(h for _, h in sizes)
    os.makedirs(folder)
    frames = []
    for i, gif in enumerate(gifs):
        place = ["-gravity", "center"] if slideshow else []
        subprocess.run(["convert", gif, "-coalesce", "-background", "none", *place, "-extent", f"{width}x{height}",
                        "+repage", f"PNG32:{folder}/{i:02d}-%03d.png"], check=True, capture_output=True)
        repeats = (STAR_FRAMES if os.path.basename(gif) == ANIMATION else STILL_FRAMES) if slideshow else 1
        frames += [f for f in sorted(glob.glob(os.path.join(folder, f"{i:02d}-*.png"))) for _ in range(repeats)]
    return frames, f"{width}x{height}"


def ruffle_unavailable(env):
    """Why Ruffle cannot run here, or None when it can."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "ruffle-available.sh")
    try:
        result = subprocess.run(["sh", script], env=env, capture_output=True, text=True, timeout=120)
    except (OSError, subprocess.TimeoutExpired) as error:
        return str(error)
    return None if result.returncode == 0 else result.stdout.strip()


def check_movies(movies, swfcheck, work, env):
    why = ruffle_unavailable(env)
    ruffle = why is None
    if not ruffle:
        log("Ruffle comparison SKIPPED: " + why)
    for movie, gifs, rate in movies:
        name = os.path.basename(movie)
        frames, size = expected_frames(gifs, os.path.join(work, "expected-" + name), slideshow=len(gifs) > 1)
        rate = rate or gif_rate(gifs[0])
        result = subprocess.run(["node", os.path.join(swfcheck, "swfparse.mjs"), movie, "--expect-rate", rate,
                                 "--expect-frames", str(len(frames)), "--expect-size", size],
                                capture_output=True, text=True, env=env, timeout=CHECK_TIMEOUT)
        check(result.returncode == 0, f"{name}: structure check failed:\n{result.stdout}{result.stderr}")
        log(f"{name}: structure as expected ({len(frames)} frames, {rate} fps, {size})")
        if not ruffle:
            continue
        for attempt in range(1, RUFFLE_TRIES + 1):
            # At 25 fps the checker's window for frame 1 is tight (frame 1
            # was seen 4 ms after load in some runs): the slideshow is
            # replayed at 5 fps, which changes no frame's picture.
            replay = ["--frame-rate", "5"] if len(gifs) > 1 else []
            result = subprocess.run([sys.executable, os.path.join(swfcheck, "rufcheck.py"), movie, *frames, *replay,
                                     "--out", os.path.join(work, f"shots-{name}-{attempt}")],
                                    capture_output=True, text=True, env=env, timeout=CHECK_TIMEOUT)
            if result.returncode == 0:
                log(f"{name}: Ruffle shows every frame as ImageMagick does")
                break
            log(f"{name}: Ruffle comparison failed on try {attempt}")
            check(attempt < RUFFLE_TRIES, f"{name}: Ruffle comparison failed:\n{result.stdout}{result.stderr}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app-dir", required=True, help="the application folder (build/<preset>/app)")
    parser.add_argument("--swfcheck", required=True, help="a writable folder for the SWF checker's copy")
    parser.add_argument("--setup-swfcheck", required=True, help="scripts/setup-swfcheck.sh")
    parser.add_argument("--shared", required=True, help="the shared folder that holds tools/swfcheck")
    parser.add_argument("--diagnostics", help="folder for a screenshot and the program's output on failure")
    args = parser.parse_args()
    # Stopped from outside: still end the session and remove the folder.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))

    missing = gpdrive.missing_tools()
    if missing:
        print(f"SKIPPED: the end-to-end window test needs {' and '.join(missing)} "
              "(Debian packages xvfb, xdotool; scripts/install-deps.sh --test)")
        return SKIPPED
    missing = gpdrive.missing_session_tools() + [t for t in ("node", "npm", "convert", "identify")
                                               if not shutil.which(t)]
    if missing:
        print(f"FAILED: missing {', '.join(missing)}; run scripts/install-deps.sh --test")
        return 1

    def after(movies, work, env):
        checker = os.path.join(args.shared, "tools", "swfcheck")
        if not os.path.isfile(os.path.join(checker, "package-lock.json")):
            e2erun.log(f"SWF checks skipped: the SWF checker is not at {checker}; put the project's shared/ "
                       "folder beside the checkout, or name it in GP_SHARED_DIR (CMake cache at configure time)")
            return
        subprocess.run(["sh", args.setup_swfcheck, args.swfcheck, args.shared], check=True, stdout=subprocess.DEVNULL)
        check_movies(movies, args.swfcheck, work, env)
    return e2erun.run(args.app_dir, args.diagnostics, drive, after)

if __name__ == "__main__":
    sys.exit(main())
