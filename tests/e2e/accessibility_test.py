#!/usr/bin/env python3
"""Screen-reader test: the real program in a private X session (gpdrive.py),
read through pyatspi, the library screen readers use, while the window is
driven with keys and clicks (xdotool).

Like a screen reader, the test listens to the program's accessibility
events and asks for the name and role of each event's source as it comes
in, also when the source is a row just removed. It only makes the calls
screen readers make (names, roles, children, states); Qt 6.4's AT-SPI
bridge crashes on org.freedesktop.DBus.Properties.GetAll in any Qt
program, and neither pyatspi nor this test sends it.

1. Every control of the window has a name, the ones named from a label,
   a frame, a header or a tab by that caption.
2. Help > Load Sample/Example Files: the question box is read (text and
   buttons) and answered No; the rows read as the samples' paths.
3. With the focus in the list, rows are removed with Delete, one at a time
   (the rows and the focused row read right after each) and then several
   at once, until the list is empty.
4. The samples again, then "Clear List" on the toolbar: no rows are left.
5. "Start Converting" with the empty list: the message box is read and
   closed with OK.
6. Keys only, as a user without a mouse: Tab to "Add Folder", Space, the
   extension box and the folder picker answered by typing; Tab into the
   list, Down to a row, Alt+Up moves its file up one row and Alt+Home to
   the top (the reader hears the moved file's row take the focus); F5,
   which the Start button's description names, starts the run, whose
   result message is read and closed with Return.
7. File > Exit ends the program with status 0.
After every step the program must still be running.

Exit status 77 (skipped) when Xvfb, xdotool or python3-pyatspi is missing.
"""

import argparse
import importlib.util
import os
import signal
import sys
import time

SKIPPED = 77
SYSTEM_PYTHON = "/usr/bin/python3"  # python3-pyatspi is a package for the system's Python

# pyatspi comes with the system's Python; a Python of one's own (pyenv,
# a virtual environment) hands over to it.
if importlib.util.find_spec("pyatspi") is None and os.path.realpath(sys.executable) != os.path.realpath(
        SYSTEM_PYTHON) and os.access(SYSTEM_PYTHON, os.X_OK) and not os.environ.get("GP_A11Y_REEXEC"):
    os.environ["GP_A11Y_REEXEC"] = "1"
    os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2erun  # noqa: E402
import gpdrive  # noqa: E402
from e2erun import check, log  # noqa: E402

SAMPLES = [f"{i:02d}-sunrise.gif" for i in range(1, 9)] + ["spinning-star.gif"]
LIST_NAME = "Drag and drop GIF files here. Drag files up and down to change order."
# (role, name) of controls whose name does not come from their own caption,
# and of the ones that do, which must keep it.
NAMED = [
    ("tree", LIST_NAME),
    ("progress bar", "Conversion progress"),
    ("text", "Delay between images (in seconds):"),
    ("text", "Save Results To This Folder"),
    ("push button", "Browse for the output folder"),
    ("push button", 'Download "Flash Movie Player" To View SWF File Results'),
    ("radio button", "Convert many GIF files to one animated SWF file (many to one)"),
    ("radio button", "Convert each GIF file into a SWF file (one to one)"),
    ("page tab", "GIF Files"),
    ("page tab", "Conversion Options"),
    ("filler", "GIF Files"),
    ("filler", "Conversion Options"),
    ("filler", "GIF Files and Conversion Options"),
    ("push button", "Add Files"),
    ("push button", "Add Folder"),
    ("push button", "Clear List"),
    ("push button", "Start Converting"),
]
# Roles a user operates or reads: each node with one needs a name.
MUST_BE_NAMED = {"push button", "toggle button", "radio button", "check box", "text", "tree", "table", "list",
                 "progress bar", "page tab", "page tab list", "tool bar", "tree item", "table cell", "list item",
                 "table column header", "menu item", "spin button", "combo box", "alert"}
FOLDER_PROMPT = "Please select folder:"  # the folder picker's title
START_TIMEOUT = 60
STEP_TIMEOUT = 30  # hang guard only

