"""Runs the real Glimmerpress in a private X session and drives its window.

Everything lives in one temporary folder: the X server (Xvfb), a private
D-Bus session, the settings folder, the output folder and a stand-in for
xdg-open that only records what the program asked to open. Keys and clicks
go in through xdotool, as a user's would. To see the window, the session
reads the accessibility tree that Qt publishes over AT-SPI (with the gdbus
command; Qt's Properties.GetAll crashes Qt 6.4, so single properties only):
names and texts of widgets, list rows, message boxes, states and screen
positions. Nothing is read from the program any other way.

Python standard library only, so both the end-to-end test and the demo
video script can use it.
"""

import ast
import os
import re
import select
import shutil
import signal
import subprocess
import time

ROOT = "/org/a11y/atspi/accessible/root"
STATE_CHECKED = 4
STATE_SHOWING = 25

# Tools the session needs beyond Xvfb and xdotool (Debian packages
# x11-utils, dbus-daemon, libglib2.0-bin and at-spi2-core).
SESSION_TOOLS = ("xprop", "dbus-daemon", "gdbus", "/usr/libexec/at-spi-bus-launcher")


class DriveError(Exception):
    pass


def wait_for(what, probe, timeout, interval=0.1):
    """Polls probe() until it returns something true; a hang guard only."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise DriveError(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


def _gvariant_string(text):
    # gdbus prints strings as GVariant text: quoted, with C-like escapes
    # (\n, \', \\, \uXXXX), which Python's literal syntax reads the same.
    return ast.literal_eval(text)


class Accessibility:
    """The AT-SPI tree of one application, through gdbus."""

    def __init__(self, env, address, bus_name):
        self.env = env
        self.address = address
        self.bus_name = bus_name

    def _call(self, path, method, *args, timeout=10):
        result = subprocess.run(
            ["gdbus", "call", "--address", self.address, "--dest", self.bus_name, "--object-path", path,
             "--timeout", str(timeout), "--method", method, *args],
            env=self.env, capture_output=True, text=True, timeout=timeout + 5)
        if result.returncode != 0:
            raise DriveError(f"AT-SPI call {method} on {path} failed: {result.stderr.strip()}")
        return result.stdout.strip()

    def children(self, path=ROOT):
        out = self._call(path, "org.a11y.atspi.Accessible.GetChildren")
        return re.findall(r"'(/org/a11y/atspi/accessible/[^']*)'", out)

    def role(self, path):
        out = self._call(path, "org.a11y.atspi.Accessible.GetRoleName")
        return _gvariant_string(re.fullmatch(r"\((.*),\)", out, re.S).group(1))

    def name(self, path):
        out = self._call(path, "org.freedesktop.DBus.Properties.Get", "org.a11y.atspi.Accessible", "Name")
        return _gvariant_string(re.fullmatch(r"\(<(.*)>,\)", out, re.S).group(1))

    def states(self, path):
        out = self._call(path, "org.a11y.atspi.Accessible.GetState").replace("uint32", "")
        words = [int(n) for n in re.findall(r"\d+", out)]
        return {bit + 32 * i for i, word in enumerate(words) for bit in range(32) if word >> bit & 1}

    def extents(self, path):
        """(x, y, width, height) on the screen."""
        out = self._call(path, "org.a11y.atspi.Component.GetExtents", "0")
        return tuple(int(n) for n in re.findall(r"-?\d+", out))

    def showing(self, path):
        return STATE_SHOWING in self.states(path)

    def checked(self, path):
        return STATE_CHECKED in self.states(path)

    # Roles whose nodes have no children worth walking into.
    LEAVES = {"tree item", "push button", "radio button", "check box", "label", "text", "column header",
              "separator", "page tab", "progress bar"}

    def find(self, role, name=None, under=ROOT, prefix=False):
        """The first node (depth first) with this role and name, or None."""
        for child in self.children(under):
            child_role = self.role(child)
            if child_role == role and name is None:
                return child
            if child_role == role:
                child_name = self.name(child)
                if child_name == name or (prefix and child_name.startswith(name)):
                    return child
            if child_role not in self.LEAVES:
                found = self.find(role, name, child, prefix)
                if found:
                    return found
        return None

    def named_children(self, path, role):
        return [(c, self.name(c)) for c in self.children(path) if self.role(c) == role]

    def top_levels(self):
        """(path, role) of every top-level window the program shows."""
        return [(c, self.role(c)) for c in self.children(ROOT)]


class MessageBox:
    def __init__(self, a11y, path):
        self.path = path
        labels = [name for _, name in a11y.named_children(path, "label") if name]
        self.text = "\n".join(labels)
        panel = a11y.find("panel", under=path)
        self.buttons = dict((n, p) for p, n in a11y.named_children(panel or path, "push button"))


class Session:
    """A private X session with the program running in it."""

    def __init__(self, app_dir, workdir, screen="1024x768x24"):
        self.app_dir = os.path.realpath(app_dir)
        self.workdir = workdir
        self.screen = screen
        self.xvfb = self.bus = self.app = self.wm = None
        self.a11y = None
        self.main_window = None
        self.last_click = None
        self._list_view = None
        self.config_dir = os.path.join(workdir, "config")
        self.runtime_dir = os.path.join(workdir, "runtime")
        self.home = os.path.join(workdir, "home")
        self.opened_log = os.path.join(workdir, "opened.txt")
        self.app_log = os.path.join(workdir, "glimmerpress.log")
        for d in (self.config_dir, self.home, os.path.join(workdir, "bin"), os.path.join(workdir, "tmp")):
            os.makedirs(d, exist_ok=True)
        os.makedirs(self.runtime_dir, mode=0o700, exist_ok=True)
        # xdg-open stand-in: the program opens folders, files and web pages
        # through the desktop; here that is only written down.
        opener = os.path.join(workdir, "bin", "xdg-open")
        with open(opener, "w") as f:
            f.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{self.opened_log}"\n')
        os.chmod(opener, 0o755)
        self.env = self._environment()

    def _environment(self):
        # The user's language is the session's: English unless a test sets
        # LANG (LANGUAGE and LC_* would otherwise outrank it).
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("QT_", "DBUS_", "XDG_", "AT_SPI", "KDE_", "GNOME_", "WAYLAND", "LC_"))
               and k not in ("DISPLAY", "XAUTHORITY", "BROWSER", "DESKTOP_SESSION", "SESSION_MANAGER", "LANGUAGE")}
        env.update({
            "LANG": "C.UTF-8",
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config_dir,
            "XDG_RUNTIME_DIR": self.runtime_dir,
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local", "share"),
            "TMPDIR": os.path.join(self.workdir, "tmp"),
            "PATH": os.path.join(self.workdir, "bin") + os.pathsep + env.get("PATH", "/usr/bin:/bin"),
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        return env

    # -- processes ---------------------------------------------------------

    def start_x(self, timeout=30):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            # No key repeat: a loaded machine may hold a key longer than
            # the usual repeat delay.
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten", "tcp",
             "-dpi", "96", "-noreset", "-ardelay", "30000"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + timeout
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            while not number.endswith(b"\n"):
                if not select.select([pipe], [], [], max(0.0, deadline - time.monotonic()))[0]:
                    raise DriveError("Xvfb did not report its display")
                chunk = pipe.read(16)
                if not chunk:
                    raise DriveError("Xvfb ended before it was ready")
                number += chunk
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def start_bus(self, timeout=30):
        self.bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             "--address=unix:path=" + os.path.join(self.runtime_dir, "bus"), "--print-address=1"],
            env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
        if not select.select([self.bus.stdout], [], [], timeout)[0]:
            raise DriveError("dbus-daemon did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.stdout.readline().decode().strip()

    def start_wm(self, command):
        self.wm = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True)

    def write_settings(self, values):
        with open(os.path.join(self.config_dir, "Tarnwick.conf"), "w") as f:
            f.write("[Glimmerpress]\n")
            for key, value in values.items():
                f.write(f"{key}={value}\n")

    def read_settings(self):
        values = {}
        with open(os.path.join(self.config_dir, "Tarnwick.conf")) as f:
            for line in f:
                key, sep, value = line.rstrip("\n").partition("=")
                if sep:
                    values[key] = value
        return values

    def start_app(self, timeout=60, command=None):
        """Starts the program from the application folder, or by `command`
        (a whole command line as a list, e.g. a desktop entry's Exec)."""
        self.app_output = open(self.app_log, "w")
        command = command or [os.path.join(self.app_dir, "glimmerpress")]
        self.app = subprocess.Popen(command, env=self.env,
                                    stdout=self.app_output, stderr=subprocess.STDOUT, start_new_session=True)
        self.main_window = wait_for("the main window", lambda: self._alive() and self._main_window(), timeout)
        self.a11y = wait_for("the accessibility tree", self._connect_a11y, timeout, interval=0.25)

    def _alive(self):
        if self.app.poll() is not None:
            raise DriveError(f"the program ended with status {self.app.returncode}")
        return True

    def _visible_windows(self, *criteria):
        return self.xdotool("search", "--onlyvisible", *criteria, check=False).split()

    def _main_window(self):
        """The mapped top-level window that is neither the splash nor a
        dialog: an ordinary window type and transient for no other."""
        for window in self._visible_windows("--class", "^Glimmerpress$"):
            props = subprocess.run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE", "WM_TRANSIENT_FOR"],
                                   env=self.env, capture_output=True, text=True, timeout=30).stdout
            if (re.search(r"^_NET_WM_WINDOW_TYPE\(ATOM\) = _NET_WM_WINDOW_TYPE_NORMAL$", props, re.M)
                    and "WM_TRANSIENT_FOR:  not found" in props):
                return window
        return None

    def other_windows(self):
        """The program's mapped windows besides the main window: message
        boxes and dialogs (named), menus (unnamed)."""
        return [w for w in self._visible_windows("--class", "^Glimmerpress$") if w != self.main_window]

    def dialog_windows(self):
        return [w for w in self._visible_windows("--name", "^Glimmerpress$") if w != self.main_window]

    def _connect_a11y(self):
        self._alive()
        out = subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                              "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"],
                             env=self.env, capture_output=True, text=True, timeout=30)
        if out.returncode != 0:
            return None
        address = _gvariant_string(re.fullmatch(r"\((.*),\)", out.stdout.strip()).group(1))
        registry = Accessibility(self.env, address, "org.a11y.atspi.Registry")
        try:
            out = registry._call(ROOT, "org.a11y.atspi.Accessible.GetChildren")
        except DriveError:
            return None
        for bus_name in re.findall(r"'(:[0-9.]+)'", out):
            app = Accessibility(self.env, address, bus_name)
            try:
                if app.name(ROOT) == "Glimmerpress" and app.find("frame", "Glimmerpress"):
                    return app
            except DriveError:
                continue
        return None

    def exit_status(self, timeout):
        try:
            return self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            raise DriveError(f"the program did not end within {timeout} s")

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, capture_output=True, timeout=30)

    def close(self):
        for proc in (self.app, self.wm, self.bus, self.xvfb):
            if proc is None:
                continue
            # Each was started in a session of its own: its group holds it
            # and whatever it started (the bus starts the AT-SPI services).
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait(10)
            self._end_group(proc.pid)
        if self.bus is not None:
            self.bus.stdout.close()
        if self.app is not None:
            self.app_output.close()

    @staticmethod
    def _end_group(pgid):
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            try:
                os.killpg(pgid, 0)
            except ProcessLookupError:
                return
            time.sleep(0.05)
        try:
            os.killpg(pgid, signal.SIGKILL)
        except ProcessLookupError:
            pass

    # -- input ---------------------------------------------------------------

    def xdotool(self, *args, check=True):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            raise DriveError(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")
        return result.stdout

    def focus_main_window(self):
        self.xdotool("windowfocus", "--sync", self.main_window)

    def key(self, *keys):
        self.xdotool("key", "--delay", "60", *keys)

    def type_text(self, text):
        self.xdotool("type", "--delay", "60", text)

    def pointer(self):
        out = self.xdotool("getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"])

    def move_to(self, x, y):
        # --sync waits for the pointer to move: never when it is there already.
        if self.pointer() != (x, y):
            self.xdotool("mousemove", "--sync", str(x), str(y))

    def click(self, path, *, button=1):
        """Moves the pointer into the node and clicks. Never twice in a row
        at one spot: however slow the machine, Qt takes two clicks close in
        time and place for a double click, so a click next to the last one
        moves a quarter of the node's width aside."""
        x, y, w, h = wait_for("a place on screen", lambda: self.visible_extents(path), 20)
        point = (x + w // 2, y + h // 2)
        if self.last_click and max(abs(point[0] - self.last_click[0]), abs(point[1] - self.last_click[1])) <= 10:
            point = (point[0] + (w // 4 if point[0] <= self.last_click[0] else -(w // 4)), point[1])
        self.move_to(*point)
        self.xdotool("click", str(button))
        self.last_click = point

    def visible_extents(self, path):
        if not self.a11y.showing(path):
            return None
        ext = self.a11y.extents(path)
        return ext if ext[2] > 0 and ext[3] > 0 else None

    def menu(self, menu_key, menu_name, item_key, item_name, wait_closed=True):
        """Opens a menu with Alt+key and chooses an item by its access key."""
        menu = self.a11y.find("menu item", menu_name)
        item = self.a11y.find("menu item", item_name, under=menu)
        if not item:
            raise DriveError(f"no menu item {menu_name} > {item_name}")
        self.focus_main_window()
        self.key("alt+" + menu_key)
        wait_for(f"the {menu_name} menu to open", lambda: self.a11y.showing(item), 20)
        self.key(item_key)
        if wait_closed:
            # Closed for Qt and unmapped on the X server: a click where the
            # menu was must reach the window below.
            wait_for(f"the {menu_name} menu to close",
                     lambda: not self.a11y.showing(item) and not self._popups(), 20)

    def _popups(self):
        dialogs = self.dialog_windows()
        return [w for w in self.other_windows() if w not in dialogs]

    # -- what the window shows -----------------------------------------------

    def message_box(self, timeout):
        """Waits for a message box, known to Qt and mapped on the X server
        (a click sent earlier would miss it), and returns it."""
        def probe():
            self._alive()
            if not self.dialog_windows():
                return None
            for path, role in self.a11y.top_levels():
                if role == "alert message":
                    return path
            return None
        return MessageBox(self.a11y, wait_for("a message box", probe, timeout, interval=0.2))

    def wait_message_box_closed(self, timeout=20):
        wait_for("the message box to close",
                 lambda: all(role != "alert message" for _, role in self.a11y.top_levels())
                 and not self.dialog_windows(), timeout)

    def list_view(self):
        # The list's node lives as long as the window: looked up once.
        if self._list_view is None:
            self._list_view = self.a11y.find("tree")
        return self._list_view

    def queue(self):
        """The texts of the list's rows, top to bottom, and their nodes."""
        return self.a11y.named_children(self.list_view(), "tree item")


def missing_tools():
    return [t for t in ("Xvfb", "xdotool") if not shutil.which(t)]


def missing_session_tools():
    return [t for t in SESSION_TOOLS if not shutil.which(t)]
