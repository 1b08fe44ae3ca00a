#!/usr/bin/env python3
"""End-to-end test of a real batch job through the window, in German
(LANG=de_DE.UTF-8): the window's words and Qt's own buttons in German, the
converter's summary line as the converter wrote it; keys where a keyboard
user would use them.

The job: GIFs in several folders, three of them named back.gif; names
without an extension (lesson.v2/intro, lesson.v2/outro), odd names, two
broken files; an output folder that does not exist yet; an output.swf left
by an earlier run; a delay typed with the decimal comma ("0,5").

0. The tabs, the toolbar's Start button and the menus read in German.
1. One to one, started with F5: the program asks whether to create the
   output folder (once), with the buttons Ja and Nein; Ja (the default);
   the result lists the two broken files and the renamed back.gifs; every
   other file has its movie, the back.gifs as back.swf, back-2.swf,
   back-3.swf.
2. Optionen > Optionen anzeigen, many to one with "Keep both"; Start:
   "Fertig." and the movie is output-2.swf at rate 2 (1 / 0,5), the earlier
   output.swf is kept, the broken files are named as left out.
3. Datei > Beenden.
With --shots DIR, screenshots of both messages and the options tab go there.
Exit status 77 (skipped) only when Xvfb or xdotool is missing.
"""

import argparse
import os
import shutil
import signal
import struct
import subprocess
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2erun  # noqa: E402
import gpdrive  # noqa: E402
from e2erun import check, log  # noqa: E402
from gpdrive import wait_for  # noqa: E402

SKIPPED = 77
TIMEOUT = 120  # hang guard only
GOOD = ["a/back.gif", "b/back.gif", "c/back.gif", "a/next.gif", "lesson.v2/intro", "lesson.v2/outro",
        "odd/it's \"quoted\".gif", "odd/-o dash.gif", "odd/Grüße.gif", "odd/.hidden.gif"]
BROKEN = ["broken/empty.gif", "broken/noise.gif"]


def make_job(folder):
    """The queue's files, in the order a folder drop lists them."""
    for i, name in enumerate(GOOD):
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        subprocess.run(["convert", "-size", "24x16", f"xc:hsl({i * 30},70%,50%)", f"GIF:{path}"], check=True)
    os.makedirs(os.path.join(folder, "broken"), exist_ok=True)
    open(os.path.join(folder, BROKEN[0]), "wb").close()
    with open(os.path.join(folder, BROKEN[1]), "wb") as f:
        f.write(bytes((i * 37 + 11) % 256 for i in range(500)))


def swf_rate(movie):
    """The frame rate in an uncompressed movie's header (8.8 fixed point)."""
    with open(movie, "rb") as f:
        data = f.read(40)
    check(data[:3] == b"FWS", f"{movie} is not an uncompressed SWF")
    nbits = data[8] >> 3
    at = 8 + (5 + 4 * nbits + 7) // 8
    return struct.unpack_from("<H", data, at)[0] / 256


def result_message(s, shots, name, after=None):
    """The next message box (one whose text is not `after`, a box that was
    just answered and may not have gone yet), shot and closed with OK."""
    box = wait_for("the result message", lambda: (lambda b: b if b.text != after else None)(s.message_box(TIMEOUT)),
                   TIMEOUT)
    if shots:
        s.screenshot(os.path.join(shots, name))
    text = box.text
    s.click(box.buttons["OK"])
    s.wait_message_box_closed()
    return text