class Reader:
    """The program's accessibility tree as a screen reader sees it."""

    def __init__(self, session):
        # pyatspi finds the accessibility bus through the session's D-Bus
        # and X display, read when it is first used.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = session.env[key]
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.session = session
        self.events = {}
        self.heard = []  # (event kind, source name) of every event read
        self.app = gpdrive.wait_for("the program in pyatspi's desktop", self._find_app, START_TIMEOUT, 0.25)
        pyatspi.Registry.registerEventListener(self._on_event, "object:children-changed", "object:state-changed",
                                               "object:property-change", "object:active-descendant-changed",
                                               "object:selection-changed", "focus", "window")

    def _find_app(self):
        self.session._alive()
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Glimmerpress":
                return app
        return None

    def _on_event(self, event):
        """What a screen reader does first with an event: reads its source."""
        kind = ":".join(event.type.split(":")[:2])
        self.events[kind] = self.events.get(kind, 0) + 1
        try:
            name = event.source.name
            event.source.getRoleName(), event.source.getState()
            self.heard.append((kind, name))
        except Exception:  # a source gone meanwhile: screen readers skip it too
            pass

    def pump(self, seconds=0.3):
        """Takes in the events that arrived, for at least `seconds`."""
        deadline = time.monotonic() + seconds
        while True:
            while self.context.pending():
                self.context.iteration(False)
            if time.monotonic() >= deadline:
                break
            time.sleep(0.02)
        self.session._alive()

    def wait(self, what, probe, timeout=STEP_TIMEOUT):
        def pumped():
            self.pump(0.05)
            return probe()
        return gpdrive.wait_for(what, pumped, timeout)

    def walk(self, node=None):
        """(role, name, node) of every node under `node`, depth first."""
        node = node or self.app
        node.clearCache()  # fresh answers, not what earlier events left
        out = []

        def visit(n, depth):
            check(depth < 40, "the accessibility tree is deeper than 40: a loop?")
            for i in range(n.childCount):
                child = n.getChildAtIndex(i)
                if child is None:
                    continue
                out.append((child.getRoleName(), child.name, child))
                visit(child, depth + 1)
        visit(node, 0)
        return out

    def window(self):
        frames = [c for c in (self.app.getChildAtIndex(i) for i in range(self.app.childCount))
                  if c is not None and c.getRoleName() == "frame"]
        check(len(frames) == 1, f"the program shows {len(frames)} frames")
        return frames[0]

    def alert(self):
        for i in range(self.app.childCount):
            child = self.app.getChildAtIndex(i)
            if child is not None and child.getRoleName() == "alert":
                return child
        return None

    def focused(self):
        """(role, name) of the control or row that has the keyboard focus:
        the innermost node in the focused state. Qt 6.4 keeps that state on
        the front tab wherever the focus is, so a tab counts only alone."""
        nodes = [(role, name) for role, name, node in self.walk(self.window())
                 if node.getState().contains(self.pyatspi.STATE_FOCUSED)]
        nodes = [n for n in nodes if n[0] != "page tab"] or nodes
        return nodes[-1] if nodes else None

    def rows(self):
        """The names of the list's rows, and the name of the focused one."""
        tree = [n for role, name, n in self.walk(self.window()) if role == "tree"]
        check(len(tree) == 1, f"{len(tree)} lists in the window")
        check(tree[0].name == LIST_NAME, f"the list is named {tree[0].name!r}")
        names, focused = [], None
        for role, name, node in self.walk(tree[0]):
            if role in ("tree item", "table cell"):  # Qt gives tree rows the role table cell
                names.append(name)
                if node.getState().contains(self.pyatspi.STATE_FOCUSED):
                    focused = name
        return names, focused


def unnamed(nodes):
    return [f"{role} #{i}" for i, (role, name, _) in enumerate(nodes) if role in MUST_BE_NAMED and not name.strip()]


def check_window(r, when):
    nodes = r.walk(r.window())
    present = {(role, name) for role, name, _ in nodes}
    missing = [f"{role} {name!r}" for role, name in NAMED if (role, name) not in present]
    check(not missing, f"{when}: not found by name: {', '.join(missing)}")
    check(not unnamed(nodes), f"{when}: unnamed controls: {', '.join(unnamed(nodes))}")


