#!/usr/bin/env python3
"""The installed package in use: the program started the way the desktop
starts it, from its menu entry's Exec line with a GIF, in a private X
session with a temporary HOME (gpdrive.py).

1. The Exec line of /usr/share/applications/<id>.desktop, its %F replaced
   by a copy of a sample GIF, starts /usr/bin/glimmerpress; the window's
   WM_CLASS must name the entry's StartupWMClass.
2. The GIF is the one row of the queue; one to one is selected in the
   settings; "Start Converting" must write <name>.swf, whose structure
   swfparse.mjs checks (frames and rate as the GIF's).
3. Help > Load Sample/Example Files (answered No) must append the nine
   samples from the installed application folder.
4. File > Exit ends the program with status 0.

Run by .ci/steps/40-package.sh after the package is installed.
"""

import argparse
import configparser
import os
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gpdrive  # noqa: E402
from gpdrive import DriveError, wait_for  # noqa: E402
import window_test as wt  # noqa: E402

APP_DIR = "/usr/lib/glimmerpress"


def exec_line(desktop_file, files):
    """The entry's Exec command with %F expanded to `files` (the desktop
    entry specification's field code: each file one argument)."""
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop_file)
    section = entry["Desktop Entry"]
    command = []
    for word in shlex.split(section["Exec"]):
        command.extend(files if word == "%F" else [word])
    return command, section.get("StartupWMClass")


def drive(s, desktop_file, gif, out):
    s.write_settings({"ShowAgain": "1", "Text2": out, "Delay": "1", "Option1": "False", "Option2": "True",
                      "TabControl1": "0"})
    s.start_x()
    s.start_bus()
    command, wm_class = exec_line(desktop_file, [gif])
    wt.check(command[0] == "glimmerpress" and shutil.which(command[0], path=s.env["PATH"]) == "/usr/bin/glimmerpress",
             f"the Exec line {command} does not start /usr/bin/glimmerpress")
    s.start_app(command=command)
    wt.log(f"started by the menu entry's Exec line: {shlex.join(command)}")

    props = subprocess.run(["xprop", "-id", s.main_window, "WM_CLASS"], env=s.env, capture_output=True,
                           text=True, timeout=30).stdout.strip()
    wt.check(props.endswith(f'"{wm_class}"'), f"window {props} does not match StartupWMClass={wm_class}")
    wt.log(props)

    wait_for("the GIF from the command line in the queue", lambda: wt.queue_texts(s) == [gif], 30)
    wt.log("the GIF named on the command line is queued")
    started = wt.start_and_confirm(s, "Done.\n\nOutput SWF files are located in ", out)
    movie = os.path.join(out, os.path.splitext(os.path.basename(gif))[0] + ".swf")
    wt.check(os.path.isfile(movie) and os.path.getmtime(movie) >= started - 1, f"{movie} was not written")
    wt.log(f"one to one: {os.path.basename(movie)} written")

    wt.load_samples(s, "No")
    samples = [os.path.join(APP_DIR, "Samples", n) for n in wt.SAMPLES]
    wait_for("the installed samples in the queue", lambda: wt.queue_texts(s) == [gif] + samples, 30)
    wt.log("Help > Load Sample queued the nine installed samples")

    s.menu("f", "File", "e", "Exit", wait_closed=False)
    status = s.exit_status(30)
    wt.check(status == 0, f"File > Exit ended the program with status {status}")
    return [(movie, [gif], None)]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--desktop-file", required=True)
    parser.add_argument("--swfcheck", required=True, help="a writable folder for the SWF checker's copy")
    parser.add_argument("--setup-swfcheck", required=True, help="scripts/setup-swfcheck.sh")
    parser.add_argument("--shared", required=True, help="the shared folder that holds tools/swfcheck")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))

    work = tempfile.mkdtemp(prefix="gp-package-")
    session = gpdrive.Session(APP_DIR, work)
    out = os.path.join(work, "out") + os.sep
    os.makedirs(out)
    gif = os.path.join(work, "my animation.gif")  # a space, as file managers pass them
    shutil.copy(os.path.join(APP_DIR, "Samples", wt.ANIMATION), gif)
    try:
        try:
            movies = drive(session, args.desktop_file, gif, out)
        finally:
            session.close()
        subprocess.run(["sh", args.setup_swfcheck, args.swfcheck, args.shared], check=True, stdout=subprocess.DEVNULL)
        wt.check_movies(movies, args.swfcheck, work, session.env)
    except (DriveError, wt.Failure, subprocess.CalledProcessError, subprocess.TimeoutExpired) as e:
        print(f"FAILED: {e}")
        if os.path.exists(session.app_log):
            print(open(session.app_log).read())
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    wt.log("PASSED")
    return 0


if __name__ == "__main__":
    sys.exit(main())
