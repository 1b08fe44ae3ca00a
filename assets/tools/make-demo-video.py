#!/usr/bin/env python3
"""Records the demo video of Glimmerpress: assets/Video/glimmerpress-demo.webm.

The real program runs in a private X session (Xvfb, with twm for window
frames); xdotool moves the pointer and clicks as a user would, ffmpeg
(x11grab) records the screen. The scene, about 35 seconds: the splash,
Help > Load Sample/Example Files (answered No), spinning-star.gif dragged
from the bottom of the list to the top, the options tab, many to one and a
delay of 0.5 s, Start Converting, the "Done." message.

Usage (from the source tree, after a build):
  assets/tools/make-demo-video.py [--app-dir build/release/app] [--out FILE]

Needs the Debian packages of scripts/install-deps.sh --test (twm among
them). The screen is recorded losslessly with a fast encoder and encoded to
VP9 (no sound) afterwards, so the slow encoder does not hold up the
recording. Where the controls are is read from the program's accessibility
tree (see tests/e2e/gpdrive.py, shared with the end-to-end test). The
pauses are fixed, for the viewer; everything else waits for the window.
"""

import argparse
import ctypes
import ctypes.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
import gpdrive  # noqa: E402
from gpdrive import wait_for  # noqa: E402

WIDTH, HEIGHT = 800, 640
FPS = 15
MANY_TO_ONE = "Convert many GIF files to one animated SWF file (many to one)"

# twm in the program's colours; transient windows (the splash and the
# message boxes) stay without a frame.
TWMRC = """\
NoGrabServer
UsePPosition "on"
RandomPlacement
NoIconManagers
NoMenuShadows
NoHighlight
NoTitleHighlight
TitleFont "-misc-fixed-bold-r-normal--13-*-*-*-*-*-iso10646-1"
BorderWidth 1
TitleButtonBorderWidth 0
ButtonIndent 0
FramePadding 4
Color
{
    BorderColor "#2a3270"
    TitleBackground "#3f4aa8"
    TitleForeground "#ffffff"
}
"""


class Director:
    """Moves the pointer the way a person would: gliding, not jumping."""

    def __init__(self, session):
        self.s = session

    @staticmethod
    def pause(seconds):
        time.sleep(seconds)

    def glide(self, x, y, seconds=0.6):
        x0, y0 = self.s.pointer()
        steps = max(2, int(seconds * 30))
        command = []
        for i in range(1, steps + 1):
            t = i / steps
            t = t * t * (3 - 2 * t)  # ease in and out
            command += ["mousemove", str(round(x0 + (x - x0) * t)), str(round(y0 + (y - y0) * t)),
                        "sleep", f"{seconds / steps:.3f}"]
        self.s.xdotool(*command)

    def spot(self, path, dx=0.5, dy=0.5):
        x, y, w, h = wait_for("a control on screen", lambda: self.s.visible_extents(path), 30)
        return round(x + w * dx), round(y + h * dy)

    def click(self, path, dx=0.5, dy=0.5, seconds=0.6):
        self.glide(*self.spot(path, dx, dy), seconds)
        self.pause(0.15)
        self.s.xdotool("click", "1")

    def drag(self, source, target, seconds=1.8):
        """Presses on one row, moves over to another with the button held,
        releases: the list exchanges rows on the way."""
        self.glide(*self.spot(source, 0.3), 0.6)
        self.pause(0.2)
        self.s.xdotool("mousedown", "1")
        self.pause(0.3)
        self.glide(*self.spot(target, 0.3), seconds)
        self.pause(0.3)
        self.s.xdotool("mouseup", "1")


def scene(s, d, out):
    a = s.a11y
    d.pause(1.0)

    # Help > Load Sample/Example Files To Test With, answered No.
    help_menu = a.find("menu item", "Help")
    d.click(help_menu)
    load = a.find("menu item", "Load Sample/Example Files To Test With", under=help_menu)
    wait_for("the Help menu", lambda: a.showing(load), 20)
    d.pause(0.5)
    d.click(load, dx=0.4)
    box = s.message_box(30)
    d.pause(1.6)
    d.click(box.buttons["No"])
    s.wait_message_box_closed()
    d.pause(1.2)

    # spinning-star.gif from the bottom of the list to the top.
    rows = s.queue()
    d.drag(rows[-1][0], rows[0][0])
    wait_for("the reordered list", lambda: os.path.basename(s.queue()[0][1]) == "spinning-star.gif", 20)
    d.glide(*d.spot(s.list_view(), 0.7, 0.85), 0.5)
    d.pause(1.2)

    # The options tab: many to one, half a second between images.
    d.click(a.find("page tab", "Conversion Options"))
    many = a.find("radio button", MANY_TO_ONE)
    wait_for("the options tab", lambda: a.showing(many), 20)
    d.pause(0.8)
    d.click(many, dx=0.03)
    wait_for("many to one", lambda: a.checked(many), 20)
    d.pause(0.6)
    delay = a.find("text", under=a.find("panel", "Many To One vs. One To One"))
    d.click(delay, dx=0.7)
    d.pause(0.3)
    s.key("ctrl+a")
    d.pause(0.3)
    s.xdotool("type", "--delay", "180", "0.5")
    wait_for("the delay to be saved", lambda: s.read_settings().get("Delay") == "0.5", 20)
    d.pause(1.0)

    # Start, and the result.
    d.click(a.find("push button", "Start Converting"), seconds=0.9)
    box = s.message_box(120)
    if not box.text.startswith("Done."):
        raise gpdrive.DriveError(f"the conversion did not succeed: {box.text!r}")
    d.pause(2.5)
    d.click(box.buttons["OK"])
    s.wait_message_box_closed()
    d.pause(0.6)
    d.click(a.find("page tab", "GIF Files"))
    d.glide(*d.spot(s.list_view(), 0.75, 0.8), 0.6)
    d.pause(1.2)
    if not os.path.isfile(os.path.join(out, "output.swf")):
        raise gpdrive.DriveError("output.swf was not written")