def choose(s, menu_name, item_name, wait_closed=True):
    """Chooses a menu item with two clicks. Not by access keys: with a
    reader listening, Qt passes every key through the accessibility bus
    first, and Alt+letter then opens the menu only now and then."""
    menu = s.a11y.find("menu item", menu_name)
    item = s.a11y.find("menu item", item_name, under=menu)
    check(item, f"no menu item {menu_name} > {item_name}")
    s.click(menu)
    gpdrive.wait_for(f"the {menu_name} menu to open", lambda: s.a11y.showing(item), STEP_TIMEOUT)
    s.click(item)
    if wait_closed:
        gpdrive.wait_for(f"the {menu_name} menu to close", lambda: not s.a11y.showing(item), STEP_TIMEOUT)


def read_message_box(r, s, text, buttons, answer):
    """Waits for the message box, reads it and closes it with `answer`."""
    box = r.wait("a message box", r.alert)
    nodes = r.walk(box)
    check(box.name == "Glimmerpress", f"the message box is named {box.name!r}")
    labels = [name for role, name, _ in nodes if role == "label" and name]
    check(text in labels, f"the message box reads {labels}, expected {text!r}")
    names = sorted(name for role, name, _ in nodes if role == "push button")
    check(names == sorted(buttons), f"the message box's buttons read {names}")
    check(not unnamed(nodes), f"unnamed in the message box: {unnamed(nodes)}")
    gpbox = s.message_box(STEP_TIMEOUT)
    s.click(gpbox.buttons[answer])
    s.wait_message_box_closed()
    r.wait("the message box to leave the tree", lambda: r.alert() is None)


def load_samples(r, s, paths):
    choose(s, "Help", "Load Sample/Example Files To Test With")
    read_message_box(r, s, "Would you like this software to open the folder where these sample files are stored "
                     "(so that you can view them before working with them)?", ["Yes", "No"], "No")
    r.wait("the samples in the list", lambda: r.rows()[0] == paths)


def delete_rows(r, s, paths):
    """Removes rows with Delete, focus in the list: one at a time, then the
    rest in one burst of keys."""
    choose(s, "Options", "Show Files Tab")
    s.click(s.queue()[0][0])
    r.wait("the first row to have the focus", lambda: r.rows()[1] == paths[0])
    left = list(paths)
    for _ in range(3):
        s.focus_main_window()
        s.key("Delete")
        gone = left.pop(0)

        def removed():
            rows = r.rows()
            return rows if rows[0] == left else None
        _, focused = r.wait(f"{gone} to leave the list", removed)
        check(focused in left, f"after Delete the focused row reads {focused!r}")
    log(f"three rows removed with Delete; the focus reads {focused!r}")
    s.focus_main_window()
    s.key(*["Delete"] * len(left))
    r.wait("the list to empty", lambda: r.rows()[0] == [])
    r.pump(1.0)  # the events of the burst, read as they come
    log(f"the other {len(left)} removed in one burst of Delete")


def tab_to(r, s, wanted, what):
    """Presses Tab until the reader hears the focus where wanted((role,
    name)) says."""
    for _ in range(20):
        if wanted(r.focused()):
            return
        s.key("Tab")
        r.pump(0.3)
    check(False, f"Tab never reached {what}; the focus reads {r.focused()}")


def dialog(r, title):
    """The program's top-level dialog named `title`, if it shows one."""
    for i in range(r.app.childCount):
        child = r.app.getChildAtIndex(i)
        if child is not None and child.getRoleName() != "frame" and child.name == title:
            return child
    return None