def drive(s, work, shots):
    job = os.path.join(work, "job")
    make_job(job)
    out = os.path.join(work, "out", "new") + "/"
    earlier = os.path.join(work, "earlier.swf")
    s.env["LANG"] = "de_DE.UTF-8"
    s.write_settings({"ShowAgain": "1", "Text2": out, "Delay": "0,5", "Option1": "False", "Option2": "True",
                      "TabControl1": "0", "Combo1": "0"})
    s.start_x()
    s.start_bus()
    s.start_app(TIMEOUT, command=[os.path.join(s.app_dir, "glimmerpress"), job])
    wait_for("the job in the list", lambda: len(s.queue()) == len(GOOD) + len(BROKEN), TIMEOUT)
    queued = [text for _, text in s.queue()]
    log(f"{len(queued)} files queued from the command line")
    for role, name in [("page tab", "GIF-Dateien"), ("page tab", "Umwandlungsoptionen"),
                       ("push button", "Umwandlung starten"), ("menu item", "Datei"), ("menu item", "Optionen"),
                       ("menu item", "Hilfe")]:
        check(s.a11y.find(role, name), f"no {role} {name!r}")
    log("tabs, toolbar and menus in German")

    # 1. One to one, from the keyboard.
    s.focus_main_window()
    s.key("F5")
    box = s.message_box(TIMEOUT)
    check(box.text == f"Der Ausgabeordner {out} existiert nicht.\n\nSoll er erstellt werden?", f"question: {box.text!r}")
    check(sorted(box.buttons) == ["Ja", "Nein"], f"the question's buttons: {sorted(box.buttons)}")
    if shots:
        s.screenshot(os.path.join(shots, "1-create-folder.png"))
    s.key("Return")  # Yes is the default button
    text = result_message(s, shots, "2-one-to-one.png", after=box.text)
    backs = [q for q in queued if q.endswith("/back.gif")]
    check(text.startswith("Umwandlung fehlgeschlagen.\n\nNicht umgewandelte Dateien (2 von 12):\n"),
          f"one to one: {text!r}")
    for broken in BROKEN:
        check(os.path.join(job, broken) in text, f"{broken} is not named: {text!r}")
    check(f"{backs[1]} (als back-2.swf)\n{backs[2]} (als back-3.swf)" in text, f"renamed back.gifs: {text!r}")
    made = sorted(os.listdir(out))
    want = sorted(["back.swf", "back-2.swf", "back-3.swf", "next.swf", "intro.swf", "outro.swf",
                   "it's \"quoted\".swf", "-o dash.swf", "Grüße.swf", ".hidden.swf"])
    check(made == want, f"output folder holds {made}")
    log("one to one: folder created once, 10 movies, 3 back.gifs kept apart, 2 broken files named")

    # 2. Many to one, keeping an earlier movie.
    shutil.copy(os.path.join(out, "back.swf"), os.path.join(out, "output.swf"))
    shutil.copy(os.path.join(out, "output.swf"), earlier)
    s.menu("o", "Optionen", "o", "Optionen anzeigen")
    many = s.a11y.find("radio button", "Viele GIF-Dateien in eine animierte SWF-Datei umwandeln (viele in eine)")
    s.click(many)
    wait_for("many to one", lambda: s.a11y.checked(many), 20)
    combo = s.a11y.find("combo box")
    s.click(combo)
    s.key("Down", "Return")
    wait_for("Keep both to be saved", lambda: s.read_settings().get("Combo1") == "1", 20)
    if shots:
        s.screenshot(os.path.join(shots, "3-options.png"))
    s.click(s.a11y.find("push button", "Umwandlung starten"))
    text = result_message(s, shots, "4-many-to-one.png")
    movie = out + "output-2.swf"
    # The summary line is the converter's own, in English.
    check(text.startswith(f"Fertig.\n\nSWF-Datei erstellt: {out}/output-2.swf\n24x16, 10 slides, 5 s\n\n"
                          "Nicht lesbare und daher ausgelassene Dateien (2 von 12):\n"), f"many to one: {text!r}")
    check(text.endswith(f"{out}/output.swf war bereits vorhanden und bleibt erhalten."), f"many to one: {text!r}")
    with open(earlier, "rb") as a, open(out + "output.swf", "rb") as b:
        check(a.read() == b.read(), "the earlier output.swf was changed")
    check(swf_rate(movie) == 2, f"output-2.swf plays at {swf_rate(movie)} fps, not 2 (a delay of 0,5 s)")
    log("many to one: output-2.swf at 2 fps beside the kept output.swf, the broken files left out")

    s.menu("d", "Datei", "b", "Beenden", wait_closed=False)
    check(s.exit_status(30) == 0, "Datei > Beenden did not end the program with status 0")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app-dir", required=True)
    parser.add_argument("--diagnostics")
    parser.add_argument("--shots", help="a folder for screenshots of the messages and the options tab")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    missing = gpdrive.missing_tools()
    if missing:
        print(f"SKIPPED: the batch test needs {' and '.join(missing)} (scripts/install-deps.sh --test)")
        return SKIPPED
    missing = gpdrive.missing_session_tools() + [t for t in ("convert",) if not shutil.which(t)]
    if missing:
        print(f"FAILED: missing {', '.join(missing)}; run scripts/install-deps.sh --test")
        return 1
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    return e2erun.run(args.app_dir, args.diagnostics, lambda s, work: drive(s, work, args.shots))


if __name__ == "__main__":
    sys.exit(main())