def arrow_on_background(display_name):
    """Gives the root window the ordinary arrow instead of X's cross, as
    xsetroot -cursor_name left_ptr would (not installed here)."""
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XCreateFontCursor.restype = ctypes.c_ulong
    x.XCreateFontCursor.argtypes = [ctypes.c_void_p, ctypes.c_uint]
    x.XDefineCursor.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
    x.XFreeCursor.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(display_name.encode())
    if not display:
        return
    cursor = x.XCreateFontCursor(display, 68)  # XC_left_ptr
    x.XDefineCursor(display, x.XDefaultRootWindow(display), cursor)
    x.XFreeCursor(display, cursor)
    x.XCloseDisplay(display)


def recording(progress):
    """Whether ffmpeg has reported a recorded frame."""
    try:
        with open(progress) as f:
            return any(line.startswith("frame=") and line.strip() != "frame=0" for line in f)
    except FileNotFoundError:
        return False


def record(app_dir, work):
    """Plays the scene in a private X session and records it losslessly;
    returns the recording."""
    # The program runs from a copy, so the list shows short, tidy paths.
    app = os.path.join(work, "Glimmerpress")
    shutil.copytree(app_dir, app, symlinks=True)
    out = os.path.join(work, "Movies") + os.sep
    os.makedirs(out)
    s = gpdrive.Session(app, work, screen=f"{WIDTH}x{HEIGHT}x24")
    s.write_settings({"ShowAgain": "0", "Text2": out, "Delay": "1", "Option1": "False", "Option2": "True",
                      "TabControl1": "0"})
    raw = os.path.join(work, "raw.mkv")
    progress = os.path.join(work, "progress.txt")
    recorder = None
    try:
        s.start_x()
        s.start_bus()
        background = os.path.join(work, "background.png")
        subprocess.run(["convert", "-size", f"{WIDTH}x{HEIGHT}", "gradient:#5c67b8-#262d66", background], check=True)
        # display sets the root window's picture and then reports status 1 anyway.
        subprocess.run(["display", "-window", "root", background], env=s.env)
        twmrc = os.path.join(work, "twmrc")
        with open(twmrc, "w") as f:
            f.write(TWMRC)
        s.start_wm(["twm", "-f", twmrc])
        arrow_on_background(s.env["DISPLAY"])
        s.xdotool("mousemove", str(WIDTH - 60), str(HEIGHT - 40))
        with open(os.path.join(work, "ffmpeg.log"), "w") as errors:
            recorder = subprocess.Popen(
                ["ffmpeg", "-loglevel", "error", "-progress", progress, "-f", "x11grab", "-framerate", str(FPS),
                 "-video_size", f"{WIDTH}x{HEIGHT}", "-draw_mouse", "1", "-i", s.env["DISPLAY"],
                 "-c:v", "libx264rgb", "-preset", "ultrafast", "-qp", "0", raw],
                env=s.env, stdin=subprocess.PIPE, stderr=errors, start_new_session=True)
        wait_for("the recording to start", lambda: recorder.poll() is not None or recording(progress), 30)
        if recorder.poll() is not None:
            with open(os.path.join(work, "ffmpeg.log")) as f:
                raise gpdrive.DriveError("ffmpeg did not start recording:\n" + f.read())
        time.sleep(0.5)
        s.start_app(60)  # the splash shows first, then the main window
        scene(s, Director(s), out)
        recorder.communicate(b"q", timeout=60)
        recorder = None
    finally:
        if recorder is not None:
            os.killpg(recorder.pid, signal.SIGTERM)
            recorder.wait(30)
        s.close()
    return raw


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app-dir", default=os.path.join(ROOT, "build", "release", "app"),
                        help="the application folder to run (default: build/release/app)")
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "Video", "glimmerpress-demo.webm"))
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.app_dir, "glimmerpress")):
        sys.exit(f"no program in {args.app_dir}: build it first (make build)")
    missing = [t for t in ("twm", "ffmpeg", "convert", "display") if not shutil.which(t)]
    missing += gpdrive.missing_tools() + gpdrive.missing_session_tools()
    if missing:
        sys.exit(f"missing {', '.join(missing)}: run scripts/install-deps.sh --test")

    work = tempfile.mkdtemp(prefix="glimmerpress-demo-")
    try:
        raw = record(args.app_dir, work)
        os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-i", raw, "-c:v", "libvpx-vp9", "-crf", "30",
                        "-b:v", "0", "-deadline", "good", "-cpu-used", "2", "-row-mt", "1", "-threads", "2",
                        "-pix_fmt", "yuv420p", "-g", "150", "-an", args.out], check=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    duration = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of",
                               "default=nw=1:nk=1", args.out], capture_output=True, text=True).stdout.strip()
    print(f"{args.out}: {float(duration):.1f} s, {os.path.getsize(args.out) / 1e6:.2f} MB")


if __name__ == "__main__":
    main()