def keys_only(r, s, samples, paths, out):
    """Fills the queue, reorders it and converts it without the mouse."""
    s.focus_main_window()
    tab_to(r, s, lambda f: f == ("push button", "Add Folder"), "the Add Folder button")
    s.key("space")
    r.wait("the extension box", lambda: dialog(r, "Glimmerpress"))
    s.key("Return")  # the offered extension, gif
    r.wait("the folder picker", lambda: dialog(r, FOLDER_PROMPT) and not dialog(r, "Glimmerpress"))
    s.type_text(samples)
    s.key("Return")
    r.wait("the samples in the list", lambda: r.rows()[0] == paths)
    log("keys only: Add Folder reached with Tab, the samples queued by typing")

    s.focus_main_window()  # what a window manager does when a dialog closes
    tab_to(r, s, lambda f: f is not None and (f[0] in ("table cell", "tree item") or f == ("tree", LIST_NAME)),
           "the list")
    s.key("Home", "Down", "Down")
    at = 2
    third = paths[at]
    r.wait("the focus on the third row", lambda: r.rows()[1] == third)
    heard = len(r.heard)
    s.key("alt+Up")
    order = paths[:at - 1] + [third, paths[at - 1]] + paths[at + 1:]
    r.wait("Alt+Up to move the file up one row", lambda: r.rows() == (order, third))
    r.wait("the reader to hear the moved row", lambda: (("focus:", third) in r.heard[heard:]
                                                       or ("object:state-changed", third) in r.heard[heard:]))
    s.key("alt+Home")
    order = [third] + [p for p in paths if p != third]
    r.wait("Alt+Home to move the file to the top", lambda: r.rows() == (order, third))
    log(f"keys only: {os.path.basename(third)} moved up one row, then to the top; the reader heard it")

    start = [n for role, name, n in r.walk(r.window()) if (role, name) == ("push button", "Start Converting")]
    check(start and "F5" in start[0].description, "the Start button's description names no key")
    s.key("F5")
    box = r.wait("the run's message", r.alert, timeout=120)
    labels = [name for role, name, _ in r.walk(box) if role == "label" and name]
    expected = f"Done.\n\nOutput SWF files are located in {out}"
    check(any(label.replace("\r", "\n") == expected for label in labels), f"the run's message reads {labels}")
    s.key("Return")
    r.wait("the message box to leave the tree", lambda: r.alert() is None)
    made = sorted(f for f in os.listdir(out) if f.endswith(".swf"))
    check(len(made) == len(paths), f"{len(made)} movies for {len(paths)} files")
    log(f"keys only: F5 converted the queue ({len(made)} movies); the message read and closed with Return")


def drive(s, work):
    out = os.path.join(work, "out") + "/"
    os.makedirs(out)
    s.write_settings({"ShowAgain": "1", "Delay": "0.2", "Option1": "False", "Option2": "True", "TabControl1": "0",
                      "Text2": out})
    s.start_x()
    s.start_bus()
    s.start_app(START_TIMEOUT)
    r = Reader(s)
    log("main window up, read through pyatspi")
    check_window(r, "at start")
    check(r.rows()[0] == [], "the list is not empty at start")
    log(f"every control named ({len(NAMED)} checked by name)")

    samples = os.path.join(s.app_dir, "Samples")
    paths = [os.path.join(samples, n) for n in SAMPLES]
    load_samples(r, s, paths)
    check_window(r, "with the list filled")
    log("samples loaded; the rows read as their paths")

    delete_rows(r, s, paths)
    check_window(r, "after removing rows")

    load_samples(r, s, paths)
    s.click(s.a11y.find("push button", "Clear List"))
    r.wait("the list to empty after Clear List", lambda: r.rows()[0] == [])
    log("samples loaded again, Clear List emptied the list")

    s.click(s.a11y.find("push button", "Start Converting"))
    read_message_box(r, s, "No files added.", ["OK"], "OK")
    check_window(r, "after the message box")
    log("the message of an empty list read and closed")

    keys_only(r, s, samples, paths, out)
    check_window(r, "after the run started with keys")

    counts = ", ".join(f"{k} {v}" for k, v in sorted(r.events.items()))
    log(f"events read: {counts}")
    # Rows that took the focus announce it; their sources were read above.
    check(r.events.get("focus:", 0) > 0, "no focus event reached the reader")

    choose(s, "File", "Exit", wait_closed=False)
    status = s.exit_status(30)
    check(status == 0, f"File > Exit ended the program with status {status}")
    log("File > Exit: program ended with status 0")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app-dir", required=True, help="the application folder (build/<preset>/app)")
    parser.add_argument("--diagnostics", help="folder for a screenshot and the program's output on failure")
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))

    missing = gpdrive.missing_tools() + ([] if importlib.util.find_spec("pyatspi") else ["python3-pyatspi"])
    if missing:
        print(f"SKIPPED: the screen-reader test needs {' and '.join(missing)} (scripts/install-deps.sh --test)")
        return SKIPPED
    missing = gpdrive.missing_session_tools()
    if missing:
        print(f"FAILED: missing {', '.join(missing)}; run scripts/install-deps.sh --test")
        return 1
    return e2erun.run(args.app_dir, args.diagnostics, drive)

if __name__ == "__main__":
    sys.exit(main())
