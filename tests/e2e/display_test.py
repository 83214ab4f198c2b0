#!/usr/bin/env python3
"""Real-display test of VY GRAF: the built program under Xvfb, driven with xdotool as a user would.

Starts the program on a 1920x1080x24 X server (xvfb-run) with a fresh home, config, data and
runtime folder, waits for its window, and then: Plik > Nowy; 200 pointer moves over the chart;
a click that places a named point; 200 moves again; Carrier / IP / dark through the layout and
unit selectors and the Widok menu, with 200 moves with and without points; every top-level
menu opened; a panel dragged; three window sizes; Plik > Zakończ. It fails on a crash, a
sanitizer report, a hang, a window that never shows, a first screenshot without chart pixels,
a panel outside the client area, a read-out that does not follow the pointer, a placed point
missing from the point list, or an exit status other than 0. Screenshots (PNG) stay in the
output folder for a reviewer. A new window joins the run as one more step in Session.steps().

The pointer and the keyboard go through xdotool only. To know where a control is, the program
is started with a test-only Qt plug-in (tools/e2e, QT_QPA_GENERIC_PLUGINS=vyprobe) that writes
the global rectangles of the visible widgets to a file when asked; its answer also shows that
the event loop still runs, so a missing answer is a hang.

The run holds on a slow or busy machine: every step waits for the state it needs, never for a
fixed time. The probe counts the clicks the program has handled, so a click is known to have
been taken; a list or menu that is not open once its click was handled (a release can close a
list that took long to show) is clicked again, a few times, before the step fails. A
screenshot waits until the windows stand still (same places, no painting between two answers).
Every time limit is a nominal one times the machine's slowness, taken from its number of cores,
its load and the program's measured start-up time.

Exit status: 0 passed, 1 failed, 77 skipped (no X tools installed).
"""
import argparse
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
SCREEN = (1920, 1080)
# The chart grid's pen in the light and the dark theme (chart/theme.cpp).
GRID_LIGHT = (0xC0, 0xC0, 0xC0)
GRID_DARK = (0x80, 0x80, 0x80)
PANELS = ("GroupBox3", "Panel4", "Panel5", "GroupBox7")
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: UndefinedBehaviorSanitizer", "AddressSanitizer:DEADLYSIGNAL")
MOVES = 200
# Time limits: the nominal seconds of a step hold on an idle machine with REFERENCE_CORES cores
# on which the program's window shows within REFERENCE_STARTUP s of its start; fewer cores, a
# higher load or a slower start-up scale every limit (Session.limit), up to MAX_SLOWNESS times.
REFERENCE_CORES = 4
REFERENCE_STARTUP = 4.0
MAX_SLOWNESS = 8.0
# A click the program has handled shows its effect within this (scaled) time, or it did not take.
GRACE = 1.5
# Clicks on a control whose list, menu or window did not show, before the step fails.
TRIES = 4
# A screenshot waits this (scaled) time for the windows to stop drawing; a window that animates
# (the tour's mascot) is taken once its layout stands still.
QUIET = 1.0
# The pointer's pace within one gesture (a hover, a drag), in seconds between two moves, as a
# quick hand moves it; the steps around a gesture wait for the program to have seen its end.
GESTURE_PACE = "0.01"
# Labels of the point panel with the air under the pointer: x, t, h, ρ, RH.
READOUT = ("Label2", "Label4", "Label10", "Label13", "Label16")


class Fatal(Exception):
    """The program can no longer be driven (crash, hang, window gone)."""


# ---------------------------------------------------------------------------------------------
# Screen pictures: the root window with the windows on it, 8-bit R G B.
# (ImageMagick's import reads each window; under Xvfb a plain read of the root shows pop-up menus
# and dialogs black.)

class Picture:
    def __init__(self, raw, width, height):
        if len(raw) != width * height * 3:
            raise RuntimeError("screen picture of %d bytes, not %dx%d RGB" % (len(raw), width, height))
        self.width, self.height, self.stride = width, height, width * 3
        self.pixels = raw

    def pixel(self, x, y):
        i = y * self.stride + x * 3
        return tuple(self.pixels[i:i + 3])

    def grid_rows(self, colour, rect, run=30):
        """Rows of rect holding a horizontal run of at least `run` pixels of `colour`."""
        x, y, w, h = clip(rect, (0, 0, self.width, self.height))
        r, g, b = colour
        pattern = re.compile(b"(?:" + re.escape(bytes([r, g, b])) + b"){%d}" % run)
        rows = 0
        for yy in range(y, y + h):
            line = self.pixels[yy * self.stride + x * 3: yy * self.stride + (x + w) * 3]
            if pattern.search(line):
                rows += 1
        return rows

    def mean_brightness(self, rect):
        x, y, w, h = clip(rect, (0, 0, self.width, self.height))
        total = n = 0
        for yy in range(y, y + h, 7):
            for xx in range(x, x + w, 7):
                total += sum(self.pixel(xx, yy))
                n += 1
        return total / (3 * n) if n else 0


def scramble_package_line(line, key):
    """A line of the local climate package scrambled with its country's name, by the package's
    own scheme (its own inverse): printable ASCII reflected about a key value along the line."""
    k = key.encode("utf-8")
    out = []
    for i, ch in enumerate(line):
        c = ord(ch)
        if 32 <= c <= 126:
            ki = (k[i % len(k)] if k else 0) + (i % 95) * 7
            c = 32 + (ki - (c - 32)) % 95
        out.append(chr(c))
    return "".join(out)


def write_climate_package(path, country):
    """A city file of the local climate package: two header lines and 8760 scrambled hour lines
    (number, month, day, hour, t [°C] with a seasonal swing, RH [%], x [kg/kg])."""
    days = (31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31)
    lines = ["VY GRAF climate package", "Nr M D H t RH x"]
    n = 0
    for m, count in enumerate(days, 1):
        for d in range(1, count + 1):
            for h in range(1, 25):
                n += 1
                t = 8 - 16 * math.cos(2 * math.pi * (n - 480) / 8760)
                lines.append(scramble_package_line("%d %d %d %d %.1f %d 0.0050" % (n, m, d, h, t, 70), country))
    with open(path, "w", encoding="ascii", newline="\r\n") as f:
        f.write("\n".join(lines) + "\n")


def clip(rect, bounds):
    x0 = max(rect[0], bounds[0])
    y0 = max(rect[1], bounds[1])
    x1 = min(rect[0] + rect[2], bounds[0] + bounds[2])
    y1 = min(rect[1] + rect[3], bounds[1] + bounds[3])
    return (x0, y0, max(0, x1 - x0), max(0, y1 - y0))


def inside(inner, outer):
    return (inner[0] >= outer[0] and inner[1] >= outer[1] and
            inner[0] + inner[2] <= outer[0] + outer[2] and inner[1] + inner[3] <= outer[1] + outer[3])


def contains(rect, x, y):
    return rect[0] <= x < rect[0] + rect[2] and rect[1] <= y < rect[1] + rect[3]


# The interface starts in the language the settings hold (English on a first run);
# menu captions are matched in Polish or in English.
ENGLISH = {"Plik": "File", "Nowy": "New", "Zakończ": "Exit", "Widok": "View"}


def caption_is(text, polish):
    text = text.replace("&", "")
    return text == polish or text == ENGLISH.get(polish, polish)


def centre(rect):
    return (rect[0] + rect[2] // 2, rect[1] + rect[3] // 2)


def near(place, spot):
    """A place the probe reports is the spot the pointer went to (one pixel of rounding)."""
    return bool(place) and abs(place[0] - spot[0]) <= 1 and abs(place[1] - spot[1]) <= 1


def open_menu_window(state):
    """The first open menu (QMenu) of a probe state, or None."""
    return next((w for w in state["windows"] if w["class"] == "QMenu"), None)


def open_list(state):
    """The list of an open combo box in a probe state, or None."""
    return next((w for d in state["windows"] if "ComboBox" in d["class"]
                 for w in d["widgets"] if "rows" in w), None)


# The process animation's flow labels (Label51..Label70) ride along with its markers for as
# long as processes are drawn: they move by design, so they do not count as a moving layout.
FLOW_LABELS = {"Label%d" % n for n in range(51, 71)}


def layout(state):
    """Every window's place and its widgets' places: what a screenshot shows must not be moving."""
    return [(w["name"], w["class"], w["rect"],
             [(x["name"], x["rect"]) for x in w["widgets"] if x["name"] not in FLOW_LABELS])
            for w in state["windows"]]


def paints(state):
    """Each window's paint count (0: not drawn yet)."""
    return [w.get("paints", 1) for w in state["windows"]]


def window_named(state, name):
    """The top-level window of that objectName in a probe state, or None."""
    return next((w for w in state["windows"] if w["name"] == name), None)


def editor_window(state):
    """The network editor (Form60) in a probe state, or an empty window."""
    return window_named(state, "Form60") or {"widgets": []}


def message_box(state):
    """The message box shown in a probe state, or None."""
    return next((w for w in state["windows"] if w["class"] == "QMessageBox"), None)


def box_button(box, texts):
    """The push button of a message box whose caption (without its "&") is one of `texts`."""
    return next((w for w in box["widgets"] if w["class"] == "QPushButton" and
                 w.get("text", "").replace("&", "") in texts), None)


def send_close_box(wid):
    """Asks the X window `wid` to close as its close box would (WM_DELETE_WINDOW; no window
    manager runs here to draw one); False when the display or the window is not there."""
    import ctypes
    import ctypes.util
    try:
        x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    except OSError:
        return False
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = x.XOpenDisplay(None)
    if not dpy:
        return False
    # An XClientMessageEvent laid over the 24 longs of an XEvent (64-bit layout).
    ev = (ctypes.c_long * 24)()
    ev[0] = 33                                   # ClientMessage
    ev[2] = 1                                    # send_event
    ev[3] = dpy
    ev[4] = wid
    ev[5] = x.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
    ev[6] = 32                                   # format
    ev[7] = x.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
    ok = x.XSendEvent(dpy, wid, 0, 0, ctypes.byref(ev)) != 0
    x.XFlush(dpy)
    x.XCloseDisplay(dpy)
    return ok


def menu_item(state, name):
    """The item of that objectName in any open menu of a probe state, or None."""
    for w in state["windows"]:
        if w["class"] == "QMenu":
            for i in w.get("items", []):
                if i.get("name") == name:
                    return i
    return None


# ---------------------------------------------------------------------------------------------

class Session:
    def __init__(self, args):
        self.args = args
        self.out = args.out
        self.failures = []
        self.notes = []
        self.shots = 0
        self.encoders = []
        self.proc = None
        self.window = None
        self.token = 0
        self.startup = None
        self.t0 = time.monotonic()
        self.peak = 1.0    # the highest slowness seen, which the whole run's budget follows
        self.tmp = tempfile.mkdtemp(prefix="vygraf-e2e-")
        self.probe_dir = os.path.join(self.tmp, "probe")
        self.stderr_path = os.path.join(self.out, "program-stderr.txt")

    # -- reporting --------------------------------------------------------------------------
    def log(self, text):
        print("[%6.1fs] %s" % (time.monotonic() - self.t0, text), flush=True)

    def fail(self, text):
        self.failures.append(text)
        self.log("FAIL: " + text)

    def note(self, text):
        self.notes.append(text)
        self.log("NOTE: " + text)

    # -- time limits ------------------------------------------------------------------------
    def slowness(self):
        """How much slower than the reference this machine runs the program now: from the cores
        this run may use, the machine's load per core (a core shared with that many other
        runnable tasks) and the measured start-up time."""
        cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else (os.cpu_count() or 1)
        factors = [1.0, REFERENCE_CORES / cores, 1 + os.getloadavg()[0] / (os.cpu_count() or cores)]
        if self.startup:
            factors.append(self.startup / REFERENCE_STARTUP)
        slowness = min(MAX_SLOWNESS, max(factors))
        self.peak = max(self.peak, slowness)
        return slowness

    def limit(self, seconds):
        """A step's nominal time limit on this machine."""
        return seconds * self.slowness()

    # -- the program --------------------------------------------------------------------------
    def start(self, arguments=(), data=None):
        for sub in ("home", "config", "data", "runtime", "probe"):
            os.makedirs(os.path.join(self.tmp, sub), exist_ok=True)
        os.chmod(os.path.join(self.tmp, "runtime"), 0o700)
        env = dict(os.environ)
        for k in ("SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(k, None)
        env.update({
            "HOME": os.path.join(self.tmp, "home"),
            "XDG_CONFIG_HOME": os.path.join(self.tmp, "config"),
            "XDG_DATA_HOME": os.path.join(self.tmp, "data"),
            "XDG_RUNTIME_DIR": os.path.join(self.tmp, "runtime"),
            "QT_QPA_PLATFORM": "xcb",
            "ASAN_OPTIONS": "detect_leaks=0",          # Qt and fontconfig keep process-lifetime caches
            "UBSAN_OPTIONS": "print_stacktrace=1",
        })
        if data or self.args.data:
            env["VYGRAF_DATA"] = data or self.args.data
        if self.args.plugins and os.path.isdir(os.path.join(self.args.plugins, "generic")):
            env["QT_PLUGIN_PATH"] = self.args.plugins
            env["QT_QPA_GENERIC_PLUGINS"] = "vyprobe"
            env["VY_E2E_PROBE"] = self.probe_dir
        else:
            raise Fatal("the widget probe plug-in (generic/libvyprobe.so) is not in %r" % self.args.plugins)
        self.stderr_file = open(self.stderr_path, "wb")
        self.started = time.monotonic()
        self.proc = subprocess.Popen([self.args.program] + list(arguments), env=env, cwd=self.tmp,
                                     stdout=subprocess.DEVNULL, stderr=self.stderr_file)
        self.log("started %s (pid %d)" % (self.args.program, self.proc.pid))

    def alive(self, where):
        if self.proc.poll() is not None:
            raise Fatal("the program ended (status %d) during: %s" % (self.proc.returncode, where))
        if time.monotonic() - self.t0 > self.args.budget * self.peak:
            raise Fatal("time budget of %.0f s (%d s x%.1f) used up during: %s (hang?)" % (
                self.args.budget * self.peak, self.args.budget, self.peak, where))

    def sanitizer_report(self):
        with open(self.stderr_path, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        for mark in SANITIZER_MARKS:
            i = text.find(mark)
            if i >= 0:
                return text[max(0, text.rfind("\n", 0, max(0, i - 200))):][:6000]
        return None

    # -- X tools ------------------------------------------------------------------------------
    def xdo(self, *args, timeout=20):
        r = subprocess.run(["xdotool"] + [str(a) for a in args], capture_output=True, timeout=self.limit(timeout))
        return r.stdout.decode().strip()

    def grab(self, name=None, still=True):
        """The screen; with a name it is kept as a screenshot, taken once the windows stand still
        (`still`: the program can still answer)."""
        if name and still:
            self.still("before the screenshot " + name)
        raw = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "rgb:-"],
                             capture_output=True, check=True, timeout=self.limit(30)).stdout
        pic = Picture(raw, *SCREEN)
        if name:
            self.save(pic, name)
        return pic

    def save(self, pic, name):
        self.shots += 1
        path = os.path.join(self.out, "%02d-%s.png" % (self.shots, name))
        raw = os.path.join(self.tmp, "shot%02d.rgb" % self.shots)
        with open(raw, "wb") as f:
            f.write(pic.pixels)
        # Encoded beside the run; run() waits for them all.
        self.encoders.append(subprocess.Popen(
            ["convert", "-size", "%dx%d" % SCREEN, "-depth", "8", "rgb:" + raw, path]))
        self.log("screenshot %s" % os.path.basename(path))

    @staticmethod
    def on_screen(x, y):
        """The point kept on the screen: a pointer sent beyond its edge stops there, and
        xdotool's --sync would then wait for a place it can never reach."""
        return min(max(int(x), 0), SCREEN[0] - 1), min(max(int(y), 0), SCREEN[1] - 1)

    def pointer(self):
        """Where the pointer is, (x, y)."""
        place = dict(line.split("=", 1) for line in self.xdo("getmouselocation", "--shell").splitlines()
                     if "=" in line)
        try:
            return int(place.get("X", -1)), int(place.get("Y", -1))
        except ValueError:
            return -1, -1

    def move(self, x, y):
        # xdotool's --sync waits for the pointer to move: sent to where it already is, it
        # would wait for ever.
        x, y = self.on_screen(x, y)
        if self.pointer() != (x, y):
            self.xdo("mousemove", "--sync", x, y)

    def click(self, x, y, button=1):
        self.move(x, y)
        self.xdo("click", button)

    def open_pipe_calculator(self, check_welcome=False):
        """RUROVIA from the menu, then the welcome window's start button: (state, the pipe
        calculator Form57) or (state, None) after reporting the failure. With `check_welcome`
        the welcome window is checked first: its title, subtitle and introduction, and the blue
        accent strip on the screenshot "network-welcome"."""
        st, welcome = self.open_calculator("RUROVIA1", "Form58")
        if not welcome:
            return st, None
        if check_welcome:
            welcome = window_named(self.still("welcome window shown"), "Form58") or welcome
            texts = {n: (self.widget(welcome, n) or {}).get("text") for n in ("FTitleLabel", "FSubTitleLabel")}
            if texts["FTitleLabel"] not in ("Witaj w programie RUROVIA!", "Welcome to RUROVIA!"):
                self.fail("the welcome window's title reads %r" % texts["FTitleLabel"])
            if not (texts["FSubTitleLabel"] or "").startswith(("Uniwersalne obliczenia", "Universal hydraulic")):
                self.fail("the welcome window's subtitle reads %r" % texts["FSubTitleLabel"])
            if not self.widget(welcome, "FTextMemo"):
                self.fail("the welcome window shows no introduction (FTextMemo)")
            pic = self.grab("network-welcome")
            strip = self.widget(welcome, "FAccentShape")
            if not strip or pic.grid_rows((43, 122, 217), strip["rect"], run=200) < 3:
                self.fail("the welcome window's blue accent strip is not on the screen")
        return self.press_for_window(welcome, "FStartButton", "Form57", "the welcome window",
                                     "pipe calculator shows")

    def answer_box(self, box, texts, key):
        """Clicks the message box's button captioned one of `texts`, or presses `key` when it
        shows none."""
        button = box_button(box, texts)
        if button:
            self.click(*centre(button["rect"]))
        else:
            self.xdo("key", key)

    def open_network_editor(self, where):
        """The pipe calculator through RUROVIA, then its editor button: (state once the editor
        stands still, Form60) or (state, None) after reporting the failure."""
        st, calc = self.open_pipe_calculator()
        if not calc:
            return st, None
        st, ed = self.click_until(where, lambda s: self.spot_of(s, "Form57", "SpeedButton10"),
                                  lambda s: window_named(s, "Form60"))
        if not ed:
            self.fail("the calculator's editor button opened no editor window (Form60)")
            self.xdo("key", "Escape")
            return st, None
        return self.still(where), ed

    def close_pipe_calculator(self, where):
        """Gives the pipe calculator the keys with a click on a label of it (no window manager
        does) and closes it with Escape; (state, whether it closed)."""
        calc = window_named(self.probe(where), "Form57")
        label = next((w for w in (calc or {}).get("widgets", []) if w["class"] == "QLabel"), None)
        if label:
            self.click(*centre(label["rect"]))
        self.xdo("key", "Escape")
        st, gone = self.wait_state("pipe calculator closes (%s)" % where, lambda s: not window_named(s, "Form57"))
        if not gone:
            self.fail("the pipe calculator did not close on Escape (%s)" % where)
        return st, gone

    def press_box_button(self, box):
        """Clicks the first button of a message box in a probe state (Return when it shows none)
        and waits for the box to close; returns the probe state then."""
        ok = next((w for w in box["widgets"] if w["class"] == "QPushButton"), None)
        if ok:
            self.click(*centre(ok["rect"]))
        else:
            self.xdo("key", "Return")
        st, _ = self.wait_state("message box closes", lambda s: not message_box(s))
        return st

    def clicks_seen(self, state):
        return state.get("clicks", 0)

    def wait_taken(self, where, seen, spot, count=1):
        """Waits until the program has handled `count` more clicks (or wheel steps) than `seen`,
        the last of them at `spot`; returns the probe state then (after reporting a failure when
        the program never took them)."""
        st, ok = self.wait_state(where, lambda s: self.clicks_seen(s) >= seen + count and
                                 near(s.get("lastClick"), spot))
        if not ok:
            self.fail("%s: the program did not take the click at %r" % (where, spot))
        return st

    def click_seen(self, x, y, where, button=1, state=None):
        """Clicks and waits until the program has handled the click; returns the probe state then.
        `state`: a probe state read since the last input, which saves asking again."""
        seen = self.clicks_seen(state or self.probe("before " + where))
        self.click(x, y, button)
        return self.wait_taken(where, seen, (x, y))

    def click_until(self, where, locate, test, timeout=20, grace=GRACE):
        """Clicks the spot `locate(state)` gives (None: nothing to click) and waits until
        `test(state)` holds; returns (state, its result), or (state, None) when it never did.
        A click the program has handled whose effect has not shown `grace` s (scaled) later did
        not take (a list that its own release closed, a control that moved): it is made again,
        from a fresh place, up to TRIES clicks in all. A command that works for a while before
        its effect shows passes a `grace` as long as that work may take."""
        st = self.probe("before: " + where)
        for attempt in range(1, TRIES + 1):
            spot = locate(st)
            if spot is None:
                return st, None
            seen = self.clicks_seen(st)
            self.click(*spot)
            end = time.monotonic() + self.limit(timeout)
            taken = None
            while True:
                st = self.probe(where)
                got = test(st)
                if got:
                    return st, got
                now = time.monotonic()
                if taken is None and self.clicks_seen(st) > seen and near(st.get("lastClick"), spot):
                    taken = now
                if taken is not None and now - taken > self.limit(grace):
                    break
                if now > end:
                    # Not even handled in time: a stuck program, which another click will not mend.
                    return st, None
                time.sleep(0.05)
            if attempt < TRIES:
                self.note("%s: click %d at %r was taken but did not take effect; clicking again" %
                          (where, attempt, spot))
        return st, test(st) or None

    def still(self, where, timeout=10):
        """The probe state once the screen stands still: two answers in a row with the same window
        and widget places, every window drawn, and no painting between them; after QUIET s
        (scaled) painting is allowed (an animation), after `timeout` (scaled) the state is taken
        as it is: a screenshot of a window that keeps moving is no failure."""
        last = None
        start = time.monotonic()
        while True:
            st = self.probe(where)
            now = (layout(st), paints(st))
            waited = time.monotonic() - start
            if last and now[0] == last[0] and all(now[1]) and (now[1] == last[1] or waited > self.limit(QUIET)):
                return st
            if waited > self.limit(timeout):
                self.log("%s: the windows did not stand still within %.0f s" % (where, waited))
                return st
            last = now

    # -- the probe ----------------------------------------------------------------------------
    def probe(self, where, timeout=30):
        """The program's visible windows and widgets; no answer within `timeout` (scaled) is a hang."""
        self.token += 1
        token = "%d-%d" % (os.getpid(), self.token)
        req = os.path.join(self.probe_dir, "request")
        state = os.path.join(self.probe_dir, "state.json")
        timeout = self.limit(timeout)
        end = time.monotonic() + timeout
        asked = 0
        while time.monotonic() < end:
            if time.monotonic() - asked > 5:
                with open(req + ".tmp", "w") as f:
                    f.write(token)
                os.replace(req + ".tmp", req)
                asked = time.monotonic()
            self.alive(where)
            try:
                with open(state) as f:
                    data = json.load(f)
                if data.get("token") == token:
                    return data
            except (OSError, ValueError):
                pass
            time.sleep(0.05)
        self.alive(where)
        self.backtrace()
        raise Fatal("the program did not answer for %d s during: %s (hang; stacks in hang-backtrace.txt)"
                    % (timeout, where))

    def backtrace(self):
        """The stacks of the hung program, for the report (when gdb is installed)."""
        if not shutil.which("gdb"):
            return
        r = subprocess.run(["gdb", "-p", str(self.proc.pid), "-batch", "-nx", "-ex", "thread apply all bt 40"],
                           capture_output=True, timeout=120)
        with open(os.path.join(self.out, "hang-backtrace.txt"), "wb") as f:
            f.write(r.stdout + r.stderr)

    def main_window(self, state):
        for w in state["windows"]:
            if w["name"] == "Form25":
                return w
        raise Fatal("the main window is not visible")

    def widget(self, win, name):
        for w in win["widgets"]:
            if w["name"] == name:
                return w
        return None

    def press_for_window(self, win, button, target, what, shown):
        """Clicks the control `button` of `win` (described as `what`) and waits for the window
        named `target`; returns (state, window), or (state, None) after reporting the failure
        (Escape closes `win` when the control is missing)."""
        if not self.widget(win, button):
            self.fail("%s shows no %s" % (what, button))
            self.xdo("key", "Escape")
            return None, None
        st, opened = self.click_until(shown, lambda s: self.spot_of(s, win["name"], button),
                                      lambda s: window_named(s, target))
        if not opened:
            self.fail("%s on %s opened no %s" % (button, what, target))
        return st, opened

    def spot_of(self, state, window_name, name):
        """The centre of the widget `name` of the window `window_name` in a probe state, or None."""
        w = self.widget(window_named(state, window_name) or {"widgets": []}, name)
        return centre(w["rect"]) if w else None

    def menu_bar_spot(self, state, test):
        """The centre of the main menu bar's first item for which `test(item)` holds, or None."""
        item = next((m for m in self.main_window(state).get("menus", []) if test(m)), None)
        return centre(item["rect"]) if item else None

    def item_spot(self, state, name):
        """The centre of the item of that objectName in an open menu, or None."""
        item = menu_item(state, name)
        return centre(item["rect"]) if item else None

    def client(self, win):
        """The client area: the window less its menu bar."""
        x, y, w, h = win["rect"]
        mb = win.get("menubar")
        top = mb[1] + mb[3] if mb else y
        return (x, top, w, y + h - top)

    def readout(self, state):
        """Texts of the read-out under the pointer (x, t, h, ρ, RH); None when not shown."""
        win = self.main_window(state)
        labels = [self.widget(win, n) for n in READOUT]
        return None if None in labels else tuple(w.get("text", "") for w in labels)

    def point_names(self, state):
        """The names in the point panel's tree (TreeView1); None when it is not shown."""
        tree = self.widget(self.main_window(state), "TreeView1")
        return None if tree is None else [r["text"] for r in tree.get("rows", [])]

    def wait_state(self, where, test, timeout=20):
        """Probes until `test(state)` holds or `timeout` (scaled) has passed; returns (state, result)."""
        limit = self.limit(timeout)
        end = time.monotonic() + limit
        while True:
            st = self.probe(where)
            got = test(st)
            if got:
                return st, got
            if time.monotonic() > end:
                self.log("%s: not within %.0f s" % (where, limit))
                return st, got
            time.sleep(0.1)

    # -- steps ----------------------------------------------------------------------------------
    def wait_for_window(self):
        limit = self.limit(60)
        try:
            ids = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--classname", "vygraf"],
                                 capture_output=True, timeout=limit).stdout.decode().split()
        except subprocess.TimeoutExpired:
            ids = []
        self.alive("waiting for the main window")
        if not ids:
            raise Fatal("the main window never showed (%.0f s)" % limit)
        # The first start-up of the run measures the machine: every later limit scales with it.
        shown = time.monotonic() - self.started
        if self.startup is None:
            self.startup = shown
        self.window = ids[0]
        self.log("window %s: %s (%.1f s after the start; %d cores, load %.1f: limits x%.1f)" % (
            self.window, self.xdo("getwindowname", self.window), shown,
            len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count() or 1,
            os.getloadavg()[0], self.slowness()))

    def first_screenshot(self):
        # No input yet: the chart must be painted without any activation, hover or resize.
        limit = self.limit(20)
        end = time.monotonic() + limit
        while True:
            self.alive("first screenshot")
            pic = self.grab()
            if pic.grid_rows(GRID_LIGHT, (0, 0) + SCREEN) >= 10 or time.monotonic() > end:
                break
            time.sleep(0.25)
        self.save(pic, "start")
        if pic.grid_rows(GRID_LIGHT, (0, 0) + SCREEN) < 10:
            self.fail("first screenshot: no chart grid pixels (#C0C0C0) %.0f s after the window showed, "
                      "before any input (nothing has focused, hovered or resized the window yet)" % limit)
        # Give the window the input focus, as a window manager does with a new window.
        self.xdo("windowfocus", "--sync", self.window)
        self.alive("focusing the main window")

    def open_menu(self, title):
        st = self.probe("opening menu " + title)
        if not self.menu_bar_spot(st, lambda m: caption_is(m["text"], title)):
            raise Fatal("menu bar has no item %r" % title)
        st, menu = self.click_until("menu %s opens" % title,
                                    lambda s: self.menu_bar_spot(s, lambda m: caption_is(m["text"], title)),
                                    open_menu_window)
        if not menu:
            self.fail("menu %s did not open" % title)
        return menu

    def menu_command(self, path, last=False):
        """Clicks the menu bar item and then the menu item, as a user does; `last` when the
        command ends the program."""
        title, entry = path
        menu = self.open_menu(title)
        if not menu:
            return False
        item = next((i for i in menu.get("items", []) if caption_is(i["text"], entry)), None)
        if not item:
            self.fail("menu %s has no item %r" % (title, entry))
            self.xdo("key", "Escape")
            return False
        if last:
            self.click(*centre(item["rect"]))
            return True

        def entry_spot(s):
            m = open_menu_window(s)
            i = m and next((i for i in m.get("items", []) if caption_is(i["text"], entry)), None)
            return centre(i["rect"]) if i else None
        st, closed = self.click_until("menu %s > %s" % (title, entry), entry_spot,
                                      lambda s: open_menu_window(s) is None)
        if not closed:
            self.fail("menu %s stayed open after a click on %s" % (title, entry))
        return True

    def answer_question(self, where, done):
        """Answers the question box (changes not saved) with Yes; `done(state)` tells when the
        command went on without asking."""
        def box_or_done(s):
            box = message_box(s)
            return box or (done(s) and "done")
        st, box = self.wait_state(where, box_or_done)
        if box == "done":
            self.note("%s: no question about unsaved changes" % where)
            return
        if not box:
            self.fail("%s: neither a question nor the command's effect within 20 s" % where)
            return
        self.grab("question-" + where.replace(" ", "-"))
        self.answer_box(box, ("Yes", "Tak"), "Return")
        self.wait_state(where + " closes", lambda s: not message_box(s))

    def chart_area(self, win):
        img = self.widget(win, "Image1")
        if not img:
            raise Fatal("the chart image Image1 is not visible")
        return clip(img["rect"], clip(self.client(win), (0, 0) + SCREEN))

    def covers(self, win, area):
        """Rectangles of the widgets lying on the chart (panels, option strip, labels)."""
        out = []
        for w in win["widgets"]:
            r = w["rect"]
            if w["name"] in ("Image1", "Image4") or inside(area, r) or r[2] < 4 or r[3] < 4:
                continue
            if clip(r, area)[2] > 0 and clip(r, area)[3] > 0:
                out.append(r)
        return out

    def hover_grid(self, label):
        """200 pointer moves over the chart, row by row, avoiding the panels that lie on it."""
        st = self.probe("before hover " + label)
        win = self.main_window(st)
        area = self.chart_area(win)
        covers = self.covers(win, area)
        candidates = []
        cols, rows = 40, 20
        for j in range(rows):
            y = area[1] + int((j + 0.5) * area[3] / rows)
            line = []
            for i in range(cols):
                x = area[0] + int((i + 0.5) * area[2] / cols)
                if not any(contains(c, x, y) for c in covers):
                    line.append((x, y))
            candidates += line if j % 2 == 0 else line[::-1]
        if len(candidates) < MOVES:
            self.fail("hover %s: only %d free chart positions" % (label, len(candidates)))
        step = max(1, len(candidates) / MOVES)
        points = [candidates[int(k * step)] for k in range(min(MOVES, len(candidates)))]
        self.log("hover %s: %d moves over %r" % (label, len(points), area))
        first = last = None
        for k in range(0, len(points), 25):
            batch = points[k:k + 25]
            cmd = []
            for x, y in batch:
                cmd += ["mousemove", x, y, "sleep", GESTURE_PACE]
            self.xdo(*cmd, timeout=60)
            where = "hover %s, moves %d..%d" % (label, k + 1, k + len(batch))
            # The read-out is read once the program has seen the pointer at the batch's end.
            st, seen = self.wait_state(where, lambda s: near(s.get("pointer"), batch[-1]))
            if not seen:
                self.fail("%s: the program did not see the pointer reach %r" % (where, batch[-1]))
            if k == 0:
                first = self.readout(st)
            last = self.readout(st)
        # The read-out of the air under the pointer follows it from the top rows to the bottom ones.
        if not first or not last:
            self.note("hover %s: the read-out labels are not shown" % label)
        elif first == last or not any(first) or not any(last):
            self.fail("hover %s: the read-out did not follow the pointer (%r, then %r)" % (label, first, last))
        self.grab("hover-" + label)

    def place_point(self, name, where_rel):
        st = self.probe("before placing " + name)
        win = self.main_window(st)
        area = self.chart_area(win)
        covers = self.covers(win, area)
        spot = None
        for rx, ry in where_rel:
            x, y = area[0] + int(rx * area[2]), area[1] + int(ry * area[3])
            if not any(contains(c, x, y) for c in covers):
                spot = (x, y)
                break
        if not spot:
            self.fail("no free chart spot to place point %s" % name)
            return
        self.log("click at %r to place point %s" % (spot, name))
        # The dialog is modal: a repeated click never reaches the chart once it shows.
        st, dlg = self.click_until("point dialog", lambda s: spot, lambda s: window_named(s, "Form27"))
        if not dlg:
            self.fail("a click on the chart at %r opened no point dialog (Form27)" % (spot,))
            self.grab("no-point-dialog")
            return
        wid = self.xdo("search", "--onlyvisible", "--name", "DEFINICJA PUNKTU").split()
        if wid:
            self.xdo("windowfocus", "--sync", wid[0])
        edit = self.widget(dlg, "Edit1")
        ok = self.widget(dlg, "Button1")
        if not edit or not ok:
            self.fail("point dialog without Edit1 or Button1")
            self.xdo("key", "Escape")
            return
        self.click(*centre(edit["rect"]))
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "30", name)
        self.wait_state("typing the point name", lambda s: any(
            w["name"] == "Edit1" and w.get("text") == name
            for d in s["windows"] if d["name"] == "Form27" for w in d["widgets"]), timeout=10)
        self.grab("point-dialog-" + name)
        self.click(*centre(ok["rect"]))
        st, gone = self.wait_state("point dialog closes", lambda s: not any(w["name"] == "Form27" for w in s["windows"]))
        if not gone:
            self.fail("point dialog did not close on OK")
            self.xdo("key", "Escape")
            return
        st, listed = self.wait_state("point %s listed" % name, lambda s: name in (self.point_names(s) or []))
        if not listed:
            self.fail("point %s is not in the point list after OK (list: %r)" % (name, self.point_names(st)))
        self.grab("point-" + name)
        return spot

    def settled(self, combo_name):
        """The combo box's place once two probes agree: a layout change moves the panels
        after the redraw it queues, so a place read before it settles is stale."""
        last = None
        end = time.monotonic() + self.limit(10)
        while True:
            st = self.probe("%s settles" % combo_name)
            combo = self.widget(self.main_window(st), combo_name)
            rect = combo and combo.get("rect")
            if rect == last or time.monotonic() > end:
                return st, combo
            last = rect
            time.sleep(0.3)

    def open_combo(self, combo_name):
        """Clicks the main window's combo box once it has settled, until its list is open;
        returns (combo, list) or (combo, None) after reporting the failure."""
        st, combo = self.settled(combo_name)
        if not combo:
            self.fail("%s is not visible" % combo_name)
            return None, None

        def combo_spot(s):
            c = self.widget(self.main_window(s), combo_name)
            return centre(c["rect"]) if c else None
        st, lst = self.click_until("%s list opens" % combo_name, combo_spot, open_list)
        if not lst:
            self.fail("%s: its list did not open" % combo_name)
        return self.widget(self.main_window(st), combo_name) or combo, lst

    def pick_row(self, combo, text, done):
        """Clicks the row `text` of the open list of `combo` until `done(state)` holds; returns
        (state, its result): (state, None) when the row is missing or never took."""
        def row_spot(s):
            lst = open_list(s)
            row = lst and next((r for r in lst["rows"] if r["text"] == text), None)
            if not row:
                return None
            # A row's rectangle can be wider than the popup that shows it (a narrow combo box
            # keeps its list's width): click within the combo box's own width.
            x, y, w, h = row["rect"]
            return centre([x, y, min(w, combo["rect"][2]), h])
        return self.click_until("%s: choosing %s" % (combo["name"], text), row_spot, done)

    def choose(self, combo_name, text):
        st, combo = self.settled(combo_name)
        if not combo:
            self.fail("%s is not visible: cannot choose %s" % (combo_name, text))
            return False
        if combo.get("text") == text:
            return True

        def shown(s):
            return (self.widget(self.main_window(s), combo_name) or {}).get("text") == text
        combo, lst = self.open_combo(combo_name)
        if not lst:
            return False
        if not any(r["text"] == text for r in lst["rows"]):
            self.fail("%s has no item %s" % (combo_name, text))
            self.xdo("key", "Escape")
            return False
        st, done = self.pick_row(combo, text, shown)
        if not done and open_list(st) is None:
            # The list closed without the choice (a click that landed as it closed): once more.
            combo, lst = self.open_combo(combo_name)
            if lst:
                st, done = self.pick_row(combo, text, shown)
        if not done:
            self.fail("%s does not show %s after choosing it" % (combo_name, text))
            if open_list(st):
                self.xdo("key", "Escape")
        return bool(done)

    def check_chart(self, label, grid):
        """The chart image shows the grid colour of the theme; panels stay inside the client area."""
        st = self.probe("check " + label)
        win = self.main_window(st)
        area = self.chart_area(win)
        end = time.monotonic() + self.limit(10)
        while True:
            pic = self.grab()
            rows = pic.grid_rows(grid, area)
            if rows >= 10 or time.monotonic() > end:
                break
            time.sleep(0.25)
        self.save(pic, label)
        if rows < 10:
            self.fail("%s: the chart shows no grid lines in #%02X%02X%02X" % ((label,) + grid))
        self.check_panels(label, win)
        return pic

    def check_panels(self, label, win):
        client = self.client(win)
        for w in win["widgets"]:
            if w["name"] in PANELS and not inside(w["rect"], client):
                self.fail("%s: panel %s %r extends outside the client area %r" % (label, w["name"], w["rect"], client))

    def open_every_menu(self):
        st = self.probe("menus")
        win = self.main_window(st)
        # The menus with a list (the bar's command items, as "X+", run at once).
        menus = [m for m in win.get("menus", []) if m.get("submenu", True)]
        shown = []    # the items each menu showed, None for a menu without a list

        def items(menu):
            return [i["text"] for i in menu.get("items", [])] if menu else None
        for m in menus:
            title = m["text"].replace("&", "")
            st, menu = self.click_until("menu " + title, lambda s, m=m: self.menu_bar_spot(
                s, lambda x: x["text"] == m["text"]), open_menu_window, timeout=10)
            shown.append(items(menu))
            if menu is None:
                self.note("menu %s shows no list (it has no visible items)" % title)
            else:
                self.grab("menu-" + re.sub(r"[^A-Za-z0-9]+", "-", title).strip("-"))
                self.xdo("key", "Escape")
                self.wait_state("menu %s closes" % title,
                                lambda s: not any(w["class"] == "QMenu" for w in s["windows"]), timeout=10)
            self.alive("menu " + title)
        # And once through them with the keyboard: the first one open, then Right to each next one,
        # each once the one before has shown (Right opens a submenu where one is highlighted).
        if menus:
            def open_lists(s):
                return [items(w) for w in s["windows"] if w["class"] == "QMenu"]
            st, _ = self.click_until("menus by keyboard: %s" % menus[0]["text"], lambda s: centre(menus[0]["rect"]),
                                     lambda s: open_lists(s) != [] or shown[0] is None, timeout=10)
            for m in menus[1:]:
                before = open_lists(st)
                self.xdo("key", "Right")
                st, ok = self.wait_state("menus by keyboard: Right towards %s" % m["text"].replace("&", ""),
                                         lambda s: open_lists(s) != before, timeout=10)
                if not ok:
                    self.note("menus by keyboard: Right changed no open menu (towards %s)" % m["text"].replace("&", ""))
            self.xdo("key", "Escape")
            self.xdo("key", "Escape")
            st, closed = self.wait_state("menus closed", lambda s: not any(w["class"] == "QMenu" for w in s["windows"]),
                                         timeout=10)
            if not closed:
                self.fail("a menu stayed open after Escape")
                self.xdo("key", "Escape")

    def drag_panel(self):
        st = self.probe("drag")
        win = self.main_window(st)
        client = self.client(win)
        for name in ("Panel5", "Panel4", "GroupBox3"):
            panel = self.widget(win, name)
            if not panel:
                continue
            pr = panel["rect"]
            children = [w["rect"] for w in win["widgets"]
                        if w["name"] != name and inside(w["rect"], pr) and w["rect"] != pr]
            grip = None
            for yy in range(pr[1] + 3, pr[1] + pr[3] - 3, 4):
                for xx in range(pr[0] + 3, pr[0] + pr[2] - 3, 4):
                    if contains(client, xx, yy) and not any(contains(c, xx, yy) for c in children):
                        grip = (xx, yy)
                        break
                if grip:
                    break
            if not grip:
                continue
            # Towards the middle of the client area, by 150 px at most each way.
            cx, cy = centre(client)
            dx = max(-150, min(150, cx - centre(pr)[0]))
            dy = max(-150, min(150, cy - centre(pr)[1]))
            self.log("drag %s from %r by (%d, %d)" % (name, grip, dx, dy))
            end = (grip[0] + dx, grip[1] + dy)
            self.drag(grip, end, "dragging " + name)
            st = self.probe("after drag")
            after = self.widget(self.main_window(st), name)
            if after and after["rect"] == pr:
                self.fail("panel %s did not move when dragged by (%d, %d) from %r" % (name, dx, dy, grip))
            self.grab("drag-" + name)
            self.check_panels("after the drag", self.main_window(st))
            return
        self.note("no panel with a free spot to drag")

    def drag(self, start, end, where, button=1, steps=10):
        """Presses `button` at `start`, moves to `end` in `steps` steps at a hand's pace, releases
        it there, and waits until the program has handled the release; returns the probe state."""
        seen = self.clicks_seen(self.probe("before " + where))
        cmd = ["mousemove", "--sync", start[0], start[1], "mousedown", button]
        for k in range(1, steps + 1):
            cmd += ["sleep", GESTURE_PACE, "mousemove", "--sync", start[0] + (end[0] - start[0]) * k // steps,
                    start[1] + (end[1] - start[1]) * k // steps]
        self.xdo(*(cmd + ["mouseup", button]))
        return self.wait_taken(where, seen, end)

    def resize(self, w, h, grid):
        self.log("resize to %dx%d" % (w, h))
        self.xdo("windowsize", "--sync", self.window, w, h)
        # The chart is redrawn after a pause in resizing; wait until it fits the new client area.
        st, fits = self.wait_state("resize to %dx%d" % (w, h), lambda s: self.chart_fits(s, w, h), timeout=20)
        if not fits:
            win = self.main_window(st)
            self.fail("after resizing to %dx%d the window is %r and the chart image %r" % (
                w, h, win["rect"], (self.widget(win, "Image1") or {}).get("rect")))
        self.check_chart("size-%dx%d" % (w, h), grid)

    def chart_fits(self, st, w, h):
        win = self.main_window(st)
        img = self.widget(win, "Image1")
        return win["rect"][2] == w and win["rect"][3] == h and img and img["rect"][2] <= w

    def open_calculator(self, item_name, window_name):
        """Narzędzia > Kalkulatory > the item of that objectName, clicked as a user would; returns
        the probe state and the window that opened, or (state, None) after reporting the failure."""

        st = self.probe("before %s" % window_name)
        if not self.menu_bar_spot(st, lambda m: m.get("name") == "Narzdzia1"):
            self.fail("the main menu has no tools menu (Narzdzia1)")
            return st, None
        st, calcs = self.click_until("tools menu opens",
                                     lambda s: self.menu_bar_spot(s, lambda m: m.get("name") == "Narzdzia1"),
                                     lambda s: menu_item(s, "Kalkulatory1"))
        if not calcs:
            self.fail("the tools menu has no calculators item (Kalkulatory1)")
            self.xdo("key", "Escape")
            return st, None
        st, item = self.click_until("calculators submenu opens", lambda s: self.item_spot(s, "Kalkulatory1"),
                                    lambda s: menu_item(s, item_name))
        if not item:
            self.fail("the calculators menu has no item %s" % item_name)
            self.xdo("key", "Escape")
            self.xdo("key", "Escape")
            return st, None
        st, win = self.click_until("%s shows" % window_name, lambda s: self.item_spot(s, item_name),
                                   lambda s: window_named(s, window_name))
        if not win:
            self.fail("%s opened no window %s" % (item_name, window_name))
        return st, win

    def pressure_loss_sheet(self):
        """Narzędzia > Kalkulatory > Kalkulator strat ciśnienia: the sheet opens modally with the
        chart picture hidden, shows all its columns, opens the catalogue, grows with its window
        and closes on Escape, showing the chart picture again."""

        st, sheet = self.open_calculator("Kalkulatorstratcinienia1", "Form15")
        if not sheet:
            return
        st = self.still("pressure-loss sheet shown")
        sheet = window_named(st, "Form15")
        names = ["ListBox%d" % i for i in range(1, 27)] + ["Edit%d" % i for i in range(1, 11)] + [
            "ScrollBar1", "GroupBox1", "SpeedButton1", "BitBtn2", "BitBtn3", "BitBtn4", "Label55"]
        missing = [n for n in names if not self.widget(sheet, n)]
        if missing:
            self.fail("the pressure-loss sheet does not show %s" % ", ".join(missing))
        if self.widget(self.main_window(st), "Image4"):
            self.fail("the chart picture stays visible under the pressure-loss sheet")
        self.grab("pressure-loss-sheet")
        first = self.widget(sheet, "ListBox1")
        if first and len(first.get("rows", [])) != 21:
            self.fail("the sheet's first column shows %d rows, not 21" % len(first.get("rows", [])))
        third = self.widget(sheet, "ListBox3")
        if third and len(third.get("rows", [])) > 5:
            spot = centre(third["rows"][5]["rect"])
            seen = self.clicks_seen(self.probe("before the sheet's row"))
            self.click(*spot)
            self.xdo("click", "5", "click", "4")
            self.wait_taken("a row and two wheel steps on the sheet", seen, spot, count=3)
        if self.widget(sheet, "SpeedButton1"):
            st, cat = self.click_until("fitting catalogue shows", lambda s: self.spot_of(s, "Form15", "SpeedButton1"),
                                       lambda s: window_named(s, "Form16"))
            if not cat:
                self.fail("Dodaj kształtkę opened no catalogue (Form16)")
            else:
                self.xdo("key", "Escape")
                st, gone = self.wait_state("catalogue closes", lambda s: not window_named(s, "Form16"))
                if not gone:
                    self.fail("the catalogue did not close on Escape")
        self.duct_sheet_report()
        wid = self.xdo("search", "--onlyvisible", "--name", "Kalkulator strat").split()
        if wid:
            self.xdo("windowsize", "--sync", wid[0], 1850, 950)
            st, grown = self.wait_state("pressure-loss sheet grows", lambda s: (self.widget(
                window_named(s, "Form15") or {"widgets": []}, "ListBox1") or {"rect": [0, 0, 0, 0]})["rect"][3] > 329)
            if not grown:
                self.fail("the sheet's columns did not grow with its window")
            self.grab("pressure-loss-sheet-larger")
            self.xdo("windowfocus", "--sync", wid[0])
        else:
            self.note("the pressure-loss sheet's window was not found by its caption")
        self.xdo("key", "Escape")
        st, closed = self.wait_state("pressure-loss sheet closes", lambda s: not window_named(s, "Form15"))
        if not closed:
            self.fail("the pressure-loss sheet did not close on Escape")
            return
        st, shown = self.wait_state("chart picture back", lambda s: self.widget(self.main_window(s), "Image4"))
        if not shown:
            self.fail("the chart picture stays hidden after the pressure-loss sheet closed")

    def energy_calculator(self):
        """Narzędzia > Kalkulatory > Kalkulator zużycia energii: the calculator opens with the chart
        picture hidden and shows its climate pickers, period and schedule; the start month's up arrow
        writes "02"; VAV shows the airflow fields, a linked Monday's exhaust follows a typed supply
        airflow; the local package without its folder offers the climate download, whose failure
        leaves the repository chosen; Escape closes the calculator and the chart picture returns."""

        def text_of(s, name):
            w = self.widget(window_named(s, "Form21") or {"widgets": []}, name)
            return w.get("text", "") if w else None

        st, win = self.open_calculator("Kalkulatorzuyciaenergii1", "Form21")
        if not win:
            return
        st = self.still("energy calculator shown")
        win = window_named(st, "Form21")
        names = ["RadioButton12", "RadioButton13", "ComboBox9", "ComboBox6", "ComboBox1", "Edit374", "Edit3",
                 "Edit4", "Edit5", "Edit6", "UpDown2", "Label166", "Button1"] + \
                ["CheckBox%d" % d for d in range(1, 8)] + ["CheckListBox%d" % d for d in range(1, 8)]
        missing = [n for n in names if not self.widget(win, n)]
        if missing:
            self.fail("the energy calculator does not show %s" % ", ".join(missing))
        # The calculator's own carbon-intensity logo is an Image4 too (in its emission group).
        if any(w["name"] == "Image4" and w.get("parent") != "GrupaEmisji" for w in self.main_window(st)["widgets"]):
            self.fail("the chart picture stays visible under the energy calculator")
        if self.widget(win, "Edit34"):
            self.fail("the energy calculator shows the VAV airflow fields in CAV mode")
        self.grab("energy-calculator")
        up = self.widget(win, "UpDown2")
        if up:
            x, y, w, h = up["rect"]
            self.click(x + w // 2, y + h // 4)
            st, ok = self.wait_state("start month up", lambda s: text_of(s, "Edit4") == "02", timeout=10)
            if not ok:
                self.fail("the start month's up arrow did not write 02 (Edit4 %r)" % text_of(st, "Edit4"))
        vav = self.widget(win, "RadioButton2")
        if not vav:
            self.fail("the energy calculator shows no VAV button (RadioButton2)")
        else:
            self.click(*centre(vav["rect"]))
            # VAV tells about the airflow table in a box of its own first.
            st, box = self.wait_state("VAV message", message_box, timeout=10)
            if not box:
                self.fail("VAV showed no message")
            else:
                # Its OK button is clicked: the keyboard focus may lie in another window.
                self.press_box_button(box)
            st, shown = self.wait_state("VAV fields shown", lambda s: text_of(s, "Edit37") is not None and
                                        text_of(s, "SpeedButton1") is not None, timeout=10)
            if not shown:
                self.fail("VAV did not show the airflow fields and link buttons")
            else:
                # The page lays itself out again with the fields shown: positions once it stands still.
                win = window_named(self.still("VAV laid out"), "Form21")
                self.click_seen(*centre(self.widget(win, "SpeedButton1")["rect"]), "linking Monday")
                win = window_named(self.still("Monday linked"), "Form21")
                self.click(*centre(self.widget(win, "Edit37")["rect"]))
                self.xdo("key", "End")
                self.xdo("key", "--delay", "30", *(["BackSpace"] * 6))
                self.xdo("type", "--delay", "40", "750")
                st, follows = self.wait_state("linked exhaust follows", lambda s: text_of(s, "Edit205") == "750",
                                              timeout=10)
                if not follows:
                    self.fail("a linked Monday's Edit205 shows %r, not the typed 750" % text_of(st, "Edit205"))
                self.grab("energy-calculator-vav")
        local = self.widget(window_named(self.probe("before the local package"), "Form21") or {"widgets": []},
                            "RadioButton13")
        if local:
            # A radio button takes clicks on its circle and caption only.
            self.click(local["rect"][0] + 8, centre(local["rect"])[1])
            st, box = self.wait_state("climate package question", message_box)
            if not box:
                self.fail("the local package without its folder asked nothing")
            else:
                self.grab("energy-calculator-package-question")
                self.answer_box(box, ("Yes", "Tak"), "Return")
                st, seen = self.wait_state("climate download dialog", lambda s: window_named(
                    s, "FormPobierzKlimat") or message_box(s))
                if window_named(st, "FormPobierzKlimat"):
                    self.grab("climate-download-dialog")
                # Without a download server the dialog reports its failure; OK closes both.
                st, box = self.wait_state("climate download failure", message_box, timeout=30)
                if box:
                    self.xdo("key", "Return")
                st, back = self.wait_state("repository source again", lambda s: not window_named(
                    s, "FormPobierzKlimat") and not message_box(s) and
                    text_of(s, "ComboBox9") is not None, timeout=30)
                if not back:
                    self.fail("after the failed climate download the region picker is not back")
        self.xdo("key", "Escape")
        st, closed = self.wait_state("energy calculator closes", lambda s: not window_named(s, "Form21"))
        if not closed:
            self.fail("the energy calculator did not close on Escape")
            return
        st, shown = self.wait_state("chart picture back", lambda s: self.widget(self.main_window(s), "Image4"))
        if not shown:
            self.fail("the chart picture stays hidden after the energy calculator closed")

    def move_free(self, x, y):
        """The pointer to (x, y) without xdotool's --sync, which waits for a motion that may
        never be reported and then stalls the run: the move is sent, then the pointer's place
        is read back until it is there (a note, not a failure, when it never gets there)."""
        x, y = self.on_screen(x, y)
        if self.pointer() == (x, y):
            return
        self.xdo("mousemove", x, y)
        end = time.monotonic() + self.limit(5)
        while self.pointer() != (x, y):
            if time.monotonic() > end:
                self.note("the pointer did not reach %r (it is at %r)" % ((x, y), self.pointer()))
                return
            time.sleep(0.02)

    def reach_energy(self, name, where):
        """The widget scrolled into the calculator's page; None when it cannot be shown. The
        first wheel step measures how far one step scrolls; then as many steps go at once
        as the distance needs, and the program is asked once they are all handled."""
        st = self.probe(where)
        per_step = None
        for _ in range(20):
            win = window_named(st, "Form21")
            if not win:
                return None
            w = self.widget(win, name)
            port = next((x for x in win["widgets"] if x["name"] == "qt_scrollarea_viewport" and
                         x.get("parent") == "ScrollBox1"), None)
            if not w or not port:
                return w
            if inside(w["rect"], port["rect"]):
                return w
            (wy, wh), (py, ph) = w["rect"][1::2], port["rect"][1::2]
            if wy >= py and wy + wh <= py + ph:
                # In view up and down but beside it (the page is wider than the window): the
                # wheel over the page's horizontal bar, just under the view, scrolls it sideways.
                (wx, ww), (px, pw) = w["rect"][0::2], port["rect"][0::2]
                right = wx + ww > px + pw
                spot = self.on_screen(px + pw // 2, py + ph + 7)
                seen = self.clicks_seen(st)
                self.move_free(*spot)
                self.xdo("click", 5 if right else 4)
                st = self.wait_taken("%s: sideways" % where, seen, spot)
                continue
            below = wy + wh > py + ph
            distance = wy + wh - (py + ph) if below else py - wy
            steps = max(1, min(10, math.ceil(distance / per_step))) if per_step else 1
            # The page's own left margin, half way down the part of the page on the screen: no
            # control lies there (the annual chart zooms under the wheel, a list would change
            # its choice), and a page taller than the screen has its middle below the edge.
            seen_port = clip(port["rect"], (0, 0) + SCREEN)
            spot = (seen_port[0] + 4, centre(seen_port)[1])
            seen = self.clicks_seen(st)
            self.move_free(*spot)
            self.xdo(*(["click", 5 if below else 4] * steps))
            st = self.wait_taken("%s: %d wheel step(s)" % (where, steps), seen, spot, count=steps)
            moved = self.widget(window_named(st, "Form21") or {"widgets": []}, name)
            if moved and moved["rect"][1] != wy:
                per_step = abs(moved["rect"][1] - wy) / steps
        return None

    def energy_calculator_scheme(self):
        """The energy calculator's system scheme: "FUNKCJE BETA" shows its message and then the chart
        buttons; the outdoor-air chart button opens the component chart window, which Escape closes;
        unticking the cooler hides the reheater's fields; Escape closes the calculator."""

        st, win = self.open_calculator("Kalkulatorzuyciaenergii1", "Form21")
        if not win:
            return
        self.still("energy calculator shown")
        beta = self.reach_energy("CheckBox41", "scheme beta box")
        if not beta:
            self.fail("the energy calculator shows no FUNKCJE BETA box (CheckBox41)")
        else:
            self.click(beta["rect"][0] + 8, centre(beta["rect"])[1])
            st, box = self.wait_state("beta message", message_box, timeout=10)
            if not box:
                self.fail("FUNKCJE BETA showed no message")
            else:
                self.xdo("key", "Return")
            button = None
            st, _ = self.wait_state("chart buttons shown", lambda s: not message_box(s) and self.widget(
                window_named(s, "Form21") or {"widgets": []}, "BitBtn7"), timeout=10)
            button = self.reach_energy("BitBtn7", "outdoor air chart button")
            if not button:
                self.fail("FUNKCJE BETA did not show the outdoor air chart button (BitBtn7)")
            else:
                self.grab("energy-scheme-beta")
                self.click(*centre(button["rect"]))
                st, chart = self.wait_state("component chart window", lambda s: window_named(s, "Form44"),
                                            timeout=10)
                if not chart:
                    self.fail("the outdoor air chart button opened no component chart window (Form44)")
                else:
                    self.grab("energy-component-chart")
                    self.xdo("key", "Escape")
                    st, gone = self.wait_state("component chart closes", lambda s: not window_named(s, "Form44")
                                               and window_named(s, "Form21"), timeout=10)
                    if not gone:
                        self.fail("Escape did not close the component chart window back to the calculator")
        cooler = self.reach_energy("CheckBox16", "cooler box")
        if not self.reach_energy("Edit380", "reheater field"):
            self.fail("the reheater's temperature field (Edit380) is not shown at first")
        elif cooler:
            cooler = self.reach_energy("CheckBox16", "cooler box")
            self.click(cooler["rect"][0] + 8, centre(cooler["rect"])[1])
            st, hidden = self.wait_state("reheater fields hidden", lambda s: not self.widget(
                window_named(s, "Form21") or {"widgets": []}, "Edit380"), timeout=10)
            if not hidden:
                self.fail("unticking the cooler left the reheater's field shown")
            self.grab("energy-scheme-no-cooler")
            # Ticked again for the steps after this one.
            cooler = self.reach_energy("CheckBox16", "cooler box again")
            if cooler:
                self.click(cooler["rect"][0] + 8, centre(cooler["rect"])[1])
        self.xdo("key", "Escape")
        st, closed = self.wait_state("energy calculator closes", lambda s: not window_named(s, "Form21"))
        if not closed:
            self.fail("the energy calculator did not close on Escape")

    def step_energy_package(self):
        """The energy calculator over a city of the local climate package: with a one-city fixture
        package in the user's KLIMAT folder, the local package lists its country and city without
        offering a download; with Monday's hours ticked OBLICZENIA reads the city's year and the run
        ends without a message box, its progress dialog gone."""
        folder = os.path.join(self.tmp, "data", "VY GRAF", "VY GRAF", "KLIMAT", "POLSKA")
        os.makedirs(folder, exist_ok=True)
        write_climate_package(os.path.join(folder, "WARSZAWA.txt"), "POLSKA")

        def text_of(s, name):
            w = self.widget(window_named(s, "Form21") or {"widgets": []}, name)
            return w.get("text", "") if w else None

        def tick(name, where):
            box = self.reach_energy(name, where)
            if not box:
                self.fail("the energy calculator shows no %s" % name)
                return False
            # A check box or radio button takes clicks on its box and caption only.
            self.click_seen(box["rect"][0] + 8, centre(box["rect"])[1], where)
            return True

        def choose(combo_name, text, done):
            def arrow(s):
                c = self.widget(window_named(s, "Form21") or {"widgets": []}, combo_name)
                return (c["rect"][0] + c["rect"][2] - 8, centre(c["rect"])[1]) if c else None
            st, lst = self.click_until("%s list opens" % combo_name, arrow, open_list)
            if not lst:
                self.fail("%s: its list did not open" % combo_name)
                return False
            if not any(r["text"] == text for r in lst["rows"]):
                self.fail("%s lists %r, not %s" % (combo_name, [r["text"] for r in lst["rows"]], text))
                self.xdo("key", "Escape")
                return False
            st, ok = self.pick_row(self.widget(window_named(st, "Form21"), combo_name), text, done)
            if not ok:
                self.fail("choosing %s in %s did not take" % (text, combo_name))
                if open_list(st):
                    self.xdo("key", "Escape")
            return bool(ok)

        st, win = self.open_calculator("Kalkulatorzuyciaenergii1", "Form21")
        if not win:
            return
        self.still("energy calculator for the package")
        tick("RadioButton1", "constant airflow (CAV)")
        if not tick("RadioButton13", "local climate package"):
            return
        st, local = self.wait_state("package countries listed", lambda s: message_box(s) or (
            text_of(s, "ComboBox9") is None and text_of(s, "ComboBox6") is not None), timeout=10)
        if message_box(st):
            self.fail("the local package with its folder in place showed a message box")
            self.xdo("key", "Return")
            return
        if choose("ComboBox6", "POLSKA", lambda s: text_of(s, "ComboBox6") == "POLSKA") and \
                choose("ComboBox1", "WARSZAWA", lambda s: text_of(s, "Label166") == "WARSZAWA"):
            # Monday and all of its hours: one day in seven over the whole year.
            if tick("CheckBox1", "Monday") and tick("CheckBox8", "all of Monday's hours"):
                button = self.reach_energy("Button1", "OBLICZENIA")
                if not button:
                    self.fail("the energy calculator shows no OBLICZENIA button (Button1)")
                else:
                    self.click_seen(*centre(button["rect"]), "OBLICZENIA")
                    st, _ = self.wait_state("package run ends", lambda s: message_box(s) or not window_named(
                        s, "PostepObliczen21"), timeout=120)
                    box = message_box(st)
                    if box:
                        texts = [w.get("text", "") for w in box["widgets"] if w["class"] == "QLabel"]
                        self.fail("the package run ended with a message box: %r" % texts)
                        self.xdo("key", "Return")
                    else:
                        self.grab("energy-package-run")
                        st = self.probe("after the package run")
                        if window_named(st, "PostepObliczen21") or message_box(st) or not window_named(st, "Form21"):
                            self.fail("after the package run the progress dialog or a message box is shown")
        self.xdo("key", "Escape")
        st, closed = self.wait_state("energy calculator closes", lambda s: not window_named(s, "Form21"))
        if not closed:
            self.fail("the energy calculator did not close on Escape")

    def energy_annual_chart(self):
        """The annual chart of the last run (Image1): the temperature band's grey (or its middle
        line's) and the colour of a drawn series inside its plot area. The chart is as wide as
        the page, wider than the view: the page is scrolled down to the element boxes below it,
        and only the part of the plot in view is read."""
        if not self.reach_energy("ElementWykresu0", "the annual chart, above its element boxes"):
            self.fail("the energy calculator shows no ELEMENTY WYKRESU box under the chart")
            return
        win = window_named(self.probe("annual chart in view"), "Form21") or {"widgets": []}
        chart = self.widget(win, "Image1")
        port = next((x for x in win["widgets"] if x["name"] == "qt_scrollarea_viewport" and
                     x.get("parent") == "ScrollBox1"), None)
        if not chart or not port:
            self.fail("the energy calculator shows no annual chart (Image1)")
            return
        pic = self.grab("energy-annual-chart")
        # Inside the plot area only (66 px in, 26 down, 140 narrower, 82 lower), where the
        # grid and the month bands are lighter than the band's grey or its middle line
        # (a year without a daily swing draws its band as thin as the line).
        cx, cy, cw, ch = chart["rect"]
        x0, y0, w, h = clip(clip((cx + 66, cy + 26, cw - 140, ch - 82), port["rect"]), (0, 0, pic.width, pic.height))
        if w < 50 or h < 50:
            self.fail("the annual chart's plot is not in view (%dx%d px)" % (w, h))
            return
        band, lines = self.annual_chart_samples(pic, (x0, y0, w, h))
        if band < 200:
            self.fail("the annual chart shows no temperature band (%d grey samples)" % band)
        if lines < 20:
            self.fail("the annual chart shows no energy series (%d samples)" % lines)

    @staticmethod
    def annual_chart_samples(pic, rect):
        """Samples of an annual chart's plot area (every second column): those of the
        temperature band's grey (or its middle line's) and those of a series colour (heat,
        cooling, humidification, CO2)."""
        series = {(230, 70, 60), (0, 90, 192), (40, 122, 16), (223, 213, 2)}
        x0, y0, w, h = clip(rect, (0, 0, pic.width, pic.height))
        band = lines = 0
        for yy in range(y0, y0 + h):
            for xx in range(x0, x0 + w, 2):
                px = pic.pixel(xx, yy)
                band += 40 <= min(px) and max(px) <= 205 and max(px) - min(px) <= 6
                lines += px in series
        return band, lines

    def step_energy_results(self):
        """After the package run the calculator's "WYNIKI ROCZNE" shows a non-zero heat and its
        four pies are drawn (heat in red and orange slices, each chart its disc and legend); then,
        with Tuesday ticked too, a run cancelled from its progress dialog by Escape leaves those
        results (noted, not failed, when the run ended before the key arrived)."""
        def probe_win(where):
            return window_named(self.probe(where), "Form21") or {"widgets": []}

        def text_of(win, name):
            w = self.widget(win, name)
            return w.get("text", "") if w else None

        st, win = self.open_calculator("Kalkulatorzuyciaenergii1", "Form21")
        if not win:
            return
        self.still("energy calculator for its results")
        # Each opening clears the last run's chart and pies (the calculator reloads its stored
        # inputs): OBLICZENIA again, with the package city still chosen.
        again = self.reach_energy("Button1", "OBLICZENIA for the results")
        if again:
            self.click(*centre(again["rect"]))
            self.wait_state("results run shows its progress", lambda s: window_named(s, "PostepObliczen21"),
                            timeout=5)
            st, _ = self.wait_state("results run ends", lambda s: message_box(s) or not window_named(
                s, "PostepObliczen21"), timeout=180)
            box = message_box(st)
            if box:
                self.fail("the run for the results ended with a message box")
                self.press_box_button(box)
            self.still("results of the run shown")
        if not self.reach_energy("Chart1", "the results' pies"):
            self.fail("the energy calculator shows no pie chart Chart1")
        else:
            win = probe_win("annual results shown")
            heat = text_of(win, "Label71")
            if heat in (None, "", "0"):
                self.fail("WYNIKI ROCZNE shows heat %r after the package run" % heat)
            pic = self.grab("energy-results")
            # Each pie's slice colours, heat first: red on the useful-energy pie, orange on the
            # others; the CO2 pie may be an empty disc when no emission factor is set.
            useful = [(255, 0, 0), (0, 0, 255), (0, 128, 0)]
            others = [(255, 165, 0), (0, 255, 255), (0, 255, 0), (0, 0, 128)]
            wanted = {"Chart1": useful, "Chart2": others, "Chart3": None, "Chart4": others}
            for name, colours in wanted.items():
                chart = self.widget(win, name)
                if not chart:
                    self.fail("the energy calculator shows no pie chart %s" % name)
                    continue
                x0, y0, w, h = clip(chart["rect"], (0, 0, pic.width, pic.height))
                inked = slices = heat = 0
                for yy in range(y0, y0 + h, 2):
                    for xx in range(x0, x0 + w, 2):
                        px = pic.pixel(xx, yy)
                        inked += min(px) < 200
                        if colours and px in colours:
                            slices += 1
                            heat += px == colours[0]
                if inked < 50:
                    self.fail("pie chart %s is not drawn (%d inked samples)" % (name, inked))
                if colours and (slices < 200 or heat < 20):
                    self.fail("pie chart %s shows no slices or no heat (%d samples, %d of heat)" % (name, slices, heat))

            # A longer run, cancelled: the results stay.
            ticked = True
            for name, where in (("CheckBox2", "Tuesday"), ("CheckBox9", "all of Tuesday's hours")):
                box = self.reach_energy(name, where)
                if not box:
                    self.fail("the energy calculator shows no %s" % name)
                    ticked = False
                    break
                self.click_seen(box["rect"][0] + 8, centre(box["rect"])[1], where)
            button = self.reach_energy("Button1", "OBLICZENIA for the cancelled run") if ticked else None
            if button:
                before = text_of(probe_win("before the cancelled run"), "Label71")
                self.move(*centre(button["rect"]))
                self.xdo("click", 1, "sleep", "0.2", "key", "Escape")
                st, _ = self.wait_state("cancelled run ends", lambda s: message_box(s) or not window_named(
                    s, "PostepObliczen21"), timeout=120)
                if message_box(st):
                    self.fail("the cancelled run ended with a message box")
                    self.xdo("key", "Return")
                elif not window_named(st, "Form21"):
                    self.note("the run ended before Escape reached its progress dialog: cancel not checked")
                    return
                else:
                    after = text_of(window_named(st, "Form21"), "Label71")
                    if after != before:
                        self.note("the run ended before its cancel (heat %r, then %r)" % (before, after))
                    self.grab("energy-results-after-cancel")
                # A run that ends before the Escape meant for its progress dialog leaves that key
                # to the calculator, which closes: nothing of the run is left to look at.
                if not window_named(self.still("after the cancelled run"), "Form21"):
                    self.note("the run ended before its cancel and Escape closed the calculator: "
                              "the annual chart is checked in the next step")
                    return
            # The annual chart last: the pointer rests on the button, away from the scroll spot.
            self.energy_annual_chart()
        self.xdo("key", "Escape")
        st, closed = self.wait_state("energy calculator closes", lambda s: not window_named(s, "Form21"))
        if not closed:
            self.fail("the energy calculator did not close on Escape")


    def step_energy_export(self):
        """After a run of the energy calculator, "Eksportuj wyniki" (BitBtn2) offers the export
        (screenshot): PDF with the details confirmed (screenshot) and a typed file name writes a
        PDF whose text holds its title and "Legenda:"; the spreadsheet goes through the report
        header dialog, whose OK hands "VY_GRAF_KZE_RAPORT-<stamp>.xlsx" to the workbook
        application the header-dialog step registered."""
        def closed_boxes(where):
            for _ in range(5):
                box = message_box(self.probe(where))
                if not box:
                    return
                self.press_box_button(box)

        st, win = self.open_calculator("Kalkulatorzuyciaenergii1", "Form21")
        if not win:
            return
        run = self.reach_energy("Button1", "OBLICZENIA before the export")
        if run:
            self.click(*centre(run["rect"]))
            self.wait_state("export run shows its progress", lambda s: window_named(s, "PostepObliczen21"),
                            timeout=5)
            self.wait_state("export run ends", lambda s: message_box(s) or not window_named(
                s, "PostepObliczen21"), timeout=180)
            closed_boxes("after the export run")

        def export_spot(s):
            b = self.widget(window_named(s, "Form21") or {"widgets": []}, "BitBtn2")
            return centre(b["rect"]) if b else None

        def choice(texts, what, shot=None):
            if not self.reach_energy("BitBtn2", "the export button"):
                self.fail("the energy calculator shows no export button BitBtn2")
                return None
            return self.export_item("Eksportuj wyniki", export_spot, texts, what, shot)

        spot = choice(("Export to PDF file", "Eksport do pliku PDF"), "PDF", "energy-export-choice")
        if spot:
            text = self.report_pdf("Eksportuj wyniki", spot, os.path.join(self.tmp, "energy-report.pdf"), closed_boxes,
                                   "energy-export-details")
            if text is not None:
                titled = ("Analiza zuzycia energii i emisji CO2" in text or
                          "Ventilation system energy use and CO2 emission analysis" in text)
                if not titled or not ("Legenda:" in text or "Legend:" in text):
                    self.fail("the energy PDF lacks its title or its legend")

        if not shutil.which("xdg-mime"):
            self.note("energy report: xdg-utils is not installed, so no workbook application is found")
        else:
            spot = choice(("Export to Excel", "Eksport do programu Excel"), "spreadsheet")
            if spot:
                st, dlg = self.click_until("energy report header dialog", spot,
                                           lambda s: window_named(s, "Form38") or message_box(s))
                if not dlg or not window_named(st, "Form38"):
                    if message_box(st):
                        self.xdo("key", "Return")
                    self.fail("Eksportuj wyniki > spreadsheet opened no report header dialog (Form38)")
                else:
                    self.report_workbook("energy", dlg, "KZE")
        self.xdo("key", "Escape")
        st, closed = self.wait_state("energy calculator closes after the export",
                                     lambda s: not window_named(s, "Form21"))
        if not closed:
            self.fail("the energy calculator did not close on Escape after the export")

    def step_energy_curves_and_charts(self):
        """The heating curve and the component charts: ticking "tsw=f(Qd,te)" shows its box
        (line 1382) and then "HEATING CURVE" with its curve drawn in red (screenshot); Cancel
        closes it and unticks the box; after the results step's run the outdoor-air chart button
        (BitBtn7) shows the three component charts with their lines (screenshot); then a pointer
        resting on a main-window control shows the wrapped hint, at most a quarter of the screen
        wide plus its 8 px of margins."""
        def inked(pic, rect, test):
            x0, y0, w, h = clip(rect, (0, 0, pic.width, pic.height))
            return sum(1 for yy in range(y0, y0 + h) for xx in range(x0, x0 + w) if test(pic.pixel(xx, yy)))

        def red(p):
            return p[0] > 180 and p[1] < 90 and p[2] < 90

        def green(p):
            return p[1] > 90 and p[0] < 60 and p[2] < 60

        def blue(p):
            return p[2] > 180 and p[0] < 80 and p[1] < 80

        st, win = self.open_calculator("Kalkulatorzuyciaenergii1", "Form21")
        if not win:
            return
        self.still("energy calculator for its curves")
        box = self.reach_energy("CheckBox21", "tsw=f(Qd,te)")
        if not box:
            self.fail("the energy calculator shows no tsw=f(Qd,te) box (CheckBox21)")
        else:
            self.click(box["rect"][0] + 8, centre(box["rect"])[1])
            st, info = self.wait_state("heating curve's box", message_box, timeout=10)
            if not info:
                self.fail("ticking tsw=f(Qd,te) showed no message box")
            else:
                self.press_box_button(info)
            st, curve = self.wait_state("heating curve shows", lambda s: window_named(s, "Form41"), timeout=10)
            if not curve:
                self.fail("ticking tsw=f(Qd,te) opened no heating curve window (Form41)")
            else:
                st = self.still("heating curve shown")
                curve = window_named(st, "Form41") or curve
                if "CURVE" not in curve.get("title", "").upper() and "KRZYWA" not in curve.get("title", "").upper():
                    self.fail("the heating curve window is titled %r" % curve.get("title"))
                pic = self.grab("energy-heating-curve")
                chart = self.widget(curve, "DBChart1")
                if not chart:
                    self.fail("the heating curve window shows no curve chart (DBChart1)")
                elif inked(pic, chart["rect"], red) < 100:
                    self.fail("the heating curve is not drawn in red on DBChart1")
                cancel = self.widget(curve, "BitBtn2")
                if not cancel:
                    self.fail("the heating curve window shows no Cancel (BitBtn2)")
                    self.xdo("key", "Escape")
                else:
                    self.click(*centre(cancel["rect"]))
                st, gone = self.wait_state("heating curve closes", lambda s: not window_named(s, "Form41"), timeout=10)
                if not gone:
                    self.fail("Cancel did not close the heating curve window")
                else:
                    ticked = self.widget(window_named(st, "Form21") or {"widgets": []}, "CheckBox21")
                    if ticked and ticked.get("checked"):
                        self.fail("Cancel in the heating curve window left tsw=f(Qd,te) ticked")

        button = self.reach_energy("BitBtn7", "outdoor air chart button after the run")
        if not button:
            self.fail("the outdoor air chart button (BitBtn7) is not shown after the run")
        else:
            self.click(*centre(button["rect"]))
            st, charts = self.wait_state("component charts", lambda s: window_named(s, "Form44"), timeout=10)
            if not charts:
                self.fail("the outdoor air chart button opened no component chart window (Form44)")
            else:
                st = self.still("component charts shown")
                charts = window_named(st, "Form44") or charts
                pic = self.grab("energy-component-charts-after-run")
                # Mode 0 draws the outdoor air in grey: each chart holds a grey line.
                for name in ("Chart1", "Chart2", "Chart3"):
                    w = self.widget(charts, name)
                    if not w:
                        self.fail("the component chart window shows no %s" % name)
                    elif inked(pic, w["rect"], lambda p: p[0] == p[1] == p[2] and 110 <= p[0] <= 150) < 100:
                        self.fail("%s of the component charts draws no line" % name)
                self.xdo("key", "Escape")
                st, gone = self.wait_state("component charts close", lambda s: not window_named(s, "Form44"),
                                           timeout=10)
                if not gone:
                    self.fail("Escape did not close the component chart window")
        self.xdo("key", "Escape")
        st, closed = self.wait_state("energy calculator closes", lambda s: not window_named(s, "Form21"))
        if not closed:
            self.fail("the energy calculator did not close on Escape")
            return

        # The program-wide hint window over the main window's chart.
        main = self.main_window(self.probe("main window for a hint"))
        chart = self.widget(main, "Image1")
        if not chart:
            self.fail("the main window shows no chart picture (Image1) for its hint")
            return
        # Hints show in the active window only: the main window takes the focus back from the
        # calculator (no window manager gives it).
        self.xdo("windowfocus", "--sync", self.window)
        self.wait_state("hint: the main window is active", lambda s: self.main_window(s).get("active"), timeout=5)
        x, y = centre(chart["rect"])
        self.move_free(x - 40, y - 30)
        self.move_free(x - 37, y - 28)
        st, hint = self.wait_state("hint over the chart", lambda s: window_named(s, "TMyHintWindow"), timeout=10)
        if not hint:
            self.fail("a pointer resting on the chart showed no hint window (TMyHintWindow)")
        else:
            self.grab("main-window-wrapped-hint")
            if hint["rect"][2] > SCREEN[0] // 4 + 8:
                self.fail("the hint window is %d px wide, more than a quarter of the screen" % hint["rect"][2])
        self.move_free(x + 200, y + 100)

    def step_energy_stored_inputs(self):
        """The calculator keeps its inputs: a supply airflow typed into Edit1, the calculator
        closed with Escape and opened again shows it back (screenshot); with the unit selector on
        IP the same airflow shows in cfm; the selector goes back to SI."""
        def airflow(where):
            st, win = self.open_calculator("Kalkulatorzuyciaenergii1", "Form21")
            if not win:
                return None
            self.still("energy calculator: %s" % where)
            field = self.reach_energy("Edit1", "supply airflow: %s" % where)
            return field

        def close(where):
            self.xdo("key", "Escape")
            st, closed = self.wait_state("energy calculator closes: %s" % where, lambda s: not window_named(s, "Form21"))
            if not closed:
                self.fail("the energy calculator did not close on Escape (%s)" % where)
            return closed

        field = airflow("typing the airflow")
        if not field:
            self.fail("the energy calculator shows no supply airflow field (Edit1)")
            close("no airflow field")
            return
        self.click(*centre(field["rect"]))
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "40", "1500")
        st, typed = self.wait_state("airflow typed", lambda s: (self.widget(
            window_named(s, "Form21") or {"widgets": []}, "Edit1") or {}).get("text") == "1500", timeout=10)
        if not typed:
            self.fail("typing 1500 into the supply airflow left it %r" % (self.widget(
                window_named(st, "Form21") or {"widgets": []}, "Edit1") or {}).get("text"))
        if not close("airflow typed"):
            return
        field = airflow("opened again")
        if not field or field.get("text") != "1500":
            self.fail("the supply airflow came back as %r, not 1500" % (field or {}).get("text"))
        else:
            self.grab("energy-stored-airflow")
        if not close("airflow back"):
            return
        if self.choose("ComboBox3", "IP"):
            field = airflow("in IP")
            if not field or field.get("text") != "882,9":
                self.fail("in IP the stored 1500 m3/h shows as %r, not 882,9 cfm" % (field or {}).get("text"))
            else:
                self.grab("energy-stored-airflow-ip")
            close("in IP")
            self.choose("ComboBox3", "SI")

    def step_energy_project_file(self):
        """The calculator's project file: a supply airflow typed, "Save as" (BitBtn4) with the file
        name typed into the dialog, the airflow changed, "Open" (BitBtn5) with the same name: the
        airflow is back and the run's progress ends (screenshot)."""
        path = os.path.join(self.tmp, "case.kze")

        def text_of(s, name):
            return (self.widget(window_named(s, "Form21") or {"widgets": []}, name) or {}).get("text")

        def type_airflow(value):
            field = self.reach_energy("Edit1", "supply airflow %s" % value)
            if not field:
                return False
            self.click(*centre(field["rect"]))
            self.xdo("key", "ctrl+a")
            self.xdo("type", "--delay", "40", value)
            st, ok = self.wait_state("airflow %s typed" % value, lambda s: text_of(s, "Edit1") == value, timeout=10)
            return ok

        def through_dialog(button, where):
            b = self.reach_energy(button, where)
            if not b:
                self.fail("the energy calculator shows no %s" % button)
                return False
            self.click(*centre(b["rect"]))
            st, dialog = self.wait_state("%s: file dialog" % where,
                                         lambda s: next((w for w in s["windows"] if w["class"] == "QFileDialog"), None),
                                         timeout=15)
            if not dialog:
                self.fail("%s opened no file dialog" % button)
                return False
            self.xdo("key", "ctrl+a")
            self.xdo("type", "--delay", "20", path)
            self.xdo("key", "Return")
            st, gone = self.wait_state("%s: dialog closes" % where, lambda s: not any(
                w["class"] == "QFileDialog" for w in s["windows"]), timeout=15)
            if not gone:
                self.fail("the file dialog of %s did not close on Return" % button)
                self.xdo("key", "Escape")
                return False
            return True

        st, win = self.open_calculator("Kalkulatorzuyciaenergii1", "Form21")
        if not win:
            return
        self.still("energy calculator for its project file")
        if not type_airflow("1700"):
            self.fail("the supply airflow could not be typed before saving the project")
        elif through_dialog("BitBtn4", "Save as"):
            if not os.path.exists(path):
                self.fail("Save as wrote no project file %s" % path)
            type_airflow("1100")
            if through_dialog("BitBtn5", "Open"):
                st, back = self.wait_state("project opened", lambda s: text_of(s, "Edit1") == "1700", timeout=20)
                if not back:
                    self.fail("opening the project left the supply airflow %r, not 1700" % text_of(st, "Edit1"))
                st, ended = self.wait_state("the project's run ends", lambda s: message_box(s) or not window_named(
                    s, "PostepObliczen21"), timeout=180)
                box = message_box(st)
                if box:
                    self.note("the project's run ended with a message box: %r" % box.get("title"))
                    self.press_box_button(box)
                elif not ended:
                    self.fail("the run after opening the project did not end")
                self.grab("energy-project-opened")
        self.xdo("key", "Escape")
        st, closed = self.wait_state("energy calculator closes", lambda s: not window_named(s, "Form21"))
        if not closed:
            self.fail("the energy calculator did not close on Escape")

    def step_energy_chart_in_use(self):
        """The annual chart of the results step's run, in use: the read-out under the pointer
        names an hour; one wheel notch over the chart zooms it (the same spot then reads a later
        hour), "CALY ROK" brings the year back (the first hour again); F11 shows the frameless
        full-screen chart (screenshot: the band's grey and a series colour) and Esc closes it,
        the calculator staying; the capture button "POBIERZ" asks, and Cancel is answered."""
        def probe_win(where):
            return window_named(self.probe(where), "Form21") or {"widgets": []}

        def plot(win):
            """The plot area of Image1 in view (x, y, w, h), or None."""
            chart = self.widget(win, "Image1")
            port = next((x for x in win["widgets"] if x["name"] == "qt_scrollarea_viewport" and
                         x.get("parent") == "ScrollBox1"), None)
            if not chart or not port:
                return None
            cx, cy, cw, ch = chart["rect"]
            area = clip(clip((cx + 66, cy + 26, cw - 140, ch - 82), port["rect"]), (0, 0) + SCREEN)
            return area if area[2] >= 50 and area[3] >= 50 else None

        def hour_at(share, where):
            """The read-out hour with the pointer `share` of the way across the whole plot (the
            page may be scrolled sideways); None when the read-out names none."""
            win = probe_win(where)
            area, chart = plot(win), self.widget(win, "Image1")
            if not area:
                return None
            spot = (chart["rect"][0] + 66 + int((chart["rect"][2] - 140) * share), area[1] + area[3] // 2)
            self.move_free(*spot)
            st, text = self.wait_state(where, lambda s: near(s.get("pointer"), spot) and (
                (self.widget(window_named(s, "Form21") or {"widgets": []}, "Label5") or {}).get("text", "")
                .isdigit()) and self.widget(window_named(s, "Form21"), "Label5")["text"], timeout=10)
            return int(text) if text else None

        def wheel_over_chart(notch, where):
            area = plot(probe_win(where))
            if not area:
                return False
            spot = centre(area)
            st = self.probe("before " + where)
            seen = self.clicks_seen(st)
            self.move_free(*spot)
            self.xdo("click", notch)
            self.wait_taken(where, seen, spot)
            return True

        st, win = self.open_calculator("Kalkulatorzuyciaenergii1", "Form21")
        if not win:
            return
        self.still("energy calculator for its annual chart")
        try:
            if not self.reach_energy("ElementWykresu0", "the annual chart in view"):
                self.fail("the energy calculator shows no ELEMENTY WYKRESU box under the chart")
                return
            first = hour_at(0.25, "read-out over the whole year")
            if first is None:
                self.fail("the read-out under the pointer (Label5) names no hour over the chart")
                return
            wheel_over_chart(4, "a wheel notch over the chart")
            zoomed = hour_at(0.25, "read-out once zoomed")
            if zoomed is None or zoomed <= first:
                self.fail("a wheel notch over the chart did not zoom it (hour %r, then %r)" % (first, zoomed))
            self.grab("energy-chart-zoomed")
            button = self.reach_energy("PrzyciskCalyRok", "the whole-year button")
            if not button:
                self.fail("the annual chart shows no whole-year button (PrzyciskCalyRok)")
            else:
                self.click_seen(*centre(button["rect"]), "CALY ROK")
                self.reach_energy("ElementWykresu0", "the annual chart in view again")
                again = hour_at(0.25, "read-out over the year again")
                if again != first:
                    self.fail("CALY ROK did not bring the year back (hour %r, first %r)" % (again, first))

            self.xdo("key", "F11")
            st, full = self.wait_state("full-screen chart", lambda s: window_named(s, "FormaPelnyEkran"), timeout=10)
            if not full:
                self.fail("F11 showed no full-screen chart (FormaPelnyEkran)")
            else:
                pic = self.grab("energy-chart-full-screen")
                shown = self.widget(full, "ObrazPelnyEkran")
                if not shown:
                    self.fail("the full-screen chart holds no picture (ObrazPelnyEkran)")
                else:
                    x, y, w, h = shown["rect"]
                    band, lines = self.annual_chart_samples(pic, (x + 66, y + 26, w - 140, h - 82))
                    if band < 200 or lines < 20:
                        self.fail("the full-screen chart shows no band or no series (%d, %d samples)" % (band, lines))
                st, active = self.wait_state("full-screen chart active", lambda s: (
                    window_named(s, "FormaPelnyEkran") or {}).get("active"), timeout=5)
                # Esc from the full-screen window; without the keyboard it takes F11 in the calculator.
                self.xdo("key", "Escape" if active else "F11")
                if not active:
                    self.note("the full-screen chart did not take the keyboard: closed with F11")
                st, gone = self.wait_state("full-screen chart closes", lambda s: not window_named(
                    s, "FormaPelnyEkran"), timeout=10)
                if not gone:
                    self.fail("Esc did not close the full-screen chart")
                elif not window_named(st, "Form21"):
                    self.fail("closing the full-screen chart closed the calculator too")
                    return

            capture = self.reach_energy("BitBtn14", "the capture button")
            if not capture:
                self.fail("the energy calculator shows no capture button (BitBtn14)")
            else:
                self.click_seen(*centre(capture["rect"]), "POBIERZ")
                st, box = self.wait_state("capture question", message_box, timeout=20)
                if not box:
                    self.fail("the capture asked nothing")
                else:
                    self.grab("energy-capture-question")
                    self.answer_box(box, ("Cancel", "Anuluj"), "Escape")
                    st, _ = self.wait_state("capture question closes", lambda s: not message_box(s))
                    if not window_named(st, "Form21"):
                        self.fail("answering the capture's question closed the calculator")
                        return
        finally:
            self.xdo("key", "Escape")
            st, closed = self.wait_state("energy calculator closes", lambda s: not window_named(s, "Form21"))
            if not closed:
                self.fail("the energy calculator did not close on Escape")
    def fitting_catalogue(self):
        """The sheet's Dodaj kształtkę shows the catalogue; its round-elbow button opens the fitting
        dialog laid out for that type (angle, R/D and elbow kind shown, no length); Escape closes
        the dialog, then the catalogue, then the sheet."""

        st, sheet = self.open_calculator("Kalkulatorstratcinienia1", "Form15")
        if not sheet:
            return
        st = self.still("sheet before the catalogue")
        if not self.spot_of(st, "Form15", "SpeedButton1"):
            self.fail("the sheet shows no add button (SpeedButton1)")
            self.xdo("key", "Escape")
            return
        st, cat = self.click_until("catalogue shows", lambda s: self.spot_of(s, "Form15", "SpeedButton1"),
                                   lambda s: window_named(s, "Form16"))
        if not cat:
            self.fail("Dodaj kształtkę opened no catalogue (Form16)")
            self.xdo("key", "Escape")
            return
        missing = [n for n in ["SpeedButton%d" % i for i in range(1, 41)] + ["BitBtn2"] if not self.widget(cat, n)]
        if missing:
            self.fail("the catalogue does not show %s" % ", ".join(missing))
        self.grab("fitting-catalogue")
        if self.widget(cat, "SpeedButton3"):
            st, dlg = self.click_until("fitting dialog shows", lambda s: self.spot_of(s, "Form16", "SpeedButton3"),
                                       lambda s: window_named(s, "Form17"))
            if not dlg:
                self.fail("the round elbow button opened no fitting dialog (Form17)")
            else:
                for n in ("ComboBox1", "ComboBox6", "ComboBox7", "ComboBox10", "Edit4", "Edit5", "Image1", "BitBtn1"):
                    if not self.widget(dlg, n):
                        self.fail("the round elbow's dialog does not show %s" % n)
                if self.widget(dlg, "Edit1"):
                    self.fail("the round elbow's dialog shows a length field")
                self.grab("fitting-dialog-elbow")
                self.xdo("key", "Escape")
                st, gone = self.wait_state("fitting dialog closes", lambda s: not window_named(s, "Form17"))
                if not gone:
                    self.fail("the fitting dialog did not close on Escape")
        self.xdo("key", "Escape")
        st, gone = self.wait_state("catalogue closes", lambda s: not window_named(s, "Form16"))
        if not gone:
            self.fail("the catalogue did not close on Escape")
        self.xdo("key", "Escape")
        st, closed = self.wait_state("sheet closes", lambda s: not window_named(s, "Form15"))
        if not closed:
            self.fail("the pressure-loss sheet did not close on Escape")

    def fitting_in_sheet(self):
        """A round duct computed and stored: the catalogue's first button opens its dialog, the typed
        flow shows its velocity, the add button stores the row, and the sheet shows it with a total."""

        st, sheet = self.open_calculator("Kalkulatorstratcinienia1", "Form15")
        if not sheet:
            return
        st = self.still("sheet before adding a fitting")
        if not self.spot_of(st, "Form15", "SpeedButton1"):
            self.fail("the sheet shows no add button (SpeedButton1)")
            self.xdo("key", "Escape")
            return
        st, cat = self.click_until("catalogue shows", lambda s: self.spot_of(s, "Form15", "SpeedButton1"),
                                   lambda s: window_named(s, "Form16"))
        duct = self.widget(cat, "SpeedButton1") if cat else None
        if not duct:
            self.fail("the catalogue shows no round duct button (SpeedButton1)")
            self.xdo("key", "Escape")
            self.xdo("key", "Escape")
            return
        st, dlg = self.click_until("round duct dialog shows", lambda s: self.spot_of(s, "Form16", "SpeedButton1"),
                                   lambda s: window_named(s, "Form17"))
        flow = self.widget(dlg, "Edit2") if dlg else None
        if not flow:
            self.fail("the round duct's dialog shows no flow field (Edit2)")
        else:
            self.click(*centre(flow["rect"]))
            self.xdo("key", "ctrl+a")
            self.xdo("type", "--delay", "80", "300")
            st, shown = self.wait_state("velocity shows", lambda s: (self.widget(
                window_named(s, "Form17") or {"widgets": []}, "Edit3") or {}).get("text") == "10,611")
            if not shown:
                self.fail("300 m3/h in the round duct does not show the velocity 10,611")
            self.grab("fitting-dialog-round-duct")
            ok = self.widget(window_named(st, "Form17") or {"widgets": []}, "BitBtn1")
            if ok:
                self.click(*centre(ok["rect"]))
            st, gone = self.wait_state("fitting stored", lambda s: message_box(s) or not window_named(s, "Form17"))
            box = message_box(st)
            if box:
                self.fail("the add button showed a message instead of storing the fitting: %r"
                          % [w.get("text") for w in box["widgets"] if w.get("text")])
                self.xdo("key", "Return")
                self.xdo("key", "Escape")
            elif not gone:
                self.fail("the fitting dialog did not close after the add button")
                self.xdo("key", "Escape")
        self.xdo("key", "Escape")
        st, gone = self.wait_state("catalogue closes", lambda s: not window_named(s, "Form16"))
        if not gone:
            self.fail("the catalogue did not close on Escape")
        st, rows = self.wait_state("sheet shows the duct", lambda s: any(
            r.get("text") in ("PROSTKA_OKRĄGŁA", "ROUND_STRAIGHT_DUCT") for r in (self.widget(
                window_named(s, "Form15") or {"widgets": []}, "ListBox2") or {}).get("rows", [])))
        if not rows:
            self.fail("the stored round duct is not a row of the sheet")
        total = self.widget(window_named(st, "Form15") or {"widgets": []}, "Edit1")
        if not total or total.get("text", "0") in ("", "0"):
            self.fail("the sheet's total pressure loss does not follow the stored duct: %r"
                      % (total or {}).get("text"))
        self.grab("pressure-loss-sheet-with-duct")
        self.xdo("key", "Escape")
        st, closed = self.wait_state("sheet closes", lambda s: not window_named(s, "Form15"))
        if not closed:
            self.fail("the pressure-loss sheet did not close on Escape")
    def network_editor(self):
        """Narzędzia > Kalkulatory > RUROVIA: Start on the welcome window opens the pipe calculator,
        whose editor button opens the network editor on an empty sheet with its grid dots, status
        hint and result tabs; the wheel over the sheet zooms in; Zamknij closes the editor, which
        reopens at the same view; there a source and two pipes are drawn with clicks and calculated,
        filling the segment table; Escape then closes the calculator."""

        def dots(pic, rect):
            # Pixels of the editor's grid-dot grey (#E8E8E8) on the sheet.
            x, y, w, h = clip(rect, (0, 0, pic.width, pic.height))
            grey = bytes([0xE8, 0xE8, 0xE8])
            return sum(pic.pixels[yy * pic.stride + x * 3: yy * pic.stride + (x + w) * 3].count(grey)
                       for yy in range(y, y + h))

        def open_editor(where):
            st = self.probe("calculator before the editor (%s)" % where)
            if not self.spot_of(st, "Form57", "SpeedButton10"):
                self.fail("the pipe calculator shows no editor button (SpeedButton10)")
                return st, None
            st, ed = self.click_until("network editor shows (%s)" % where,
                                      lambda s: self.spot_of(s, "Form57", "SpeedButton10"),
                                      lambda s: window_named(s, "Form60"))
            if not ed:
                self.fail("the calculator's editor button opened no editor window (Form60)")
            return self.still("network editor shown (%s)" % where), ed

        def close_editor(st):
            ed = window_named(st, "Form60")
            close = self.widget(ed, "btnZamknij") if ed else None
            if not close:
                self.fail("the network editor shows no close button (btnZamknij)")
                return False
            self.click(*centre(close["rect"]))
            st, gone = self.wait_state("network editor closes", lambda s: not window_named(s, "Form60"))
            if not gone:
                self.fail("Zamknij did not close the network editor")
            return gone

        st, calc = self.open_pipe_calculator(check_welcome=True)
        if not calc:
            return
        if window_named(st, "Form58"):
            self.fail("the welcome window stays shown over the pipe calculator")
        st, ed = open_editor("first")
        if not ed:
            return
        ed = window_named(st, "Form60")
        missing = [n for n in ("PaintBox1", "PanelTop", "LabStatus", "btnRysuj", "btnOblicz", "btnZamknij",
                               "cbPlyn", "edRho", "chKrytR", "GridOdc") if not self.widget(ed, n)]
        if missing:
            self.fail("the network editor does not show %s" % ", ".join(missing))
        status = (self.widget(ed, "LabStatus") or {}).get("text", "")
        if not (status.startswith("Kliknij na kartce") or status.startswith("Click the sheet")):
            self.fail("the empty editor's status line reads %r, not the hint to place the source" % status)
        canvas = self.widget(ed, "PaintBox1")
        if not canvas:
            return
        if canvas["rect"][2] < 600 or canvas["rect"][3] < 200:
            self.fail("the editor's sheet is only %dx%d px (the window opens maximised)" % tuple(canvas["rect"][2:]))
        pic = self.grab("network-editor-empty")
        before = dots(pic, canvas["rect"])
        if before < 200:
            self.fail("the empty sheet shows %d grid-dot pixels, not a grid" % before)
        seen = self.clicks_seen(self.probe("before the wheel on the sheet"))
        self.move(*centre(canvas["rect"]))
        for _ in range(3):
            self.xdo("click", "4")
        self.wait_taken("three wheel steps on the sheet", seen, centre(canvas["rect"]), count=3)
        pic = self.grab("network-editor-zoomed")
        zoomed = dots(pic, canvas["rect"])
        if not zoomed < before:
            self.fail("three wheel steps up left the grid as dense as before (%d → %d dot pixels)"
                      % (before, zoomed))
        if not close_editor(self.probe("before closing the editor")):
            return
        st, ed = open_editor("again")
        if ed:
            again = dots(self.grab("network-editor-reopened"), canvas["rect"])
            if abs(again - zoomed) > max(20, zoomed // 20):
                self.fail("the editor reopened at another view (%d grid-dot pixels, %d before closing)"
                          % (again, zoomed))
            # Draw a source and two pipes (right, then up the riser), end the run, calculate.
            x0, y0, w, h = canvas["rect"]
            cx, cy = x0 + w // 3, y0 + h * 2 // 3
            for x, y in ((cx, cy), (cx + 200, cy), (cx + 200, cy - 120)):
                self.click_seen(x, y, "drawing the network at %r" % ((x, y),))
            st = self.click_seen(cx + 200, cy - 120, "ending the run", button=3)
            ed = window_named(st, "Form60") or {"widgets": []}
            calc_button = self.widget(ed, "btnOblicz")
            if not calc_button:
                self.fail("the network editor shows no calculate button (btnOblicz)")
            else:
                self.click(*centre(calc_button["rect"]))

                def segment_rows(s):
                    grid = self.widget(window_named(s, "Form60") or {"widgets": []}, "GridOdc")
                    return [r["text"] for r in (grid or {}).get("rows", [])]

                st, done = self.wait_state("network calculated", lambda s: segment_rows(s)[:2] == ["1", "2"])
                self.grab("network-editor-calculated")
                if not done:
                    status = (self.widget(window_named(st, "Form60") or {"widgets": []}, "LabStatus") or {}).get("text", "")
                    self.fail("the drawn network did not calculate: the segment table shows %r, the status line "
                              "reads %r" % (segment_rows(st), status))
            close_editor(self.probe("before closing the drawn network"))
        st, gone = self.close_pipe_calculator("calculator after the editor")
        if gone and window_named(st, "Form58"):
            self.fail("the welcome window came back after the pipe calculator closed")

    def step_network_report_and_chart(self):
        """RUROVIA's network editor: a source and two pipes drawn and calculated; "Wykres ciśnień"
        opens the pressure chart window with its static, dynamic and total lines (screenshot
        network-pressure-chart), Escape closes it; "Raport" saves the HTML report through the Qt
        save dialog into the test's home folder, the offer to open it is answered No, and the file
        starts with the byte-order mark and the doctype. Escape then closes the pipe calculator."""
        report = os.path.join(self.tmp, "home", "raport_e2e.html")
        lines = {"static": (0x00, 0x30, 0xA0), "dynamic": (0xE0, 0x80, 0x00), "total": (0x20, 0x60, 0x20)}

        def editor(s):
            return window_named(s, "Form60") or {"widgets": []}

        def press(name, where, test):
            st, got = self.click_until(where, lambda s: self.spot_of(s, "Form60", name), test)
            if not got:
                self.fail("%s: %s did nothing" % (where, name))
            return st, got

        def colour_pixels(pic, rect):
            x, y, w, h = clip(rect, (0, 0, pic.width, pic.height))
            wanted = {bytes(c): k for k, c in lines.items()}
            found = dict.fromkeys(lines, 0)
            for yy in range(y, y + h):
                row = pic.pixels[yy * pic.stride + x * 3: yy * pic.stride + (x + w) * 3]
                for i in range(0, len(row), 3):
                    k = wanted.get(row[i:i + 3])
                    if k:
                        found[k] += 1
            return found

        st, ed = self.open_network_editor("network editor for the report")
        if not ed:
            return
        canvas = self.widget(editor(st), "PaintBox1")

        def rows(s):
            grid = self.widget(editor(s), "GridOdc")
            return [r["text"] for r in (grid or {}).get("rows", [])]
        if not all(self.widget(editor(st), n) for n in ("PaintBox1", "btnOblicz", "btnWykres", "btnRaport", "btnWyczysc")):
            self.fail("the network editor shows no sheet, btnOblicz, btnWykres, btnRaport or btnWyczysc")
        else:
            # The editor keeps the installation of an earlier opening: the sheet is cleared first.
            if rows(st)[:1] not in ([], [""]):
                self.click(*self.spot_of(st, "Form60", "btnWyczysc"))
                self.answer_question("clearing the network sheet", lambda s: rows(s)[:1] in ([], [""]))
            x0, y0, w, h = canvas["rect"]
            cx, cy = x0 + w // 4, y0 + h * 2 // 3
            for x, y in ((cx, cy), (cx + 240, cy), (cx + 240, cy - 120)):
                self.click_seen(x, y, "drawing the network for the report at %r" % ((x, y),))
            self.click_seen(cx + 240, cy - 120, "ending the run for the report", button=3)
            st, done = press("btnOblicz", "network calculated for the report", lambda s: rows(s)[:2] == ["1", "2"])
            if done:
                self.chart_and_report(report, lines, colour_pixels, press)
        st, gone = self.click_until("editor closes after the report", lambda s: self.spot_of(s, "Form60", "btnZamknij"),
                                    lambda s: not window_named(s, "Form60"))
        if not gone:
            self.fail("Zamknij did not close the network editor after the report")
            return
        st, gone = self.close_pipe_calculator("calculator after the report")

    def chart_and_report(self, report, lines, colour_pixels, press):
        """The chart window and the saved report of step_network_report_and_chart."""
        st, chart = press("btnWykres", "pressure chart opens", lambda s: window_named(s, "TOknoWykresuRV"))
        if chart:
            st = self.still("pressure chart shown")
            chart = window_named(st, "TOknoWykresuRV") or chart
            box = self.widget(chart, "Box")
            missing = [n for n in ("cbOd", "cbDo", "btnKopiuj", "Box") if not self.widget(chart, n)]
            if missing:
                self.fail("the pressure chart window shows no %s" % ", ".join(missing))
            if box:
                found = colour_pixels(self.grab("network-pressure-chart"), box["rect"])
                absent = [k for k, n in found.items() if n < 20]
                if absent:
                    self.fail("the pressure chart shows no %s line (pixels of each colour: %r)" % (", ".join(absent), found))
                # A click gives the window the keys (no window manager does).
                self.click(*centre(box["rect"]))
            self.xdo("key", "Escape")
            st, gone = self.wait_state("pressure chart closes", lambda s: not window_named(s, "TOknoWykresuRV"))
            if not gone:
                self.fail("Escape did not close the pressure chart window")
        st, dlg = press("btnRaport", "report save dialog",
                        lambda s: next((w for w in s["windows"] if w["class"] == "QFileDialog"), None))
        if not dlg:
            return
        self.still("report save dialog shown")
        self.move(*centre(dlg["rect"]))
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "20", report)
        self.xdo("key", "Return")
        st, box = self.wait_state("report saved", message_box)
        if not box:
            self.fail("saving the report asked nothing (no question whether to open it)")
            return
        self.grab("network-report-saved")
        self.answer_box(box, ("No", "Nie"), "Escape")
        self.wait_state("report question closes", lambda s: not message_box(s))
        try:
            with open(report, "rb") as f:
                head = f.read(64)
        except OSError as e:
            self.fail("the saved report %s cannot be read: %s" % (report, e))
            return
        if not head.startswith(b"\xef\xbb\xbf<!DOCTYPE html>"):
            self.fail("the saved report starts with %r, not the byte-order mark and <!DOCTYPE html>" % head[:20])

    def step_pipe_calculator_table(self):
        """Narzędzia > Kalkulatory > RUROVIA, Start: two segments calculated from 6 bar(a) and
        remembered fill two rows of the segment table, the second starting at the first one's outlet
        pressure, beside the pipe picture; gravity flow shows the gravity picture instead."""

        def calc_of(s):
            return window_named(s, "Form57") or {"widgets": []}

        def bluish(pic, rect):
            # Pixels of the pictures' water blue in the rectangle.
            x, y, w, h = clip(rect, (0, 0, pic.width, pic.height))
            n = 0
            for yy in range(y, y + h, 2):
                for xx in range(x, x + w, 2):
                    r, g, b = pic.pixel(xx, yy)
                    n += b > 180 and b > r + 60
            return n

        st, calc = self.open_pipe_calculator()
        if not calc:
            return
        calc = calc_of(self.still("pipe calculator shown"))
        inlet = self.widget(calc, "Edit9")
        if not inlet:
            self.fail("the pipe calculator shows no inlet pressure field (Edit9)")
            self.xdo("key", "Escape")
            return
        self.click(*centre(inlet["rect"]))
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "80", "6")
        for segment in (1, 2):
            for button in ("SpeedButton1", "SpeedButton2"):
                st = self.probe("before %s, segment %d" % (button, segment))
                spot = self.spot_of(st, "Form57", button)
                if not spot:
                    self.fail("the pipe calculator shows no %s" % button)
                    continue
                st = self.click_seen(*spot, "%s, segment %d" % (button, segment), state=st)
                box = message_box(st)
                if box:
                    self.fail("%s of segment %d showed a message: %r" % (button, segment, box.get("text", "")))
                    self.press_box_button(box)
        st = self.still("two segments remembered")
        calc = calc_of(st)
        grid = self.widget(calc, "StringGrid1")
        rows = len((grid or {}).get("rows", []))
        if rows != 2:
            self.fail("after two remembered segments the segment table shows %d rows, not 2" % rows)
        p1 = (self.widget(calc, "Edit9") or {}).get("text")
        p2 = (self.widget(calc, "Edit28") or {}).get("text")
        if not p2 or p1 != p2:
            self.fail("the next segment's inlet pressure %r is not the outlet pressure %r" % (p1, p2))
        pipe = self.widget(calc, "Image1")
        if not pipe or self.widget(calc, "Image2"):
            self.fail("pressure flow does not show the pipe picture alone (Image1)")
        pic = self.grab("pipe-calculator-table")
        if pipe and bluish(pic, pipe["rect"]) < 300:
            self.fail("the pipe picture shows no pipe (%d blue pixels)" % bluish(pic, pipe["rect"]))

        # Gravity flow: natural gas gives way to the first liquid, with a notice.
        def gravity_button(s):
            # The button takes clicks on its circle and caption only, at the left of its row.
            b = self.widget(calc_of(s), "RadioButton4")
            return (b["rect"][0] + 8, b["rect"][1] + b["rect"][3] // 2) if b else None

        st, box = self.click_until("gravity flow chosen", gravity_button, message_box)
        if box:
            self.press_box_button(box)
        else:
            self.fail("gravity flow with natural gas gave no notice about liquids")
        st = self.still("gravity flow shown")
        calc = calc_of(st)
        gravity = self.widget(calc, "Image2")
        if not gravity or self.widget(calc, "Image1"):
            self.fail("gravity flow does not show the gravity picture alone (Image2)")
        pic = self.grab("pipe-calculator-gravity")
        if gravity and bluish(pic, gravity["rect"]) < 300:
            self.fail("the gravity picture shows no filled pipe (%d blue pixels)" % bluish(pic, gravity["rect"]))

        # The calculator takes the keys once it is clicked; Escape closes it.
        label = next((w for w in calc.get("widgets", []) if w["class"] == "QLabel"), None)
        if label:
            self.click(*centre(label["rect"]))
        self.xdo("key", "Escape")
        st, gone = self.wait_state("pipe calculator closes", lambda s: not window_named(s, "Form57"))
        if not gone:
            self.fail("the pipe calculator did not close on Escape")

    def tour_part(self, window_name, name):
        """A part of a window's guided tour (prefix + "Panel", "Dalej" ...) in a probe state, or None."""
        return lambda s: self.widget(window_named(s, window_name) or {"widgets": []}, name)

    def tour_spot(self, window_name, name):
        part = self.tour_part(window_name, name)
        return lambda s: centre(part(s)["rect"]) if part(s) else None

    def window_tour_steps(self, window_name, prefix, total, shot):
        """A window's tour that has just started: its panel with the mascot (screenshot
        `shot` + "-1"), then Next twice, each time to the counter's next number (screenshot
        `shot` + "-3"); returns (state, screenshot) at step 3, or (state, None) after reporting."""
        panel = self.tour_part(window_name, prefix + "Panel")
        st, shown = self.wait_state("%s: the tour starts" % window_name, panel, timeout=15)
        if not shown:
            self.fail("%s: the guided tour did not start" % window_name)
            return st, None
        st = self.still("%s: the tour's panel in place" % window_name)
        self.grab(shot + "-1")
        if not self.tour_part(window_name, prefix + "Maskotka")(st):
            self.fail("%s: the tour's panel shows no mascot" % window_name)
        counter = self.tour_part(window_name, prefix + "Licznik")
        for n in (2, 3):
            text = "%d / %d" % (n, total)
            st, ok = self.click_until("%s: tour Next to step %d" % (window_name, n),
                                      self.tour_spot(window_name, prefix + "Dalej"),
                                      lambda s: (counter(s) or {}).get("text") == text)
            if not ok:
                self.fail("%s: tour Next did not reach step %d (counter %r)" %
                          (window_name, n, (counter(st) or {}).get("text")))
                return st, None
        st = self.still("%s: tour step 3" % window_name)
        return st, self.grab(shot + "-3")

    def skip_window_tour(self, window_name, prefix):
        """Skip on a window's tour until its panel is gone; whether it went."""
        st, gone = self.click_until("%s: tour Skip" % window_name, self.tour_spot(window_name, prefix + "Pomin"),
                                    lambda s: not self.tour_part(window_name, prefix + "Panel")(s))
        if not gone:
            self.fail("%s: Skip did not end the guided tour" % window_name)
        return gone

    def tour_frame(self, state, window_name, prefix):
        """The rectangle (left, top, right, bottom) of a window's tour frame, or None."""
        win = window_named(state, window_name) or {"widgets": []}
        bars = [self.widget(win, "%sRamka%d" % (prefix, i)) for i in range(4)]
        if not all(bars):
            return None
        t, bt, lf, rt = (b["rect"] for b in bars)
        return (lf[0], t[1], rt[0] + rt[2], bt[1] + bt[3])

    def step_pipe_calculator_tour(self):
        """The pipe calculator's first opening in a fresh profile starts its guided tour by itself:
        the information panel with the mascot (screenshot "pipe-calculator-tour-1"); Next twice puts
        the pulsing frame around the calculate, remember and delete buttons (screenshot
        "pipe-calculator-tour-3"); Skip ends the tour, and a second opening starts none."""
        st, calc = self.open_pipe_calculator()
        if not calc:
            return
        st, pic = self.window_tour_steps("Form57", "Sam57", 6, "pipe-calculator-tour")
        if pic:
            frame = self.tour_frame(st, "Form57", "Sam57")
            buttons = [self.widget(window_named(st, "Form57"), "SpeedButton%d" % i) for i in (1, 2, 3)]
            if not frame or not all(buttons):
                self.fail("calculator tour step 3: no frame around SpeedButton1-3")
            else:
                want = (min(b["rect"][0] for b in buttons), min(b["rect"][1] for b in buttons),
                        max(b["rect"][0] + b["rect"][2] for b in buttons),
                        max(b["rect"][1] + b["rect"][3] for b in buttons))
                if not (frame[0] <= want[0] and frame[1] <= want[1] and frame[2] >= want[2] and frame[3] >= want[3]):
                    self.fail("calculator tour step 3: the frame %r does not enclose the buttons %r" % (frame, want))
                # The top bar, 5 px high, drawn red to orange.
                x, y, w, h = clip((frame[0], frame[1], frame[2] - frame[0], 5), (0, 0, pic.width, pic.height))
                warm = sum(1 for xx in range(x, x + w, 2)
                           for r, g, b in [pic.pixel(xx, y + h // 2)] if r > 200 and g < 190 and b < 90)
                if warm < w // 6:
                    self.fail("calculator tour step 3: the frame's top bar is not red to orange (%d pixels)" % warm)
        if self.tour_part("Form57", "Sam57Panel")(self.probe("calculator tour still shown")):
            self.skip_window_tour("Form57", "Sam57")
        self.close_pipe_calculator("after the calculator tour")
        st, calc = self.open_pipe_calculator()
        if not calc:
            return
        st = self.still("the calculator opened a second time")
        if self.tour_part("Form57", "Sam57Panel")(st):
            self.fail("the calculator's tour started again at its second opening")
            self.skip_window_tour("Form57", "Sam57")
        self.close_pipe_calculator("after the second opening")

    def step_energy_calculator_tour(self):
        """The energy calculator's first opening in a fresh profile starts its guided tour by itself
        (screenshot "energy-calculator-tour-1" with the bubble and the mascot); Next twice moves the
        frame (screenshot "energy-calculator-tour-3"); Skip ends it, F1 starts it again at step 1
        and Skip ends it; Escape then closes the calculator."""
        st, win = self.open_calculator("Kalkulatorzuyciaenergii1", "Form21")
        if not win:
            return
        frames = []
        st, pic = self.window_tour_steps("Form21", "Sam21", 8, "energy-calculator-tour")
        if pic:
            frames.append(self.tour_frame(st, "Form21", "Sam21"))
            st, back = self.click_until("energy tour: Back to step 2", self.tour_spot("Form21", "Sam21Wstecz"),
                                        lambda s: (self.tour_part("Form21", "Sam21Licznik")(s) or {}).get("text")
                                        == "2 / 8")
            if not back:
                self.fail("energy tour: Back did not return to step 2")
            frames.append(self.tour_frame(self.still("energy tour step 2"), "Form21", "Sam21"))
            if None not in frames and frames[0] == frames[1]:
                self.fail("energy tour: the frame did not move between steps 2 and 3 (%r)" % (frames[0],))
        if self.tour_part("Form21", "Sam21Panel")(self.probe("energy tour still shown")):
            self.skip_window_tour("Form21", "Sam21")
        # F1 starts it again: the keys go to the calculator once a label of it is clicked.
        win = window_named(self.probe("energy calculator without its tour"), "Form21") or {"widgets": []}
        label = next((w for w in win.get("widgets", []) if w["class"] == "QLabel"), None)
        if label:
            self.click(*centre(label["rect"]))
        self.xdo("key", "F1")
        st, again = self.wait_state("energy tour again on F1", lambda s: (self.tour_part(
            "Form21", "Sam21Licznik")(s) or {}).get("text") == "1 / 8", timeout=10)
        if not again:
            self.fail("energy tour: F1 did not start the tour again at step 1")
        else:
            self.skip_window_tour("Form21", "Sam21")
        self.xdo("key", "Escape")
        st, closed = self.wait_state("energy calculator closes", lambda s: not window_named(s, "Form21"))
        if not closed:
            self.fail("the energy calculator did not close on Escape after its tour")

    def step_room_simulation_tour(self):
        """The room simulation window's first opening in a fresh profile loads the example project
        (PROFIL mode) and starts the guided tour at step 1 (screenshot "room-simulation-tour-1" with
        the panel, the mascot and, from step 2 on, the frame); Next twice moves the frame (screenshot
        "room-simulation-tour-3"); Skip ends it; F1 starts it again after the example question,
        answered No, and Skip ends it; Escape closes the window and then the launcher."""
        st = self.probe("before the simulation launcher (tour)")
        st, launcher = self.click_until("F.E.M. opens the launcher (tour)",
                                        lambda s: self.spot_of(s, "Form25", "BitBtn24"),
                                        lambda s: window_named(s, "Form47"))
        if not launcher:
            self.fail("F.E.M. opened no simulation launcher (Form47) for the room tour")
            return
        st, win = self.press_for_window(launcher, "BitBtn1", "Form48", "the simulation launcher",
                                        "the room simulation window shows (tour)")
        if not win:
            if st is not None:
                self.close_launcher()
            return
        # The example runs in PROFIL, whose notice comes first, as for any PROFIL project.
        st, box = self.wait_state("room tour: the example's notice", message_box, timeout=8)
        if box:
            self.press_box_button(box)
        st, pic = self.window_tour_steps("Form48", "Sam48", 9, "room-simulation-tour")
        st = self.probe("room tour: the example")
        profil = self.widget(window_named(st, "Form48") or {"widgets": []}, "RadioButton2")
        if not profil or not profil.get("checked", True):
            self.fail("the room tour's first start did not load the example project (PROFIL)")
        if pic and not self.tour_frame(st, "Form48", "Sam48"):
            self.fail("room tour step 3: no frame around the supply modes (GroupBox8)")
        if self.tour_part("Form48", "Sam48Panel")(st):
            self.skip_window_tour("Form48", "Sam48")
        # Started again by F1 (the tour button stands below the scroll box's view): the example
        # question first, answered No. The keys go to the window once a label of it is clicked.
        win = window_named(self.probe("room window without its tour"), "Form48") or {"widgets": []}
        label = next((w for w in win.get("widgets", []) if w["class"] == "QLabel"), None)
        if label:
            self.click(*centre(label["rect"]))
        self.xdo("key", "F1")
        st, box = self.wait_state("room tour: the example question", message_box, timeout=10)
        if not box:
            self.fail("F1 in the room window asked no question about the example project")
        else:
            self.grab("room-simulation-tour-question")
            self.answer_box(box, ("No", "Nie", "&No", "&Nie"), "Escape")
            st, again = self.wait_state("room tour again", lambda s: (self.tour_part(
                "Form48", "Sam48Licznik")(s) or {}).get("text") == "1 / 9", timeout=10)
            if not again:
                self.fail("F1 did not start the room tour again after No")
            else:
                self.skip_window_tour("Form48", "Sam48")
        self.xdo("key", "Escape")
        st, gone = self.wait_state("the room simulation window closes (tour)", lambda s: window_named(s, "Form48") is None)
        if not gone:
            self.fail("the room simulation window did not close on Escape after its tour")
        self.close_launcher()

    def step_ahu_selection_tour(self):
        """The AHU selection window's first opening in a fresh profile starts its guided tour by
        itself at step 1 of 9, and Skip ends it. F1 starts it again (screenshot
        "ahu-selection-tour-1": the bubble with the mascot); Next puts the pulsing frame around the
        section switches (GroupBox1, screenshot "ahu-selection-tour-2"); Skip ends it, Escape closes
        the window, and a second opening starts no tour. The example climate year the tour put on
        the chart is hidden again with the main window's "Pokaż mapę" box."""
        st, win = self.open_calculator("Kalkulatorcentralwentylacyjnych1", "Form14")
        if not win:
            return
        counter = self.tour_part("Form14", "SamKCWLicznik")
        at = lambda n: (lambda s: (counter(s) or {}).get("text") == "%d / 9" % n)
        panel = self.tour_part("Form14", "SamKCWPanel")

        def settled(where):
            # The window's flow arrows never stand still: the bubble's glide is waited out instead.
            last = [None]

            def same(s):
                r = (panel(s) or {}).get("rect")
                ok = r is not None and r == last[0]
                last[0] = r
                return ok
            return self.wait_state(where, same, timeout=10)[0]
        st, started = self.wait_state("AHU tour starts by itself", at(1), timeout=15)
        if not started:
            self.fail("AHU window: the guided tour did not start at its first opening")
        else:
            self.skip_window_tour("Form14", "SamKCW")
        # F1 goes to the window once a label of it is clicked.
        win = window_named(self.probe("AHU window without its tour"), "Form14") or {"widgets": []}
        label = next((w for w in win.get("widgets", []) if w["class"] == "QLabel"), None)
        if label:
            self.click(*centre(label["rect"]))
        self.xdo("key", "F1")
        st, again = self.wait_state("AHU tour on F1", at(1), timeout=10)
        if not again:
            self.fail("AHU window: F1 did not start the guided tour at step 1")
        else:
            st = settled("AHU tour step 1")
            self.grab("ahu-selection-tour-1", still=False)
            if not self.tour_part("Form14", "SamKCWMaskotka")(st):
                self.fail("AHU tour: the bubble shows no mascot")
            st, ok = self.click_until("AHU tour: Next to step 2", self.tour_spot("Form14", "SamKCWDalej"), at(2))
            if not ok:
                self.fail("AHU tour: Next did not reach step 2 (counter %r)" % (counter(st) or {}).get("text"))
            else:
                st = settled("AHU tour step 2")
                self.grab("ahu-selection-tour-2", still=False)
                frame = self.tour_frame(st, "Form14", "SamKCW")
                box = self.widget(window_named(st, "Form14") or {"widgets": []}, "GroupBox1")
                if not frame or not box:
                    self.fail("AHU tour step 2: no frame around the section switches (GroupBox1)")
                else:
                    x, y, w, h = box["rect"]
                    if not (frame[0] <= x and frame[1] <= y and frame[2] >= x + w and frame[3] >= y + h):
                        self.fail("AHU tour step 2: the frame %r does not enclose GroupBox1 %r" % (frame, box["rect"]))
            if self.tour_part("Form14", "SamKCWPanel")(self.probe("AHU tour still shown")):
                self.skip_window_tour("Form14", "SamKCW")
        self.xdo("key", "Escape")
        st, gone = self.wait_state("AHU window closes after its tour", lambda s: not window_named(s, "Form14"))
        if not gone:
            self.fail("AHU window: Escape did not close it after its tour")
            return
        st, win = self.open_calculator("Kalkulatorcentralwentylacyjnych1", "Form14")
        if win:
            # The tour would start while the window shows, before the probe sees the window.
            if panel(self.probe("AHU window opened a second time")):
                self.fail("AHU window: the tour started again at its second opening")
                self.skip_window_tour("Form14", "SamKCW")
            self.xdo("key", "Escape")
            st, gone = self.wait_state("AHU window closes (second opening)", lambda s: not window_named(s, "Form14"))
            if not gone:
                self.fail("AHU window: Escape did not close it at its second opening")
                return
        st = self.probe("the example year on the chart")
        show_map = self.widget(self.main_window(st), "CheckBox9")
        if show_map and show_map.get("checked"):
            def box_spot(s):
                # On the box's mark: the row right of its caption takes no click.
                w = self.widget(self.main_window(s), "CheckBox9")
                return (w["rect"][0] + 8, w["rect"][1] + w["rect"][3] // 2) if w else None
            st, hidden = self.click_until("Pokaż mapę off", box_spot,
                                          lambda s: not (self.widget(self.main_window(s), "CheckBox9") or {}).get("checked"))
            if not hidden:
                self.fail("the main window's Pokaż mapę box did not hide the tour's example year")

    def step_network_element_dialogs(self):
        """RUROVIA's network editor: a source, a pipe and an end are drawn; a double click on the end
        opens the node dialog, where the end becomes an operating sprinkler whose required pressure
        comes from hazard class OH2 through the hazard-class dialog; a double click on the pipe opens
        the segment dialog; calculated, the sprinkler tab shows the required pressure 0,563 bar."""

        def editor(s):
            return window_named(s, "Form60") or {"widgets": []}

        def press(window, name, where):
            spot = self.spot_of(self.probe("before " + where), window, name)
            if not spot:
                self.fail("%s shows no %s" % (window, name))
                return False
            self.click(*spot)
            return True

        def pick(window, combo_name, starts):
            """Chooses the row beginning with `starts` (a text or a tuple of texts, one per language)
            from the combo box of that window."""
            def combo_of(s):
                return self.widget(window_named(s, window) or {"widgets": []}, combo_name)

            def spot(s):
                c = combo_of(s)
                return centre(c["rect"]) if c else None

            def row_of(s):
                lst = open_list(s)
                return lst and next((r for r in lst["rows"] if r["text"].startswith(starts)), None)

            def row_spot(s):
                r, c = row_of(s), combo_of(s)
                if not r or not c:
                    return None
                x, y, w, h = r["rect"]
                return centre([x, y, min(w, c["rect"][2]), h])

            def chosen(s):
                c = combo_of(s)
                return c and c.get("text", "").startswith(starts) and not open_list(s)

            st, lst = self.click_until("%s list opens" % combo_name, spot, open_list)
            if not lst:
                self.fail("%s of %s: its list did not open" % (combo_name, window))
                return False
            if not row_of(st):
                self.fail("%s of %s has no item %s (its list: %r)" % (combo_name, window, starts,
                                                                    [r["text"] for r in lst["rows"]]))
                self.xdo("key", "Escape")
                return False
            st, done = self.click_until("%s: choosing %s" % (combo_name, starts), row_spot, chosen)
            if not done:
                self.fail("%s of %s does not show %s after choosing it" % (combo_name, window, starts))
            return bool(done)

        def double_click(x, y, dialog, where):
            self.move(x, y)
            self.xdo("click", "--repeat", "2", "--delay", "80", "1")
            st, dlg = self.wait_state(where, lambda s: window_named(s, dialog))
            if not dlg:
                self.fail("a double click on the %s opened no %s" % (where, dialog))
            return dlg

        def shot_with_ok(dialog, name):
            st = self.still("%s shown" % dialog)
            self.grab(name)
            dlg = window_named(st, dialog)
            if not dlg or not self.widget(dlg, "btnOK"):
                self.fail("the %s shows no OK button (btnOK)" % dialog)
            return st

        def confirm(dialog):
            if press(dialog, "btnOK", "confirming " + dialog):
                st, gone = self.wait_state(dialog + " closes", lambda s: not window_named(s, dialog))
                if not gone:
                    self.fail("OK did not close the %s" % dialog)

        st, ed = self.open_network_editor("network editor shows")
        if not ed:
            return
        # An empty sheet first: the editor keeps the network an earlier step drew.
        if press("Form60", "btnWyczysc", "clearing the sheet"):
            st, box = self.wait_state("clearing asks", message_box, timeout=5)
            if box:
                self.answer_box(box, ("Yes", "Tak"), "Return")
                self.wait_state("clearing question closes", lambda s: not message_box(s))
        press("Form60", "btnRysuj", "draw mode")
        st = self.still("empty sheet")
        canvas = self.widget(editor(st), "PaintBox1")
        if not canvas:
            self.fail("the network editor shows no sheet (PaintBox1)")
            return
        x0, y0, w, h = canvas["rect"]
        cx, cy = x0 + w // 3, y0 + h // 2
        for x, y in ((cx, cy), (cx + 240, cy)):
            self.click_seen(x, y, "drawing the pipe at %r" % ((x, y),))
        self.click_seen(cx + 240, cy, "ending the run", button=3)
        press("Form60", "btnWskaz", "select mode")
        self.still("pipe drawn")

        if double_click(cx + 240, cy, "DlgWezel", "end of the pipe"):
            pick("DlgWezel", "FDlgRodz", ("TRYSKACZ", "SPRINKLER"))
            st = self.probe("sprinkler chosen")
            box = self.widget(window_named(st, "DlgWezel") or {"widgets": []}, "FDlgCzynny")
            if box and not box.get("checked"):
                self.click(box["rect"][0] + 8, box["rect"][1] + box["rect"][3] // 2)
                st, ticked = self.wait_state("head operating", lambda s: (self.widget(
                    window_named(s, "DlgWezel") or {"widgets": []}, "FDlgCzynny") or {}).get("checked"))
                if not ticked:
                    self.fail("the node dialog's operating box (FDlgCzynny) did not tick")
            if press("DlgWezel", "btnKlasa", "hazard class"):
                st, hazard = self.wait_state("hazard-class dialog shows", lambda s: window_named(s, "DlgKlasa"))
                if not hazard:
                    self.fail("Z klasy zagrożenia… opened no hazard-class dialog (DlgKlasa)")
                else:
                    pick("DlgKlasa", "FKlKl", "OH2")
                    shot_with_ok("DlgKlasa", "network-hazard-class-dialog")
                    confirm("DlgKlasa")
                    st, ok = self.wait_state("required pressure taken", lambda s: (self.widget(
                        window_named(s, "DlgWezel") or {"widgets": []}, "FDlgPmin") or {}).get("text") == "0,563")
                    if not ok:
                        self.fail("the hazard class OH2 wrote %r into the required pressure, not 0,563" % (
                            (self.widget(window_named(st, "DlgWezel") or {"widgets": []}, "FDlgPmin") or {}).get("text")))
            shot_with_ok("DlgWezel", "network-node-dialog")
            confirm("DlgWezel")

        if double_click(cx + 120, cy, "DlgOdcinek", "pipe"):
            shot_with_ok("DlgOdcinek", "network-segment-dialog")
            confirm("DlgOdcinek")

        press("Form60", "btnOblicz", "calculating")

        def sprinkler_tab(s):
            bar = next((wd for wd in editor(s)["widgets"] if wd["class"] == "QTabBar"), None)
            return bar and next((t for t in bar.get("tabs", []) if t["text"] in ("Tryskacze", "Sprinklers")), None)

        st, tab = self.wait_state("sprinkler tab shows", sprinkler_tab, timeout=30)
        if not tab:
            self.fail("after the calculation the editor shows no sprinkler tab")
        else:
            def head_row(s):
                grid = self.widget(editor(s), "GridTrysk")
                cells = (grid or {}).get("cells", [])
                return cells and cells[0] and cells[0][0] == "T1" and cells[0]

            st, row = self.click_until("sprinkler tab", lambda s: centre((sprinkler_tab(s) or tab)["rect"]), head_row)
            self.grab("network-sprinkler-results")
            if not row:
                self.fail("the sprinkler tab shows no head")
            elif len(row) < 6 or row[5] != "0,563":
                self.fail("the sprinkler tab's p wym. reads %r, not 0,563 (row %r)" % (row[5:6], row))
        if press("Form60", "btnZamknij", "closing the editor"):
            self.wait_state("network editor closes", lambda s: not window_named(s, "Form60"))
        st, gone = self.close_pipe_calculator("calculator after the editor")

    def editor_status(self, state):
        """The network editor's status line in a probe state."""
        return (self.widget(editor_window(state), "LabStatus") or {}).get("text", "")

    def editor_press(self, name, where):
        """Clicks the network editor's control `name`; False after reporting that it is missing."""
        spot = self.spot_of(self.probe("before " + where), "Form60", name)
        if not spot:
            self.fail("the network editor shows no %s" % name)
            return False
        self.click(*spot)
        return True

    def empty_network_sheet(self, what):
        """Opens the network editor and clears the sheet an earlier step drew on; its canvas
        (PaintBox1), or None after reporting the failure."""
        st, ed = self.open_network_editor("network editor for " + what)
        if not ed:
            return None
        canvas = self.widget(editor_window(st), "PaintBox1")
        if not canvas:
            self.fail("the network editor shows no sheet (PaintBox1)")
            return None
        if self.editor_press("btnWyczysc", "clearing the sheet for " + what):
            st, box = self.wait_state("clearing asks", message_box, timeout=5)
            if box:
                self.answer_box(box, ("Yes", "Tak"), "Return")
                self.wait_state("clearing question closes", lambda s: not message_box(s))
        return canvas

    def step_network_selection(self):
        """RUROVIA's network editor: a source and two 3 m pipes are drawn with typed lengths; a
        rubber band dragged around them with the real mouse selects all five items; Ctrl+C and
        Ctrl+V paste a selected copy one metre to the right (screenshot network-editor-pasted);
        the copy, dragged by its middle node, goes down; resting the mouse on a node brings up
        its hover text. The editor and the pipe calculator are then closed."""
        red, blue = bytes([0xFF, 0x00, 0x00]), bytes([0x1E, 0x3A, 0x8B])

        status, press = self.editor_status, self.editor_press

        def extent(pic, colour, rect):
            """Leftmost and rightmost column of rect holding `colour`, or None."""
            x, y, w, h = clip(rect, (0, 0, pic.width, pic.height))
            cols = []
            for yy in range(y, y + h):
                row = pic.pixels[yy * pic.stride + x * 3: yy * pic.stride + (x + w) * 3]
                cols += [x + i // 3 for i in range(0, len(row), 3) if row[i:i + 3] == colour]
            return (min(cols), max(cols)) if cols else None

        canvas = self.empty_network_sheet("the selection")
        if not canvas:
            return
        press("btnRysuj", "draw mode for the selection")
        x0, y0, w, h = canvas["rect"]
        cx, cy = x0 + w // 5, y0 + h // 3
        self.click_seen(cx, cy, "placing the source")
        for n in (1, 2):
            self.xdo("key", "3", "Return")
            self.still("pipe %d of 3 m typed" % n)
        self.click_seen(cx, cy, "ending the run", button=3)
        press("btnWskaz", "select mode for the selection")
        self.move(x0 + w - 20, y0 + 20)
        row = (x0, cy - 4, w, 9)
        self.still("network drawn for the selection")
        before = extent(self.grab(), blue, row)
        if not before or before[1] - before[0] < 60:
            self.fail("the two typed 3 m pipes are not on the sheet (blue on row %d: %r)" % (cy, before))
            return
        metre = (before[1] - before[0] + 14) / 6.0   # the pipe is hidden under the two end circles

        self.drag((cx - 30, cy - 50), (before[1] + 30, cy + 50), "rubber band around the network")
        self.still("rubber band released")
        band = extent(self.grab(), red, row)
        # Selected pipes are drawn red from end to end (the status line may hold an earlier notice).
        if not band or band[0] > before[0] or band[1] < before[1]:
            self.fail("the rubber band did not select the whole network (red on the pipe row %r, blue before %r)"
                      % (band, before))
            return
        self.xdo("key", "ctrl+c")
        st, ok = self.wait_state("copied", lambda s: status(s).startswith(("Skopiowano 3", "Copied 3")))
        if not ok:
            self.fail("Ctrl+C did not copy the selection; the status line reads %r" % status(st))
            return
        self.xdo("key", "ctrl+v")
        st, ok = self.wait_state("pasted", lambda s: status(s).startswith(("Wklejono 5", "Pasted 5")))
        if not ok:
            self.fail("Ctrl+V did not paste the copy; the status line reads %r" % status(st))
            return
        pic = self.grab("network-editor-pasted")
        copy = extent(pic, red, row)
        if not copy:
            self.fail("the pasted copy is not drawn selected (red) on the pipe row")
            return
        shift = (copy[0] + copy[1]) / 2.0 - (before[0] + before[1]) / 2.0
        if abs(shift - metre) > 4:
            self.fail("the copy lies %.1f px to the right of the original, not 1 m (%.1f px)" % (shift, metre))

        middle = (int(round((copy[0] + copy[1]) / 2.0)), cy)
        down = int(round(2 * metre))
        self.drag(middle, (middle[0], middle[1] + down), "dragging the copy down")
        pic = self.grab("network-editor-copy-moved")
        moved = extent(pic, red, (x0, cy + down - 6, w, 13))
        if not moved or extent(pic, red, row):
            self.fail("the dragged copy is not 2 m lower: red on its new row %r, left on the old row %r"
                      % (moved, extent(pic, red, row)))

        tip = None
        for spot in ((cx + 2, cy), (cx, cy + 1), (cx - 2, cy)):
            self.move(spot[0] + 30, spot[1] - 30)
            self.move(*spot)
            st, tip = self.wait_state("hover text over the source",
                                      lambda s: any(w["class"] == "QTipLabel" for w in s["windows"]), timeout=5)
            if tip:
                break
        if not tip:
            self.fail("resting the mouse on the source shows no hover text")
        else:
            self.grab("network-editor-hover")
        self.move(x0 + w - 20, y0 + 20)
        if press("btnZamknij", "closing the editor after the selection"):
            self.wait_state("network editor closes", lambda s: not window_named(s, "Form60"))
        self.close_pipe_calculator("calculator after the selection")

    def step_network_palette(self):
        """RUROVIA's network editor: a pipe is drawn; the fittings palette stands at the window's
        right edge; the shut-off valve on the hydronics bar, then a click on the pipe, places it and
        opens its loss dialog (screenshot network-loss-dialog), OK; a right press on the empty sheet
        opens the canvas menu, whose "Wstaw tekst tutaj…" opens the note dialog (screenshot
        network-note-dialog), OK; "⇱" undocks the palette into its own window (FPalForm) and that
        window's close box docks it back. The editor and the pipe calculator are then closed."""
        press = self.editor_press

        def shown(name):
            return lambda s: window_named(s, name)

        def confirm(dialog):
            spot = self.spot_of(self.probe("before OK of " + dialog), dialog, "btnOK")
            if not spot:
                self.fail("the %s shows no OK button (btnOK)" % dialog)
                self.xdo("key", "Escape")
            else:
                self.click(*spot)
            st, gone = self.wait_state(dialog + " closes", lambda s: not window_named(s, dialog))
            if not gone:
                self.fail("OK did not close the %s" % dialog)

        canvas = self.empty_network_sheet("the palette")
        if not canvas:
            return
        press("btnRysuj", "draw mode for the palette")
        x0, y0, w, h = canvas["rect"]
        cx, cy = x0 + w // 4, y0 + h // 3
        for x in (cx, cx + 240):
            self.click_seen(x, cy, "drawing the pipe for the palette at x %d" % x)
        self.click_seen(cx + 240, cy, "ending the run", button=3)
        press("btnWskaz", "select mode for the palette")
        self.xdo("key", "Escape")   # nothing selected: the valve waits for a pipe
        st = self.still("pipe drawn for the palette")

        ed = editor_window(st)
        pal = self.widget(ed, "FPalPanel")
        if not pal:
            self.fail("the network editor shows no fittings palette (FPalPanel)")
        else:
            right, edge = pal["rect"][0] + pal["rect"][2], ed["rect"][0] + ed["rect"][2]
            if abs(right - edge) > 3 or abs(pal["rect"][2] - 214) > 2:
                self.fail("the palette is not 214 px at the window's right edge (palette %r, window %r)"
                          % (pal["rect"], ed["rect"]))

        if press("btnArm0_1", "the shut-off valve on the hydronics bar"):
            st, waits = self.wait_state("the valve waits", lambda s: "odcinek" in self.editor_status(s)
                                        or "segment" in self.editor_status(s), timeout=5)
            if not waits:
                self.fail("after the valve button the status line reads %r" % self.editor_status(st))
            self.move(cx + 120, cy)
            self.click(cx + 120, cy)
            st, dlg = self.wait_state("loss dialog opens", shown("FStrataArm"))
            if not dlg:
                self.fail("placing the valve on the pipe opened no loss dialog (FStrataArm)")
            else:
                self.grab("network-loss-dialog")
                confirm("FStrataArm")

        self.click_seen(cx + 60, cy + 150, "right press on the empty sheet", button=3)
        st, item = self.wait_state("canvas menu opens", lambda s: menu_item(s, "MenuWstawTekst"))
        if not item:
            self.fail("a right press on the sheet opened no canvas menu with \"Wstaw tekst tutaj…\"")
            self.xdo("key", "Escape")
        else:
            st, dlg = self.click_until("note dialog", lambda s: self.item_spot(s, "MenuWstawTekst"),
                                       shown("FNotatka"))
            if not dlg:
                self.fail("\"Wstaw tekst tutaj…\" opened no note dialog (FNotatka)")
            else:
                self.grab("network-note-dialog")
                confirm("FNotatka")

        if press("FPalPrzypnij", "undocking the palette"):
            st, floating = self.wait_state("palette floats", shown("FPalForm"))
            if not floating:
                self.fail("\"⇱\" did not undock the palette into its own window (FPalForm)")
            else:
                self.grab("network-palette-floating")
                wid = self.xdo("search", "--onlyvisible", "--name", "^(Armatura|Fittings)$").split()
                if not wid or not send_close_box(int(wid[-1])):
                    self.fail("the floating palette's window could not be found to close it (%r)" % wid)
                st, back = self.wait_state("palette docks back", lambda s: not window_named(s, "FPalForm")
                                           and self.widget(editor_window(s), "FPalPanel"))
                if not back:
                    self.fail("closing the floating palette did not dock it back into the editor")
        if press("btnZamknij", "closing the editor after the palette"):
            self.wait_state("network editor closes", lambda s: not window_named(s, "Form60"))
        self.close_pipe_calculator("calculator after the palette")

    def step_network_settings_panel(self):
        """RUROVIA's network editor: two round pipes are drawn; choosing "kanał A×B" in the shape
        list asks about both, Yes turns them into ducts and calculates, so the segment table shows
        duct sections "…×…"; "Balansuj średnicami" then stays down with its notice in the status
        line (screenshot network-editor-balancing). The button and the shape are put back."""
        editor, status, press = editor_window, self.editor_status, self.editor_press

        def shape(texts, answer):
            """Chooses the shape list's row among `texts`; answers the question with `answer`."""
            def combo(s):
                return self.widget(editor(s), "cbKsztalt")
            st, lst = self.click_until("shape list opens", lambda s: combo(s) and centre(combo(s)["rect"]), open_list)
            row = lst and next((r["text"] for r in lst["rows"] if r["text"] in texts), None)
            if not row:
                self.fail("the shape list (cbKsztalt) opened no row %r" % (texts,))
                if lst:
                    self.xdo("key", "Escape")
                return False
            st, got = self.pick_row(combo(st), row, lambda s: message_box(s) or (
                (combo(s) or {}).get("text") == row and not open_list(s) and "no question"))
            box = message_box(st) if got else None
            if box:
                texts_seen = " ".join(w.get("text", "") for w in box["widgets"])
                self.answer_box(box, answer, "Return" if "Yes" in answer else "Escape")
                self.wait_state("shape question closes", lambda s: not message_box(s))
                return texts_seen or True
            return bool(got)

        def duct_rows(s):
            grid = self.widget(editor(s), "GridOdc")
            cells = (grid or {}).get("cells", [])
            rows = [r for r in cells if any("×" in c for c in r)]
            return len(rows) >= 2 and rows

        canvas = self.empty_network_sheet("the settings panel")
        if not canvas:
            return
        combo = self.widget(editor(self.probe("shape before drawing")), "cbKsztalt") or {}
        if combo.get("text", "").startswith(("kanał", "duct")):
            shape(("okrągły Ø", "round Ø"), ("No", "Nie"))
        press("btnRysuj", "draw mode for the settings")
        x0, y0, w, h = canvas["rect"]
        cx, cy = x0 + w // 4, y0 + h // 2
        for x, y in ((cx, cy), (cx + 200, cy), (cx + 200, cy - 120)):
            self.click_seen(x, y, "drawing a round pipe at %r" % ((x, y),))
        self.click_seen(cx + 200, cy - 120, "ending the run for the settings", button=3)
        press("btnWskaz", "select mode for the settings")

        asked = shape(("kanał A×B", "duct A×B"), ("Yes", "Tak"))
        if not asked:
            return
        if asked is True or "2" not in asked:
            self.fail("choosing the duct shape did not ask about the 2 drawn pipes (%r)" % (asked,))
        st, rows = self.wait_state("segment table shows ducts", duct_rows, timeout=30)
        if not rows:
            grid = self.widget(editor(st), "GridOdc") or {}
            self.fail("after the shape change the segment table shows no duct sections: %r" % grid.get("cells", [])[:3])

        def balancing_on(s):
            b = self.widget(editor(s), "btnBalans") or {}
            return b.get("checked") and status(s).startswith(("Dławienie średnicami", "Diameter throttling"))
        if press("btnBalans", "balancing by diameters"):
            st, on = self.wait_state("balancing down with its notice", balancing_on, timeout=30)
            self.grab("network-editor-balancing")
            if not on:
                self.fail("Balansuj średnicami: button %r, status line %r" % (
                    (self.widget(editor(st), "btnBalans") or {}).get("checked"), status(st)))
            elif press("btnBalans", "balancing off again"):
                self.wait_state("balancing up", lambda s: not (self.widget(editor(s), "btnBalans") or {}).get("checked"),
                                timeout=30)
        shape(("okrągły Ø", "round Ø"), ("No", "Nie"))
        if press("btnZamknij", "closing the editor after the settings"):
            self.wait_state("network editor closes", lambda s: not window_named(s, "Form60"))
        self.close_pipe_calculator("calculator after the settings")

    def step_network_fluid_dialogs(self):
        """RUROVIA's network editor: choosing glycol in the fluid list (cbPlyn) shows the kind's design
        hints (screenshot network-hints), closed with Zamknij; "Warunki" opens the conditions dialog
        (screenshot network-conditions) and "Termika" the thermal dialog (screenshot network-thermal),
        each closed with Anuluj; "Prędkości" opens the permissible velocities, closed with Anuluj.
        Each screenshot's dialog shows its caption and its OK or Zamknij button."""
        st, ed = self.open_network_editor("network editor for the fluid dialogs")
        if not ed:
            return

        def shown(name, shot, captions, button):
            st, dlg = self.wait_state(name + " shows", lambda s: window_named(s, name), timeout=15)
            if not dlg:
                self.fail("the network editor opened no %s" % name)
                return False
            if shot:
                st = self.still(name + " shown")
                self.grab(shot)
                dlg = window_named(st, name) or {"widgets": [], "rect": [0, 0, 0, 0]}
            if not dlg.get("title", "").startswith(captions):
                self.fail("the %s is captioned %r" % (name, dlg.get("title")))
            b = self.widget(dlg, button)
            if not b or not inside(b["rect"], dlg["rect"]):
                self.fail("the %s shows no %s button on the screen" % (name, button))
            return True

        def close_with(name, button):
            spot = self.spot_of(self.probe("closing " + name), name, button)
            if spot:
                self.click(*spot)
            else:
                self.fail("the %s shows no %s" % (name, button))
                self.xdo("key", "Escape")
            st, gone = self.wait_state(name + " closes", lambda s: not window_named(s, name))
            if not gone:
                self.fail("%s did not close the %s" % (button, name))

        def combo(s):
            return self.widget(editor_window(s), "cbPlyn")
        st, lst = self.click_until("fluid list opens", lambda s: combo(s) and centre(combo(s)["rect"]), open_list)
        row = lst and next((r["text"] for r in lst["rows"] if r["text"].startswith(("Glikol", "Ethylene glycol"))), None)
        if not row:
            self.fail("the fluid list (cbPlyn) shows no glycol")
            if lst:
                self.xdo("key", "Escape")
        else:
            self.pick_row(combo(st), row, lambda s: window_named(s, "FormWskazowki"))
            if shown("FormWskazowki", "network-hints", ("Instalacja na roztworze glikolu", "Glycol solution system"), "btnZamknijDlg"):
                close_with("FormWskazowki", "btnZamknijDlg")
        for button, name, shot, captions in (
                ("btnWarunki", "FormWarunki", "network-conditions", ("Warunki:", "Conditions:")),
                ("btnTermika", "FormTermika", "network-thermal", ("Termika, izolacja", "Heat loss, insulation")),
                ("btnPredkosci", "FormPredkosci", None, ("Prędkości dopuszczalne", "Permissible velocities"))):
            if self.editor_press(button, "opening " + name) and shown(name, shot, captions, "btnOK"):
                close_with(name, "btnAnuluj")
        if self.editor_press("btnZamknij", "closing the editor after the fluid dialogs"):
            self.wait_state("network editor closes", lambda s: not window_named(s, "Form60"))
        self.close_pipe_calculator("calculator after the fluid dialogs")

    def quit(self):
        self.log("Plik > Zakończ")
        self.menu_command(("Plik", "Zakończ"), last=True)
        self.answer_close_questions()
        limit = self.limit(30)
        try:
            rc = self.proc.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            raise Fatal("the program did not end within %.0f s of Plik > Zakończ" % limit)
        if rc != 0:
            self.fail("the program ended with status %d after Plik > Zakończ" % rc)
        else:
            self.log("the program ended with status 0")

    def answer_close_questions(self):
        """The closing asks about the calculators' unsaved work (Yes goes on) and about a changed
        chart (No drops it); answers each until the program ends."""
        end = time.monotonic() + self.limit(60)
        answered = []
        while self.proc.poll() is None and time.monotonic() < end:
            try:
                st = self.probe("closing", timeout=5)
            except Fatal:
                break  # the program is ending: no probe answers any more
            box = message_box(st)
            if not box:
                time.sleep(0.1)
                continue
            buttons = {w.get("text", "").replace("&", ""): w for w in box["widgets"] if w["class"] == "QPushButton"}
            chart_question = "Cancel" in buttons or "Anuluj" in buttons
            pick = ("No", "Nie") if chart_question else ("Yes", "Tak")
            b = next((buttons[t] for t in pick if t in buttons), None)
            self.grab("close-question-%d" % (len(answered) + 1))
            if b:
                self.click(*centre(b["rect"]))
            else:
                self.xdo("key", "Return")
            answered.append("chart" if chart_question else "modules")
            if chart_question:
                break  # after the chart question the program ends
            try:
                self.wait_state("close question %d goes" % len(answered),
                                lambda s: not message_box(s) or message_box(s)["rect"] != box["rect"], timeout=10)
            except Fatal:
                break  # the program ended with the answer
        self.log("questions answered at closing: %r" % answered)

    def text_of(self, s, window, name):
        """The text of control `name` of `window` in state `s`; None when it is not there."""
        w = self.widget(window_named(s, window) or {"widgets": []}, name)
        return w.get("text", "") if w else None

    def press(self, window, name, where):
        """Clicks control `name` of `window`; False (and a failure) when it is not there."""
        win = window_named(self.probe(where), window)
        control = win and self.widget(win, name)
        if not control:
            self.fail("%s shows no %s" % (window, name))
            return False
        self.click(*centre(control["rect"]))
        return True

    def type_into(self, window, name, text):
        """Replaces the text of field `name` of `window` by typing."""
        if not self.press(window, name, "typing into %s" % name):
            return False
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "30", text)
        return True

    def close_with_escape(self, window, box_is_fault=False):
        """Answers a message box that is up (a failure with `box_is_fault`) or closes an open
        drop-down list, then closes `window` with Escape."""
        st = self.probe("before closing %s" % window)
        if message_box(st):
            if box_is_fault:
                self.fail("a message shows over %s: %r" % (window, [
                    w.get("text") for w in message_box(st)["widgets"] if w.get("text")]))
            self.xdo("key", "Return")
            self.wait_state("message closes", lambda s: not message_box(s), timeout=10)
        elif open_list(st):
            self.xdo("key", "Escape")
        self.xdo("key", "Escape")
        st, gone = self.wait_state("%s closes" % window, lambda s: window_named(s, window) is None)
        if not gone:
            self.fail("%s did not close on Escape" % window)
        return gone

    def step_network_fit_view(self):
        """RUROVIA's network editor: a source and two 3 m pipes are drawn with typed lengths; a
        middle-button drag pans them off the sheet; a middle double click fits the view, which
        brings the whole drawing back onto the sheet (screenshot network-editor-fit). It runs
        after the other network steps, since the fit leaves the editor's zoom changed. The editor
        and the pipe calculator are then closed."""
        blue = bytes([0x1E, 0x3A, 0x8B])

        def columns(pic, rect):
            """Leftmost and rightmost column of rect holding the pipes' blue, or None."""
            x, y, w, h = clip(rect, (0, 0, pic.width, pic.height))
            cols = []
            for yy in range(y, y + h, 2):
                row = pic.pixels[yy * pic.stride + x * 3: yy * pic.stride + (x + w) * 3]
                cols += [x + i // 3 for i in range(0, len(row), 3) if row[i:i + 3] == blue]
            return (min(cols), max(cols)) if cols else None

        canvas = self.empty_network_sheet("the fit of the view")
        if not canvas:
            return
        self.editor_press("btnRysuj", "draw mode for the fit of the view")
        x0, y0, w, h = canvas["rect"]
        cx, cy = x0 + w // 5, y0 + h // 3
        self.click_seen(cx, cy, "placing the source for the fit")
        for n in (1, 2):
            self.xdo("key", "3", "Return")
            self.still("pipe %d of 3 m typed for the fit" % n)
        self.click_seen(cx, cy, "ending the run for the fit", button=3)
        self.editor_press("btnWskaz", "select mode for the fit of the view")
        self.move(x0 + w - 20, y0 + 20)
        self.still("network drawn for the fit")
        inner = (x0 + 2, y0 + 2, w - 4, h - 4)
        drawn = columns(self.grab(), inner)
        if not drawn:
            self.fail("the two typed pipes are not on the sheet before the fit")
            return
        # Pan the drawing past the sheet's left edge with the middle button.
        shift = drawn[1] - x0 + 40
        start = (min(x0 + w - 30, drawn[1] + shift), y0 + h - 40)
        self.drag(start, (start[0] - shift, start[1]), "panning the drawing off the sheet", button=2)
        self.move(x0 + w - 20, y0 + 20)
        self.still("drawing panned away")
        if columns(self.grab(), inner):
            self.fail("the middle-button drag did not pan the drawing off the sheet")
            return
        spot = (x0 + w // 2, y0 + h // 2)
        self.move(*spot)
        self.xdo("click", "--repeat", "2", "--delay", "80", "2")
        self.move(x0 + w - 20, y0 + 20)
        fitted = None
        end = time.monotonic() + self.limit(15)
        while time.monotonic() < end:
            self.still("middle double click on the sheet")
            fitted = columns(self.grab(), inner)
            if fitted:
                break
        self.grab("network-editor-fit")
        if not fitted:
            self.fail("a middle double click on the sheet did not fit the view: the drawing stays off the sheet")
        elif fitted[1] - fitted[0] < drawn[1] - drawn[0] - 4:
            self.fail("the fitted view shows the drawing narrower (%d px) than before the pan (%d px)"
                      % (fitted[1] - fitted[0], drawn[1] - drawn[0]))
        if self.editor_press("btnZamknij", "closing the editor after the fit of the view"):
            self.wait_state("network editor closes", lambda s: not window_named(s, "Form60"))
        self.close_pipe_calculator("calculator after the fit of the view")

    def step_air_balance_and_orifice(self):
        """Narzędzia > Kalkulatory > Kalkulator bilansu powietrza opens Form7: the workshop row,
        a room 10 x 8 x 4 m and Oblicz show 960 m3/h as the minimum; Kalkulator elementów
        regulacyjnych opens Form8: 100 Pa, 1000 m3/h and a 250 mm duct give a 166 mm orifice
        bore; Escape closes each."""

        st, win = self.open_calculator("Kalkulatorbilansupowietrza1", "Form7")
        if not win:
            return
        win = window_named(self.still("air balance shown"), "Form7")
        rows = (self.widget(win, "ListBox1") or {}).get("rows", [])
        if len(rows) < 5:
            self.fail("the air balance's industrial list shows %d rows" % len(rows))
        else:
            self.click(*centre(rows[4]["rect"]))
            typed = all(self.type_into("Form7", n, t) for n, t in (("Edit4", "10"), ("Edit5", "8"), ("Edit6", "4")))
            if typed and self.press("Form7", "Button3", "air balance typed"):
                st, ok = self.wait_state("air balance results", lambda s: self.text_of(s, "Form7", "Edit7") == "960",
                                         timeout=10)
                if not ok:
                    self.fail("the workshop 10 x 8 x 4 m gives Vmin %r, not 960" % self.text_of(st, "Form7", "Edit7"))
                self.grab("air-balance-workshop")
        if not self.close_with_escape("Form7"):
            return

        st, win = self.open_calculator("Kalkulatorelementwregulacyjnych1", "Form8")
        if not win:
            return
        self.still("orifice sizing shown")
        typed = all(self.type_into("Form8", n, t) for n, t in (("Edit1", "100"), ("Edit2", "1000"), ("Edit3", "250")))
        if typed and self.press("Form8", "Button1", "orifice typed"):
            st, ok = self.wait_state("orifice bore", lambda s: self.text_of(s, "Form8", "Label11") == "166", timeout=10)
            if not ok:
                self.fail("the orifice in a 250 mm duct is %r mm, not 166" % self.text_of(st, "Form8", "Label11"))
            self.grab("orifice-bore")
        self.close_with_escape("Form8")

    def step_duct_heat(self):
        """Narzędzia > Kalkulatory > Kalkulator strat/zysków ciepła w kanale opens Form24: Oblicz with
        the start texts shows an air velocity of 5,66 m/s; Schemat obliczeniowy shows Form33; Escape
        closes each."""

        st, win = self.open_calculator("Kalkulatorstratzyskwciepawkanale1", "Form24")
        if not win:
            return
        self.still("duct heat shown")
        if self.press("Form24", "Button1", "duct heat start texts"):
            st, ok = self.wait_state("duct heat results", lambda s: self.text_of(s, "Form24", "Edit19") == "5,66",
                                     timeout=10)
            if not ok:
                self.fail("the start texts give an air velocity of %r m/s, not 5,66" % self.text_of(st, "Form24", "Edit19"))
            self.grab("duct-heat-results")
        if self.press("Form24", "Button2", "duct heat scheme"):
            st, shown = self.wait_state("scheme shows", lambda s: window_named(s, "Form33") is not None, timeout=10)
            if not shown:
                self.fail("Schemat obliczeniowy opened no Form33")
            else:
                self.grab("duct-heat-scheme")
                self.close_with_escape("Form33")
        self.close_with_escape("Form24")

    def step_internal_gains(self):
        """Narzędzia > Bilans cieplno-wilgotnościowy > Zyski ciepła od ludzi opens Form13: the
        first activity at 20 °C shows a sensible heat of 86,1 W; the button S.H.G opens Form51,
        whose OBLICZ shows a total of 865,26 W from its start texts; Escape closes each."""

        st = self.probe("before Form13")
        st, balance = self.click_until(
            "tools menu opens", lambda s: self.menu_bar_spot(s, lambda m: m.get("name") == "Narzdzia1"),
            lambda s: menu_item(s, "Bilanscieplnowilgotnociowy1"))
        if not balance:
            self.fail("the tools menu has no heat and moisture balance item (Bilanscieplnowilgotnociowy1)")
            self.xdo("key", "Escape")
            return
        st, item = self.click_until("balance submenu opens",
                                    lambda s: self.item_spot(s, "Bilanscieplnowilgotnociowy1"),
                                    lambda s: menu_item(s, "Zyskiciepaodludzi1"))
        if not item:
            self.fail("the balance menu has no gains-from-people item (Zyskiciepaodludzi1)")
            self.xdo("key", "Escape")
            self.xdo("key", "Escape")
            return
        st, win = self.click_until("Form13 shows", lambda s: self.item_spot(s, "Zyskiciepaodludzi1"),
                                   lambda s: window_named(s, "Form13"))
        if not win:
            self.fail("Zyski ciepła od ludzi opened no window Form13")
            return
        win = window_named(self.still("people gains shown"), "Form13")
        st, lst = self.click_until("activity list opens", lambda s: self.spot_of(s, "Form13", "ComboBox1"),
                                   open_list)
        if not lst or not lst.get("rows"):
            self.fail("the activity list of Form13 did not open")
        else:
            st, ok = self.pick_row(self.widget(win, "ComboBox1"), lst["rows"][0]["text"],
                                   lambda s: self.text_of(s, "Form13", "Edit5") == "86,1")
            if not ok:
                self.fail("seated rest at 20 °C gives Qs %r, not 86,1" % self.text_of(st, "Form13", "Edit5"))
            self.grab("people-gains-seated-rest")
        if not self.close_with_escape("Form13"):
            return

        st, win = self.click_until("S.H.G opens its calculator", lambda s: self.spot_of(s, "Form25", "BitBtn25"),
                                   lambda s: window_named(s, "Form51"))
        if not win:
            self.fail("S.H.G (BitBtn25) opened no hot-surface calculator (Form51)")
            return
        self.still("hot surfaces shown")
        st, ok = self.click_until("OBLICZ of Form51", lambda s: self.spot_of(s, "Form51", "Button1"),
                                  lambda s: self.text_of(s, "Form51", "Edit9") == "865,26")
        if not ok:
            self.fail("the hot plate of the start texts gives Qt %r, not 865,26" % self.text_of(st, "Form51", "Edit9"))
        self.grab("hot-surface-gains")
        self.close_with_escape("Form51")

    # The language items in the order the Language menu shows them (FI before NO), with the
    # file each one loads.
    LANGUAGES = [("Polski1", "pl"), ("Angielski1", "en"), ("DE1", "de"), ("ES1", "es"), ("FR1", "fr"),
                 ("IT1", "it"), ("NL1", "nl"), ("PT1", "pt"), ("SE1", "se"), ("FI1", "fi"), ("NO1", "no"),
                 ("DK1", "dk"), ("CZ1", "cz"), ("SK1", "sk"), ("SI1", "si"), ("HR1", "hr"), ("HU1", "hu"),
                 ("LT1", "lt"), ("LV1", "lv"), ("EE1", "ee"), ("R1", "tr")]

    def main_window_captions(self):
        """{control: line} of the main window's captions that the language files give directly,
        from the line catalogue beside the language files."""
        out = {}
        path = os.path.join(self.args.data or "", "lang", "catalogue.tsv")
        with open(path, encoding="utf-8") as f:
            next(f)
            for row in f:
                cols = row.rstrip("\n").split("\t")
                if len(cols) < 3 or not cols[0].isdigit() or cols[2] != "direct":
                    continue
                for where in cols[1].split("; "):
                    parts = where.split(".")
                    if len(parts) == 3 and parts[0] == "Form25" and parts[2] == "caption":
                        out.setdefault(parts[1], int(cols[0]))
        return out

    def step_interface_languages(self):
        """Language > each of the 21 items, ticked as a user ticks it: the main window relabels
        (its File menu reads that file's line 2), is screenshotted, and shows no empty caption
        where the file has a text and no caption wider than its control. The language ticked
        before comes back at the end."""
        captions = self.main_window_captions()

        def language_menu(m):
            return m.get("name") == "Jzyk1"

        def file_lines(code):
            with open(os.path.join(self.args.data or "", "%s.lng" % code), encoding="utf-8-sig") as f:
                return f.read().split("\n")

        start = None
        for item, code in self.LANGUAGES:
            lines = file_lines(code)
            st, entry = self.click_until("languages: the Language menu opens", lambda s: self.menu_bar_spot(s, language_menu),
                                         lambda s: menu_item(s, item))
            if not entry:
                self.fail("languages: the Language menu has no item %s" % item)
                self.xdo("key", "Escape")
                return
            if start is None:
                menu = open_menu_window(st)
                start = next((i["name"] for i in menu.get("items", []) if i.get("checked")), "Angielski1")
            want = lines[1].strip() if len(lines) > 1 else ""

            def relabelled(s):
                if open_menu_window(s):
                    return None
                menu = next((m for m in self.main_window(s).get("menus", []) if m.get("name") == "PLIK1"), None)
                return menu if menu and menu.get("text", "").replace("&", "").strip() == want else None
            st, menu = self.click_until("languages: %s relabels the main window" % code,
                                        lambda s: self.item_spot(s, item), relabelled)
            if not menu:
                self.fail("languages: after %s the File menu does not read %r" % (item, want))
                self.xdo("key", "Escape")
                continue
            st = self.still("languages: %s laid out" % code)
            self.grab("language-%s" % code, still=False)
            win = self.main_window(st)
            empty, cut = [], []
            for w in win["widgets"]:
                line = captions.get(w["name"])
                if line and len(lines) >= line and lines[line - 1].strip() and not w.get("text", "").strip():
                    empty.append(w["name"])
                if w.get("clipped"):
                    cut.append("%s %r" % (w["name"], w.get("text", "")))
            if empty:
                self.fail("languages: %s leaves captions empty on the main window: %s" % (code, ", ".join(empty)))
            if cut:
                self.fail("languages: %s cuts captions off on the main window: %s" % (code, "; ".join(cut)))
        if start and start != self.LANGUAGES[-1][0]:
            st, entry = self.click_until("languages: the Language menu opens again",
                                         lambda s: self.menu_bar_spot(s, language_menu), lambda s: menu_item(s, start))
            if entry:
                self.click_until("languages: back to the first language", lambda s: self.item_spot(s, start),
                                 lambda s: open_menu_window(s) is None)

    def step_room_acoustics(self):
        """Narzędzia > Kalkulatory > Kalkulator akustyczny opens Form22; Oblicz with the start
        values shows NR 15 and NC 0; the "?" beside alpha opens the help window Form23; Escape
        closes each; then the pressure-loss sheet's copy button opens the calculator filled from
        the sheet's fittings."""

        st, win = self.open_calculator("Kalkulatorakustyczny1", "Form22")
        if not win:
            return
        st = self.still("acoustic calculator shown")
        win = window_named(st, "Form22")
        missing = [n for n in ("GroupBox2", "GroupBox3", "GroupBox4", "GroupBox5", "GroupBox6", "Edit52", "Edit1",
                               "Edit71", "Edit64", "Edit56", "Edit74", "Edit72", "Edit73", "Button5", "Button3")
                   if not self.widget(win, n)]
        if missing:
            self.fail("the acoustic calculator does not show %s" % ", ".join(missing))
        if self.widget(self.main_window(st), "Image4"):
            self.fail("the chart picture stays visible under the acoustic calculator")
        self.grab("acoustic-calculator")
        if self.spot_of(st, "Form22", "Button5"):
            st, ok = self.click_until("acoustic results", lambda s: self.spot_of(s, "Form22", "Button5"),
                                      lambda s: self.text_of(s, "Form22", "Edit73") == "15")
            if not ok:
                self.fail("Oblicz with the start values shows NR %r, not 15" % self.text_of(st, "Form22", "Edit73"))
            elif self.text_of(st, "Form22", "Edit72") != "0":
                self.fail("Oblicz with the start values shows NC %r, not 0" % self.text_of(st, "Form22", "Edit72"))
            self.grab("acoustic-calculator-results")
        if self.spot_of(st, "Form22", "Button3"):
            st, helpwin = self.click_until("acoustic help shows", lambda s: self.spot_of(s, "Form22", "Button3"),
                                           lambda s: window_named(s, "Form23"))
            if not helpwin:
                self.fail("the alpha help button opened no help window (Form23)")
            else:
                self.grab("acoustic-help")
                self.close_with_escape("Form23", box_is_fault=True)
        if not self.close_with_escape("Form22", box_is_fault=True):
            return

        st, sheet = self.open_calculator("Kalkulatorstratcinienia1", "Form15")
        if not sheet:
            return
        st = self.still("sheet before the acoustic copy")
        rows = [r.get("text") for r in (self.widget(sheet, "ListBox2") or {}).get("rows", []) if r.get("text")]
        if not rows:
            self.note("the sheet holds no fitting for the acoustic copy")
        if not self.spot_of(st, "Form15", "SpeedButton3"):
            self.fail("the sheet shows no copy-to-acoustics button (SpeedButton3)")
        else:
            st, win = self.click_until("acoustic calculator from the sheet",
                                       lambda s: self.spot_of(s, "Form15", "SpeedButton3"),
                                       lambda s: window_named(s, "Form22"))
            if not win:
                self.fail("the sheet's copy button opened no acoustic calculator")
            else:
                st = self.still("acoustic calculator filled from the sheet")
                duct = [self.text_of(st, "Form22", "Edit%d" % n) for n in range(29, 37)]
                if any(t is None or t == "" for t in duct):
                    self.fail("the duct attenuation row after the copy is %r" % duct)
                self.grab("acoustic-calculator-from-sheet")
                self.close_with_escape("Form22", box_is_fault=True)
        self.close_with_escape("Form15", box_is_fault=True)

    def step_pool_and_water_surface(self):
        """Narzędzia > Kalkulatory > Kalkulator basenów VDI 2089 opens Form18: OBLICZ shows the
        start hall's 24,3 kg/h from the water (screenshot); ticking Grzybek lets its field take 2,
        which shows 6 kg/h from the attractions. Narzędzia > Bilans cieplno-wilgotnościowy > Zyski
        ciepła od powierzchni wody opens Form11: 100 m2, 30 °C, 60 %, 101300 Pa, 28 °C and
        0,15 m/s give a wet bulb of 23,75 °C (screenshot). Escape closes each."""

        st, win = self.open_calculator("KalkulatorbasenwVDI20892", "Form18")
        if not win:
            return
        self.still("pool window shown")
        if self.press("Form18", "Button1", "pool shown"):
            st, ok = self.wait_state("pool results", lambda s: self.text_of(s, "Form18", "Edit20") == "24,3", timeout=10)
            if not ok:
                self.fail("OBLICZ shows %r kg/h from the water, not 24,3" % self.text_of(st, "Form18", "Edit20"))
            self.grab("pool-vdi2089")

        # The wheel brings the attraction into the scroll box's view.
        def in_view(s):
            w = window_named(s, "Form18") or {"widgets": []}
            box, box9, edit9 = (self.widget(w, n) for n in ("ScrollBox1", "CheckBox4", "Edit9"))
            return box and box9 and edit9 and inside(box9["rect"], box["rect"]) and inside(edit9["rect"], box["rect"])
        st = self.probe("pool attractions")
        for _ in range(12):
            if in_view(st):
                break
            box = self.widget(window_named(st, "Form18") or {"widgets": []}, "ScrollBox1")
            if not box:
                break
            self.move(*centre(box["rect"]))
            self.xdo("click", "5")
            st = self.probe("pool scrolled")
        if not in_view(st):
            self.fail("the wheel did not bring Grzybek (CheckBox4) into the pool window's view")
        elif self.press("Form18", "CheckBox4", "Grzybek") and self.type_into("Form18", "Edit9", "2"):
            st, ok = self.wait_state("Grzybek counted", lambda s: self.text_of(s, "Form18", "Edit21") == "6", timeout=10)
            if not ok:
                self.fail("two Grzybek show %r kg/h from the attractions, not 6 (field not enabled?)" %
                          self.text_of(st, "Form18", "Edit21"))
            self.grab("pool-grzybek")
        if not self.close_with_escape("Form18", box_is_fault=True):
            return

        path = ("Narzdzia1", "Bilanscieplnowilgotnociowy1", "Zyskiciepaodpowierzchniwody1")
        st, got = self.click_until("tools menu opens",
                                   lambda s: self.menu_bar_spot(s, lambda m: m.get("name") == path[0]),
                                   lambda s: menu_item(s, path[1]))
        if got:
            st, got = self.click_until("heat balance submenu opens", lambda s: self.item_spot(s, path[1]),
                                       lambda s: menu_item(s, path[2]))
        if not got:
            self.fail("the menus do not reach %s" % " > ".join(path))
            self.close_menus()
            return
        st, win = self.click_until("Form11 shows", lambda s: self.item_spot(s, path[2]),
                                   lambda s: window_named(s, "Form11"))
        if not win:
            self.fail("%s opened no window Form11" % path[2])
            self.close_menus()
            return
        self.still("water surface window shown")
        typed = all(self.type_into("Form11", n, t) for n, t in (
            ("Edit1", "100"), ("Edit2", "30"), ("Edit3", "60"), ("Edit4", "101300"), ("Edit5", "28"),
            ("Edit6", "0,15")))
        got = self.text_of(self.probe("water surface typed"), "Form11", "Edit6")
        if typed and got != "0,15":
            # The wet bulb does not depend on the velocity: a keyboard that typed another
            # separator is noted and a whole number typed instead.
            self.note("typing 0,15 gave %r in Edit6; 1 is typed instead" % got)
            typed = self.type_into("Form11", "Edit6", "1")
        win = window_named(self.probe("water surface button"), "Form11") or {"widgets": [], "rect": [0, 0, 0, 0]}
        button = self.widget(win, "Button1")
        if typed and button and not inside(button["rect"], win["rect"]):
            self.fail("OBLICZ of Form11 at %r lies outside its window at %r" % (button["rect"], win["rect"]))
        elif typed and self.press("Form11", "Button1", "water surface typed"):
            st, ok = self.wait_state("water surface results", lambda s: self.text_of(s, "Form11", "Edit7") == "23,75",
                                     timeout=15)
            if not ok:
                self.fail("the water surface shows a wet bulb of %r, not 23,75" % self.text_of(st, "Form11", "Edit7"))
            self.grab("water-surface-gains")
        self.close_with_escape("Form11", box_is_fault=True)

    def step_launchers_and_library(self):
        """The calculators, balance and link bars show; K.B.P. opens the air-balance calculator;
        a point stored in the point library from the chart's pop-up menu comes back into a new
        chart through the library window."""
        st = self.probe("bars")
        for bar in ("GroupBox1", "GroupBox2", "GroupBox8"):
            if not self.spot_of(st, "Form25", bar):
                self.fail("the bar %s is not shown" % bar)
        self.grab("launcher-bars")
        st, win = self.click_until("K.B.P. opens its calculator", lambda s: self.spot_of(s, "Form25", "BitBtn3"),
                                   lambda s: window_named(s, "Form7"))
        if not win:
            self.fail("K.B.P. (BitBtn3) opened no air-balance calculator (Form7)")
        else:
            self.grab("air-balance-calculator")
            self.xdo("key", "Escape")
            st, gone = self.wait_state("Form7 closes", lambda s: window_named(s, "Form7") is None)
            if not gone:
                self.fail("the air-balance calculator did not close on Escape")
                return

        spot = self.place_point("LIB", [(0.45, 0.45), (0.35, 0.55), (0.55, 0.35), (0.60, 0.60)])
        if not spot:
            return

        # A right click: click_until clicks with button 1, so the pop-up is opened by hand.
        def right_menu(where, at, item):
            self.move(*at)
            self.probe("hover " + where)
            end = time.monotonic() + self.limit(20)
            while time.monotonic() < end:
                self.xdo("click", "3")
                st, shown = self.wait_state(where, lambda s: menu_item(s, item), timeout=5)
                if shown:
                    return st
                self.xdo("key", "Escape")
            self.fail("%s: the chart's pop-up menu shows no %s" % (where, item))
            return None

        st = right_menu("pop-up on the point", spot, "Zapamitajpunktwbibliotece1")
        if not st:
            return
        self.grab("chart-popup-menu")
        self.click(*centre(menu_item(st, "Zapamitajpunktwbibliotece1")["rect"]))
        st, box = self.wait_state("library message", message_box)
        if box:
            self.xdo("key", "Return")
            self.wait_state("library message closes", lambda s: not message_box(s))
        else:
            self.fail("storing the point in the library showed no message")
        self.menu_command(("Plik", "Nowy"))
        self.answer_question("new chart before the library", lambda s: self.point_names(s) == [])
        self.wait_state("chart empty", lambda s: self.point_names(s) == [])
        st = right_menu("pop-up on the empty chart", spot, "Wczytajpunktzbiblioteki2")
        if not st:
            return
        self.click(*centre(menu_item(st, "Wczytajpunktzbiblioteki2")["rect"]))
        st, lib = self.wait_state("library window", lambda s: window_named(s, "Form5"))
        if not lib:
            self.fail("Wczytaj punkt z biblioteki opened no library window (Form5)")
            return
        self.grab("point-library")
        lst = self.widget(lib, "ListBox1")
        if not lst:
            self.fail("the library window has no list ListBox1")
            self.xdo("key", "Escape")
            return
        x, y, w, h = lst["rect"]
        self.click(x + 20, y + 8)
        b = self.widget(lib, "Button1")
        if b:
            self.click(*centre(b["rect"]))
        st, inserted = self.wait_state("library point inserted", lambda s: "LIB" in (self.point_names(s) or []))
        if not inserted:
            self.fail("Wczytaj in the library window did not put LIB on the chart (list: %r)" % self.point_names(st))
        if window_named(self.probe("library closes"), "Form5"):
            self.xdo("key", "Escape")

    def duct_sheet_report(self):
        """The sheet's hydraulic report button opens the report header dialog; OK writes the
        workbook "dp_calculations-<stamp>.xlsx" and hands it to the desktop's workbook application
        (the script report_header_dialog registered), or tells where it lies when there is none."""
        if not self.spot_of(self.probe("sheet report"), "Form15", "SpeedButton2"):
            self.fail("the pressure-loss sheet shows no hydraulic report button (SpeedButton2)")
            return
        marker = os.path.join(self.tmp, "opened-workbook.txt")
        if os.path.exists(marker):
            os.remove(marker)
        st, dlg = self.click_until("sheet report header dialog", lambda s: self.spot_of(s, "Form15", "SpeedButton2"),
                                   lambda s: window_named(s, "Form38"))
        if not dlg:
            self.fail("the hydraulic report button opened no report header dialog (Form38)")
            return
        self.grab("duct-report-header-dialog")
        ok = self.widget(dlg, "BitBtn1")
        self.click(*centre(ok["rect"]))
        # The notice before the report, and without a workbook application the file's place.
        end = time.monotonic() + self.limit(40)
        while time.monotonic() < end and not os.path.exists(marker):
            st = self.probe("sheet report running")
            if message_box(st):
                self.xdo("key", "Return")
            elif not window_named(st, "Form38") and not shutil.which("xdg-mime"):
                break
            time.sleep(0.3)
        st, gone = self.wait_state("sheet report header dialog closes",
                                   lambda s: not window_named(s, "Form38") and not message_box(s))
        if not gone:
            self.fail("the report header dialog or a box stayed open after the sheet's report")
            return
        if not shutil.which("xdg-mime"):
            self.note("sheet report: xdg-utils is not installed, so the workbook's place was told instead")
            return
        if not os.path.exists(marker):
            self.fail("the sheet's workbook was not handed to the workbook application")
            return
        with open(marker) as f:
            opened = f.read().strip()
        if not re.search(r"dp_calculations-\d\d-\d\d-\d{4} \d\d-\d\d-\d\d\.xlsx$", opened) or \
                not os.path.isfile(opened):
            self.fail("the opened sheet report is not a written dp_calculations workbook: %r" % opened)
        else:
            self.log("sheet report written and opened: %s" % opened)
            os.remove(opened)

    def report_header_dialog(self):
        """CREATE RAPORT > Excel opens the report header dialog (Form38); the three fields are
        typed, OK shows the notice, and the chart's workbook is written and handed to the
        desktop's application for workbooks (here a script of the run that notes the file)."""
        mime = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"
        apps = os.path.join(self.tmp, "data", "applications")
        os.makedirs(apps, exist_ok=True)
        marker = os.path.join(self.tmp, "opened-workbook.txt")
        script = os.path.join(self.tmp, "open-workbook.sh")
        with open(script, "w") as f:
            f.write('#!/bin/sh\necho "$1" > "%s"\n' % marker)
        os.chmod(script, 0o755)
        with open(os.path.join(apps, "vygraf-e2e-workbook.desktop"), "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=Workbook viewer\nExec=%s %%f\nMimeType=%s;\n"
                    % (script, mime))
        with open(os.path.join(self.tmp, "config", "mimeapps.list"), "w") as f:
            f.write("[Default Applications]\n%s=vygraf-e2e-workbook.desktop\n" % mime)
        if not shutil.which("xdg-mime"):
            self.note("report header dialog: xdg-utils is not installed, so no workbook application is found")
            return

        def report_spot(s):
            b = self.widget(self.main_window(s), "BitBtn16")
            return centre(b["rect"]) if b else None
        if not report_spot(self.probe("report button")):
            self.fail("the CREATE RAPORT button (BitBtn16) is not visible")
            return
        st, menu = self.click_until("export choice opens", report_spot, open_menu_window)
        item = menu and next((i for i in menu.get("items", [])
                              if i["text"] in ("Export to Excel", "Eksport do programu Excel")), None)
        if not item:
            self.fail("CREATE RAPORT shows no export choice with the Excel item")
            self.xdo("key", "Escape")
            return
        self.grab("report-export-choice")

        def excel_spot(s):
            m = open_menu_window(s)
            i = m and next((i for i in m.get("items", []) if i["text"] == item["text"]), None)
            return centre(i["rect"]) if i else None
        st, dlg = self.click_until("report header dialog", excel_spot, lambda s: window_named(s, "Form38"))
        if not dlg:
            self.fail("Export to Excel opened no report header dialog (Form38)")
            self.grab("no-report-header")
            return
        fields = (("Edit1", "Hala E2E"), ("Edit2", "Inwestor"), ("Edit3", "Projektant"))
        for name, text in fields:
            edit = self.widget(dlg, name)
            if not edit:
                self.fail("report header dialog without %s" % name)
                self.xdo("key", "Escape")
                return
            self.click(*centre(edit["rect"]))
            self.xdo("key", "ctrl+a")
            self.xdo("type", "--delay", "20", text)
        st, typed = self.wait_state("report fields typed", lambda s: all(
            any(w["name"] == n and w.get("text") == t for d in s["windows"] if d["name"] == "Form38"
                for w in d["widgets"]) for n, t in fields), timeout=10)
        if not typed:
            self.fail("the report header fields do not hold the typed texts")
        self.grab("report-header-dialog")
        ok = self.widget(next(w for w in st["windows"] if w["name"] == "Form38"), "BitBtn1")
        self.click(*centre(ok["rect"]))
        st, box = self.wait_state("report notice", message_box)
        if box:
            self.grab("report-notice")
            self.xdo("key", "Return")
        else:
            self.fail("no notice before the report ran")
        opening = self.limit(40)
        end = time.monotonic() + opening
        while not os.path.exists(marker) and time.monotonic() < end:
            self.alive("waiting for the workbook to be opened")
            time.sleep(0.2)
        st, gone = self.wait_state("report header dialog closes",
                                   lambda s: not any(w["name"] == "Form38" for w in s["windows"]))
        if not gone:
            self.fail("the report header dialog stayed open after the report")
        if not os.path.exists(marker):
            self.fail("the chart workbook was not handed to the workbook application within %.0f s" % opening)
            return
        with open(marker) as f:
            opened = f.read().strip()
        if not re.search(r"VY_GRAF_RAPORT-\d\d-\d\d-\d{4} \d\d-\d\d-\d\d\.xlsx$", opened) or \
                not os.path.isfile(opened) or os.path.getsize(opened) == 0:
            self.fail("the opened report is not a written VY_GRAF_RAPORT workbook: %r" % opened)
        else:
            self.log("chart report written and opened: %s" % opened)
            os.remove(opened)

    def ahu_selection_window(self):
        """Narzędzia > Kalkulatory > the AHU calculator: the window opens, a typed supply airflow
        is taken and calculated on the key's release, a screenshot, Escape closes it."""
        st, win = self.open_calculator("Kalkulatorcentralwentylacyjnych1", "Form14")
        if not win:
            return
        edit, intake = self.widget(win, "Edit16"), self.widget(win, "Edit1")
        if not edit or not intake:
            self.fail("AHU window: Edit16 or Edit1 is not visible")
        else:
            before = intake.get("text", "")
            # Every key's release puts the caret at the end (and ends a selection): empty the
            # field from its end, then type.
            self.click(*centre(edit["rect"]))
            self.xdo("key", "End")
            self.xdo("key", "--delay", "30", *(["BackSpace"] * 12))
            self.xdo("type", "--delay", "40", "1250.5")
            st, typed = self.wait_state("AHU window: typing the airflow", lambda s: next(
                (w for d in s["windows"] if d["name"] == "Form14" for w in d["widgets"]
                 if w["name"] == "Edit16" and w.get("text") == "1250,5"), None), timeout=10)
            if not typed:
                self.fail("AHU window: Edit16 does not show 1250,5 after typing 1250.5")
            after = next((w.get("text", "") for d in st["windows"] if d["name"] == "Form14"
                          for w in d["widgets"] if w["name"] == "Edit1"), "")
            if not after or after == before:
                self.fail("AHU window: the intake airflow (%r, before %r) did not follow the typed supply airflow"
                          % (after, before))
        self.grab("ahu-selection-window")
        # "Wyniki" shows the results dialog over the window; Escape closes it.
        st = self.probe("AHU window: results button")
        win = window_named(st, "Form14")
        results = win and self.widget(win, "Button2")
        if not results:
            self.fail("AHU window: the results button (Button2) is not visible")
        else:
            st, dlg = self.click_until("AHU results dialog", lambda s: self.spot_of(s, "Form14", "Button2"),
                                       lambda s: window_named(s, "Form20"))
            if not dlg:
                self.fail("AHU window: Wyniki opened no results dialog (Form20)")
            else:
                self.grab("ahu-results-dialog")
                self.xdo("key", "Escape")
                st, gone = self.wait_state("AHU results dialog closes",
                                           lambda s: not any(w["name"] == "Form20" for w in s["windows"]))
                if not gone:
                    self.fail("AHU results dialog: Escape did not close it")
        self.xdo("key", "Escape")
        st, gone = self.wait_state("AHU window closes", lambda s: not any(w["name"] == "Form14" for w in s["windows"]))
        if not gone:
            self.fail("AHU window: Escape did not close it")

    def step_ahu_extras(self):
        """The AHU window's button bar: "K.Z.E" hands the design over and opens the energy
        calculator over it (Escape closes it, back to the AHU window); "POBIERZ " saves the
        window's picture and asks whether to open it (Cancel); Escape closes the window."""
        st, win = self.open_calculator("Kalkulatorcentralwentylacyjnych1", "Form14")
        if not win:
            return
        st, kze = self.press_for_window(win, "BitBtn5", "Form21", "AHU window", "AHU hand-over: energy calculator")
        if kze:
            self.grab("ahu-handover-energy-calculator")
            supply = self.widget(kze, "Edit1")
            if supply is not None and not supply.get("text"):
                self.fail("AHU hand-over: the energy calculator's supply airflow (Edit1) is empty")
            self.xdo("key", "Escape")
            st, back = self.wait_state("energy calculator closes, AHU window stays",
                                       lambda s: not window_named(s, "Form21") and window_named(s, "Form14"))
            if not back:
                self.fail("AHU hand-over: Escape did not bring back the AHU window")
                return
        st, box = self.click_until("AHU window picture", lambda s: self.spot_of(s, "Form14", "BitBtn14"), message_box)
        if not box:
            self.fail("AHU window picture: no question after saving the picture")
        else:
            self.grab("ahu-window-picture-question")
            cancel = box_button(box, ("Cancel", "Anuluj"))
            self.press_box_button({"widgets": [cancel]} if cancel else box)
        self.xdo("key", "Escape")
        st, gone = self.wait_state("AHU window closes", lambda s: not any(w["name"] == "Form14" for w in s["windows"]))
        if not gone:
            self.fail("AHU window: Escape did not close it after the extras")

    def ahu_plot_on_chart(self):
        """The AHU calculator's "RYSUJ NA WYKRESIE": with the designed sections the physics guard
        stops the plot (the coolers would heat the winter air) and the window stays open; with the
        two coolers switched off the plot closes the window and the chart's point list shows the
        unit's outdoor point."""
        st, win = self.open_calculator("Kalkulatorcentralwentylacyjnych1", "Form14")
        if not win:
            return

        draw = self.widget(win, "BitBtn3")
        if not draw:
            self.fail("AHU window: the draw button (BitBtn3) is not visible")
            return
        st, guard = self.click_until("AHU plot: the physics guard", lambda s: self.spot_of(s, "Form14", "BitBtn3"),
                                     message_box)
        if not guard:
            self.fail("AHU plot: the guard showed no message for coolers that heat the air")
        else:
            self.grab("ahu-physics-guard")
            self.press_box_button(guard)
            st = self.probe("AHU window after the guard")
            if not any(w["name"] == "Form14" for w in st["windows"]):
                self.fail("AHU window: closed although the guard stopped the plot")
                return
        win = window_named(st, "Form14")
        for name in ("CheckBox13", "CheckBox23"):
            cb = win and self.widget(win, name)
            if cb and cb.get("checked", True):
                self.click_seen(*centre(cb["rect"]), "AHU window: %s off" % name)
        st = self.probe("AHU window, coolers off")
        win = window_named(st, "Form14")
        draw = win and self.widget(win, "BitBtn3")
        if not draw:
            self.fail("AHU window: the draw button is gone after switching the coolers off")
            return
        self.click(*centre(draw["rect"]))
        # Warnings, and the new chart's question about unsaved changes, are answered.
        end = time.monotonic() + self.limit(30)
        while time.monotonic() < end:
            st = self.probe("AHU plot")
            b = message_box(st)
            if b:
                self.grab("ahu-plot-message")
                yes = box_button(b, ("Yes", "Tak"))
                self.press_box_button({"widgets": [yes]} if yes else b)
                continue
            if not any(w["name"] == "Form14" for w in st["windows"]):
                break
            time.sleep(0.3)
        if any(w["name"] == "Form14" for w in st["windows"]):
            self.fail("AHU window: the plot did not close the window")
            self.xdo("key", "Escape")
            return
        st, drawn = self.wait_state("AHU plot on the chart", lambda s: "OA" in (self.point_names(s) or []))
        if not drawn:
            self.fail("AHU plot: the point list shows %r, no OA" % self.point_names(st))
        self.grab("ahu-plot-on-chart")

    # -- the guided tour, its start at the first show, and the About box --------------------------
    def help_item(self, item_name):
        """Help menu (Pomoc1) > the item of that objectName, clicked as a user would."""
        st = self.probe("before %s" % item_name)
        if not self.menu_bar_spot(st, self.is_help_menu):
            self.fail("the main menu has no help menu (Pomoc1)")
            return False
        st, item = self.click_until("help menu opens", lambda s: self.menu_bar_spot(s, self.is_help_menu),
                                    lambda s: menu_item(s, item_name))
        if not item:
            self.fail("the help menu has no item %s" % item_name)
            self.xdo("key", "Escape")
            return False
        self.click(*centre(item["rect"]))
        return True

    @staticmethod
    def is_help_menu(m):
        return m.get("name") == "Pomoc1" or m.get("text", "").replace("&", "") in ("Pomoc", "Help")

    def tour_bubble(self, s):
        win = self.main_window(s)
        return self.widget(win, "DymekSamouczka")

    def skip_tour_at_start(self):
        """A first run shows the guided tour by itself: its bubble is there (screenshot), its box
        switches the start off for the next runs, and Skip ends it."""
        st, bubble = self.wait_state("the tour starts at the first show", self.tour_bubble, timeout=15)
        if not bubble:
            self.fail("the guided tour did not start at the first show of a first run")
            return
        self.grab("tour-at-start")
        # The bubble glides into place: its controls are clicked where it stands still.
        st = self.still("the tour's bubble in place")
        # "Do not show at start": the program's later starts in this run go without it.
        box = self.widget(self.main_window(st), "SamouczekNiePokazuj")
        if box:
            st = self.click_seen(box["rect"][0] + 8, box["rect"][1] + box["rect"][3] // 2, "tour: do not show")
        else:
            self.fail("tour: the do-not-show box is not visible")
        self.skip_tour()

    def skip_tour(self):
        """Skip, clicked on the bubble once it stands still (again should the click miss a bubble
        still gliding), until the tour ends."""
        def skip_spot(s):
            w = self.widget(self.main_window(s), "SamouczekPomin")
            return centre(w["rect"]) if w else None
        st = self.still("the tour's bubble before Skip")
        if not skip_spot(st):
            self.fail("tour: the skip button is not visible")
            return
        st, gone = self.click_until("tour ends", skip_spot, lambda s: self.tour_bubble(s) is None)
        if not gone:
            self.fail("tour: Skip did not end the tour")

    def guided_tour(self):
        """Help > Samouczek: the tour walks a few steps (a screenshot each, the counter counts)
        and Skip ends it; then Help > O programie shows the About box with its version."""
        if self.help_item("samouczek1"):
            st, bubble = self.wait_state("tour bubble", self.tour_bubble)
            if not bubble:
                self.fail("Help > Samouczek showed no tour bubble")
            else:
                for n in range(1, 5):
                    st, ok = self.wait_state("tour step %d" % n, lambda s: (self.widget(
                        self.main_window(s), "LicznikSamouczka") or {}).get("text") == "%d / 17" % n)
                    if not ok:
                        self.fail("tour: the counter does not read %d / 17" % n)
                        break
                    # The bubble glides into place: the screenshot waits until it stands still.
                    self.grab("tour-step-%d" % n)
                    st = self.probe("tour step %d settled" % n)
                    nxt = self.widget(self.main_window(st), "SamouczekDalej")
                    if not nxt:
                        self.fail("tour: the next button is not visible")
                        break
                    self.click_seen(*centre(nxt["rect"]), "tour step %d: next" % n)
                self.skip_tour()
        if self.help_item("Oprogramie1"):
            st, win = self.wait_state("About box", lambda s: window_named(s, "Form1"))
            if not win:
                self.fail("Help > O programie opened no About box (Form1)")
                return
            label = self.widget(win, "Label10")
            if not label or label.get("text") != "1.8.170":
                self.fail("About box: Label10 reads %r, not 1.8.170" % (label or {}).get("text"))
            self.grab("about-box")
            close = self.widget(win, "BitBtn1")
            if close:
                self.click(*centre(close["rect"]))
            else:
                self.xdo("key", "Escape")
            st, gone = self.wait_state("About box closes", lambda s: not any(w["name"] == "Form1" for w in s["windows"]))
            if not gone:
                self.fail("About box: ZAMKNIJ did not close it")

    def step_user_manual(self):
        """Help > User manual hands the English manual the build wrote into the data folder to the
        desktop's PDF application (here a script of the run that notes the file)."""
        mime = "application/pdf"
        apps = os.path.join(self.tmp, "data", "applications")
        os.makedirs(apps, exist_ok=True)
        marker = os.path.join(self.tmp, "opened-pdf.txt")
        script = os.path.join(self.tmp, "open-pdf.sh")
        with open(script, "w") as f:
            f.write('#!/bin/sh\necho "$1" > "%s"\n' % marker)
        os.chmod(script, 0o755)
        with open(os.path.join(apps, "vygraf-e2e-pdf.desktop"), "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=PDF viewer\nExec=%s %%f\nMimeType=%s;\n"
                    % (script, mime))
        # Beside whatever default another step has set.
        mimeapps = os.path.join(self.tmp, "config", "mimeapps.list")
        lines = open(mimeapps).read().splitlines() if os.path.exists(mimeapps) else []
        if "[Default Applications]" not in lines:
            lines.insert(0, "[Default Applications]")
        lines = [l for l in lines if not l.startswith(mime + "=")]
        lines.insert(lines.index("[Default Applications]") + 1, "%s=vygraf-e2e-pdf.desktop" % mime)
        with open(mimeapps, "w") as f:
            f.write("\n".join(lines) + "\n")
        if not shutil.which("xdg-mime"):
            self.note("user manual: xdg-utils is not installed, so no PDF application is found")
            return
        if not self.help_item("Usermanual1"):
            return
        end = time.monotonic() + self.limit(30)
        while not os.path.exists(marker) and time.monotonic() < end:
            self.alive("waiting for the user manual to be opened")
            time.sleep(0.2)
        if not os.path.exists(marker):
            self.fail("Help > User manual handed no PDF to the desktop's PDF application")
            return
        with open(marker) as f:
            opened = f.read().strip()
        if os.path.basename(opened) != "USER_MANUAL_EN.pdf" or not os.path.isfile(opened):
            self.fail("Help > User manual opened %r, not the built USER_MANUAL_EN.pdf" % opened)
        else:
            self.log("user manual opened: %s" % opened)

    # -- the standard comfort-zone windows, opened from the comfort-zone picker ----------------
    def comfort_zone_windows(self):
        """ComboBox1 opens the TC 9.9, ASHRAE 55 and EN 16798-1 windows: each shows its controls
        (screenshot); TC 9.9 with an envelope ticked and EN 16798-1 add their zones to the zone
        list, ASHRAE 55 closes with Zamknij; the picker shows no choice afterwards."""

        def zones(s):
            lst = self.widget(self.main_window(s), "CheckListBox1")
            return [r["text"] for r in (lst or {}).get("rows", [])]

        runs = (("ASHRAE TC 9.9...", "OknoASHRAE", "btnDodaj", ("clbObwiednie", "cbDerating", "lblInfo")),
                ("ASHRAE 55-2017/2020...", "OknoKomfort55", "btnZamknij55", ("edClo", "edMet", "edVel", "lbUwaga")),
                ("EN 16798-1:2019...", "OknoEN16798", "btnDodajEN", ("rbKat0", "rbKat1", "rbKat2", "lbOpis")))
        before = len(zones(self.probe("zones before")))
        for item, name, button, controls in runs:
            combo, lst = self.open_combo("ComboBox1")
            if not lst:
                return
            if not any(r["text"] == item for r in lst["rows"]):
                self.fail("ComboBox1 has no item %s" % item)
                self.xdo("key", "Escape")
                return
            st, win = self.pick_row(combo, item, lambda s, name=name: window_named(s, name))
            if not win:
                self.fail("%s opened no window %s" % (item, name))
                return
            for c in controls:
                if not self.widget(win, c):
                    self.fail("%s: control %s is not visible" % (name, c))
            self.grab("zone-window-" + name)
            if name == "OknoASHRAE":
                envelopes = self.widget(win, "clbObwiednie")
                rows = (envelopes or {}).get("rows", [])
                if not rows:
                    self.fail("TC 9.9 window: the envelope list is empty")
                else:
                    rx, ry, rw, rh = rows[0]["rect"]
                    self.click(rx + 10, ry + rh // 2)
                    self.xdo("key", "space")
            ctl = self.widget(win, button)
            if not ctl:
                self.fail("%s: %s is not visible" % (name, button))
                self.xdo("key", "Escape")
            else:
                self.click(*centre(ctl["rect"]))
            st, gone = self.wait_state("%s closes" % name, lambda s: window_named(s, name) is None)
            if not gone:
                self.fail("%s did not close after %s" % (name, button))
                self.xdo("key", "Escape")
            combo = self.widget(self.main_window(st), "ComboBox1")
            if combo and combo.get("text") not in (None, "", "WYBIERZ"):
                self.fail("ComboBox1 keeps %r after the window closed" % combo.get("text"))
        st, added = self.wait_state("zones added", lambda s: len(zones(s)) >= before + 2)
        if not added:
            self.fail("the comfort-zone windows added %d zones, not 2" % (len(zones(st)) - before))
        self.grab("zones-added")

    # -- the climate map (the EPW station cache and the annual frequency map) ----------------
    def climate_map(self):
        """Restarts the program with the settings naming a station whose climate year lies in
        the station cache: the chart shows the annual frequency map with its legend and the
        map panel its cell size, without any request to the repository."""
        report = self.sanitizer_report()
        if report:
            self.fail("sanitizer report before the climate-map run:\n%s" % report)
        ini = os.path.join(self.tmp, "config", "vy-graf", "settings.ini")
        try:
            with open(ini, encoding="utf-8") as f:
                lines = f.read().splitlines()
        except OSError:
            self.note("no settings file after the first run: climate map not checked")
            return
        station = "E2E_Warszawa"
        wanted = {"KLIMATMIASTO": station, "KLIMATRODZAJ": "0", "MAPAWIDOCZNA": "1", "MAPAKLIMATUPANEL": "1"}
        out = []
        for line in lines:
            key = line.split("=", 1)[0]
            name = key.replace("\\", "/").split("/")[-1]
            if name in wanted:
                out.append("%s=%s" % (key, wanted.pop(name)))
            else:
                out.append(line)
        # Values the first run did not write go beside the other values of the same key.
        known = next((i for i, line in enumerate(out) if "SETTINGS\\" in line.split("=", 1)[0]), None)
        if wanted and known is None:
            self.note("settings file has no SETTINGS key: climate map not checked")
            return
        if wanted:
            prefix = out[known].split("=", 1)[0].rsplit("\\", 1)[0]
            out[known + 1:known + 1] = ["%s\\%s=%s" % (prefix, k, v) for k, v in sorted(wanted.items())]
        with open(ini, "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")
        folder = os.path.join(self.tmp, "data", "VY GRAF", "VY GRAF", "EPW")
        os.makedirs(folder, exist_ok=True)
        rows = ["LOCATION,Warszawa,MZ,POL,E2E,123750,52.17,20.97,1.0,106.0", "DESIGN CONDITIONS,0",
                "TYPICAL/EXTREME PERIODS,0", "GROUND TEMPERATURES,0", "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0",
                "COMMENTS 1,e2e", "COMMENTS 2,e2e", "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31"]
        for h in range(8760):
            day = h / 24.0
            t = 8 - 12 * math.cos(2 * math.pi * (day - 15) / 365) + 5 * math.sin(2 * math.pi * (h % 24 - 9) / 24)
            rh = 75 - 20 * math.sin(2 * math.pi * (h % 24 - 9) / 24)
            rows.append("1999,%d,%d,%d,60,E2E,%.1f,5.0,%.0f,101325" % (1 + int(day // 31) % 12, 1 + int(day) % 28,
                                                                      1 + h % 24, t, rh) + ",0" * 25)
        with open(os.path.join(folder, station + ".epw"), "w") as f:
            f.write("\r\n".join(rows) + "\r\n")

        self.start()
        self.wait_for_window()
        self.close_news_at_start()
        end = time.monotonic() + self.limit(30)
        while True:
            self.alive("climate map")
            pic = self.grab()
            win = self.main_window(self.probe("climate map"))
            area = self.chart_area(win)
            x0, y0, w, h = area
            # The map's cells, 160/255 opaque over the white chart, keep at least 95/255 of
            # white in every channel; isolines and their smoothing rarely do.
            cells = 0
            for yy in range(y0, y0 + h, 3):
                for xx in range(x0, x0 + w, 3):
                    px = pic.pixel(xx, yy)
                    if 88 <= min(px) <= 102 and max(px) >= 245:
                        cells += 1
            if cells > 1500 or time.monotonic() > end:
                break
            time.sleep(0.5)
        self.save(pic, "climate-map")
        if cells <= 1500:
            self.fail("climate map: the cached station's frequency map is not on the chart (%d samples)" % cells)
        label = self.widget(win, "Label80")
        if label is None or "g/kg" not in label.get("text", ""):
            self.fail("climate map: the map panel's cell size reads %r" % (label or {}).get("text"))
        self.quit()

    def step_batch_test(self):
        """Starts the program again with "/testfizyki" on a copy of the installation data (the
        sources linked beside it, as the suites scan them): the chart shows while the program
        starts, then the batch run ends the program by itself with status 0, and the modal guard's
        report counts no window that waited for a person."""
        report = self.sanitizer_report()
        if report:
            self.fail("sanitizer report before the batch run:\n%s" % report)
        if not self.args.data:
            self.note("batch run: no installation data given, not run")
            return
        data = os.path.join(self.tmp, "batch-data")
        shutil.copytree(self.args.data, data)
        sources = os.path.join(os.path.dirname(self.args.data), "src")
        if os.path.isdir(sources):
            os.symlink(sources, os.path.join(self.tmp, "src"))
        self.start(["/testfizyki"], data)
        shown = True
        try:
            self.wait_for_window()
        except Fatal:
            shown = False  # a run that is over before the window is found has nothing to show
        # The run begins at the first tick after the window is ready; with short suites the
        # program may be gone before a picture of the chart is taken.
        pic, rows = None, 0
        end = time.monotonic() + self.limit(20)
        while shown and self.proc.poll() is None and time.monotonic() < end:
            try:
                pic = self.grab()
            except subprocess.CalledProcessError:
                break
            rows = pic.grid_rows(GRID_LIGHT, (0, 0) + SCREEN)
            if rows >= 10:
                break
            time.sleep(0.1)
        if pic is not None and rows >= 10:
            self.save(pic, "batch-test")
        else:
            self.note("batch run: the program ended before its chart could be photographed")
        limit = self.limit(300)
        try:
            rc = self.proc.wait(timeout=limit)
        except subprocess.TimeoutExpired:
            raise Fatal("the batch run did not end by itself within %.0f s" % limit)
        if rc != 0:
            self.fail("the batch run ended with status %d" % rc)
        else:
            self.log("the batch run ended by itself with status 0")
        try:
            with open(os.path.join(data, "testy_modalne_wynik.txt"), encoding="utf-8-sig") as f:
                guard = f.read().splitlines()
        except OSError:
            guard = []
        if guard[1:2] != ["WYNIK: 0 okien modalnych - zaden test nie probowal zapytac czlowieka"]:
            self.fail("batch run: the modal guard's report reads %r" % guard)

    # -- the whole run --------------------------------------------------------------------------
    def point_menu_dialogs(self):
        """Punkty > the process list, the direction-line list with its definition dialog, and the
        mixing point dialog, each opened from the menu by a click, photographed and closed."""

        def open_item(item_name, window_name):
            st = self.probe("before %s" % window_name)

            # The menu bar's item is the points menu's own action, which carries its caption, not its name.
            def points(m):
                return m.get("name") == "Dodajpunkt1" or m["text"].replace("&", "") in ("Punkty", "Points")
            if not self.menu_bar_spot(st, points):
                self.fail("the main menu has no points menu (Dodajpunkt1)")
                return None
            st, item = self.click_until("points menu opens", lambda s: self.menu_bar_spot(s, points),
                                        lambda s: menu_item(s, item_name))
            if not item:
                self.fail("the points menu has no item %s" % item_name)
                self.xdo("key", "Escape")
                return None
            st, win = self.click_until("%s shows" % window_name, lambda s: self.item_spot(s, item_name),
                                       lambda s: window_named(s, window_name))
            if not win:
                self.fail("%s opened no window %s" % (item_name, window_name))
            return win

        def close(win, button, name):
            b = self.widget(win, button)
            if b:
                self.click(*centre(b["rect"]))
            else:
                self.xdo("key", "Escape")
            st, gone = self.wait_state("%s closes" % name, lambda s: window_named(s, name) is None)
            if not gone:
                self.fail("%s did not close" % name)
                self.xdo("key", "Escape")

        win = open_item("Listaprzemian1", "Form32")
        if win:
            self.grab("process-list")
            close(win, "BitBtn1", "Form32")
        win = open_item("Wspkierunkowyprzemiany1", "Form3")
        if win:
            self.grab("slope-line-definition-from-menu")
            close(win, "BitBtn1", "Form3")
        # The direction-line list: the point panel's "LISTA WSP. KIER. PRZEMIAN".
        st, win = self.click_until("direction-line list shows", lambda s: self.spot_of(s, "Form25", "Button2"),
                                   lambda s: window_named(s, "Form2"))
        if not win:
            self.fail("LISTA WSP. KIER. PRZEMIAN (Button2) opened no direction-line list (Form2)")
        if win:
            self.grab("slope-line-list")
            if self.widget(win, "Button1"):
                st, dlg = self.click_until("slope-line definition shows", lambda s: self.spot_of(s, "Form2", "Button1"),
                                           lambda s: window_named(s, "Form3"))
                if not dlg:
                    self.fail("DODAJ EPSYLON opened no definition dialog (Form3)")
                else:
                    self.grab("slope-line-definition")
                    close(dlg, "BitBtn1", "Form3")
            close(win, "BitBtn1", "Form2")
        win = open_item("Dodajpunktmieszania1", "Form10")
        if win:
            self.grab("mixing-point")
            close(win, "BitBtn1", "Form10")

    def coil_calculator(self):
        """The process bar under the point list: the heating button opens the coil calculator,
        CALCULATE without a start point answers with a message, Escape closes both; the SHR
        cooling button opens it again with the SHR and coil choice shown."""

        def open_from_bar(button):
            st = self.probe("before %s" % button)
            if not self.spot_of(st, "Form25", button):
                self.fail("the process bar has no button %s" % button)
                return None
            st, win = self.click_until("%s opens the coil calculator" % button,
                                       lambda s: self.spot_of(s, "Form25", button),
                                       lambda s: window_named(s, "Form40"))
            if not win:
                self.fail("%s opened no coil calculator (Form40)" % button)
            return win

        def close():
            self.xdo("key", "Escape")
            st, gone = self.wait_state("coil calculator closes", lambda s: window_named(s, "Form40") is None)
            if not gone:
                self.fail("the coil calculator did not close on Escape")

        win = open_from_bar("SpeedButton2")
        if win:
            self.grab("coil-heating")
            if self.widget(win, "Button3"):
                st, box = self.click_until("start-point message shows", lambda s: self.spot_of(s, "Form40", "Button3"),
                                           message_box)
                if not box:
                    self.fail("CALCULATE without a start point showed no message")
                else:
                    self.grab("coil-no-start")
                    self.xdo("key", "Return")
                    self.wait_state("message closes",
                                    lambda s: not message_box(s))
            close()
        win = open_from_bar("SpeedButton4")
        if win:
            win = window_named(self.still("the SHR cooling calculator shown"), "Form40") or win
            if not self.widget(win, "GroupBox5"):
                self.fail("the SHR cooling calculator does not show its SHR / coil choice (GroupBox5)")
            self.grab("coil-cooling-shr")
            close()
    def room_simulation(self):
        """The "F.E.M." button beside the menus opens the simulation launcher, whose first
        button opens the room simulation window; START answers with its boxes, PROFIL shows
        the supply modes after its box, Escape closes the window and then the launcher."""

        def boxes_closed(where):
            for _ in range(4):
                st, box = self.wait_state(where, message_box, timeout=10)
                if not box:
                    return
                self.grab("room-simulation-box")
                self.xdo("key", "Return")
                self.wait_state("box closes", lambda s: not message_box(s))

        st = self.probe("before the simulation launcher")
        if not self.spot_of(st, "Form25", "BitBtn24"):
            self.fail("the main window shows no F.E.M. button (BitBtn24)")
            return
        st, launcher = self.click_until("F.E.M. opens the launcher", lambda s: self.spot_of(s, "Form25", "BitBtn24"),
                                        lambda s: window_named(s, "Form47"))
        if not launcher:
            self.fail("F.E.M. opened no simulation launcher (Form47)")
            return
        st, win = self.press_for_window(launcher, "BitBtn1", "Form48", "the simulation launcher",
                                        "the room simulation window shows")
        if not win and st is None:
            return
        if win:
            self.grab("room-simulation")
            missing = [n for n in ("ScrollBox1", "GroupBox1", "GroupBox10", "BitBtn6", "ProgressBar1", "Panel1",
                                                "Chart1", "Chart7")
                       if not self.widget(win, n)]
            if missing:
                self.fail("the room simulation window does not show %s" % ", ".join(missing))
            self.step_room_simulation_settings()
            self.step_room_simulation_report(boxes_closed)
            start = self.widget(win, "BitBtn6")
            if start:
                self.click(*centre(start["rect"]))
                boxes_closed("START answers")
                self.grab("room-simulation-charts")
            current = window_named(self.probe("before PROFIL"), "Form48")
            profil = self.widget(current, "RadioButton2") if current else None
            if profil:
                self.click(*centre(profil["rect"]))
                boxes_closed("PROFIL shows its box")
                st, shown = self.wait_state("PROFIL shows the supply modes",
                                            lambda s: window_named(s, "Form48") and self.widget(window_named(s, "Form48"),
                                                                                          "GroupBox8"))
                if not shown:
                    self.fail("PROFIL did not show the supply modes (GroupBox8)")
                self.grab("room-simulation-profil")
            self.xdo("key", "Escape")
            st, gone = self.wait_state("the room simulation window closes", lambda s: window_named(s, "Form48") is None)
            if not gone:
                self.fail("the room simulation window did not close on Escape")
        self.close_launcher()

    def room_pixels(self, pic, rect, colour):
        """How many pixels of rect have exactly `colour` (a fill of the room pictures)."""
        x, y, w, h = clip(rect, (0, 0, pic.width, pic.height))
        want, n = bytes(colour), 0
        for yy in range(y, y + h):
            row = pic.pixels[yy * pic.stride + x * 3: yy * pic.stride + (x + w) * 3]
            n += sum(1 for i in range(0, len(row), 3) if row[i:i + 3] == want)
        return n

    def step_room_simulation_settings(self):
        """USTAWIENIA (SpeedButton23, beside the run buttons) opens the settings window (Form56)
        with its colour panels (screenshot); a click on Panel1 opens the colour dialog
        (screenshot); Escape cancels the dialog and Cancel (BitBtn2) closes the window. VIDEO
        (SpeedButton16) with no file server set shows the box of line 296, which is answered.
        The window is left scrolled to the top, as the next steps expect."""
        try:
            self.room_simulation_settings_and_video()
        finally:
            self.room_simulation_back_to_top()

    def room_simulation_settings_and_video(self):
        self.room_simulation_run_buttons()
        st, win = self.click_until("USTAWIENIA opens the settings", lambda s: self.spot_of(s, "Form48", "SpeedButton23"),
                                   lambda s: window_named(s, "Form56"))
        if not win:
            self.fail("USTAWIENIA (SpeedButton23) opened no settings window (Form56)")
            return
        self.grab("room-simulation-settings")
        missing = [n for n in ("GroupBox1", "GroupBox7", "GroupBox8", "Panel1", "Panel44", "Label44", "BitBtn2")
                   if not self.widget(win, n)]
        if missing:
            self.fail("the settings window does not show %s" % ", ".join(missing))

        def colour_dialog(s):
            return next((w for w in s["windows"] if w["class"] == "QColorDialog" or w["name"] == "ColorDialog1"),
                        None)
        st, dlg = self.click_until("a panel opens the colour dialog", lambda s: self.spot_of(s, "Form56", "Panel1"),
                                   colour_dialog)
        if not dlg:
            self.fail("a click on Panel1 opened no colour dialog")
        else:
            self.grab("room-simulation-settings-colour")
            self.xdo("key", "Escape")
            st, gone = self.wait_state("the colour dialog closes", lambda s: colour_dialog(s) is None)
            if not gone:
                self.fail("Escape did not close the colour dialog")
                return
        st, gone = self.click_until("Cancel closes the settings", lambda s: self.spot_of(s, "Form56", "BitBtn2"),
                                    lambda s: window_named(s, "Form56") is None)
        if not gone:
            self.fail("Cancel (BitBtn2) did not close the settings window")
            self.xdo("key", "Escape")
            return
        # The probe and the fetch run off the UI thread, the window's input held meanwhile;
        # offline the probe takes its time-out, so one click and a wait.
        video = self.spot_of(self.probe("VIDEO button"), "Form48", "SpeedButton16")
        if not video:
            self.fail("the room simulation window shows no VIDEO button (SpeedButton16)")
            return
        self.click(*video)
        st, box = self.wait_state("VIDEO answers", message_box, timeout=40)
        if not box:
            self.fail("VIDEO (SpeedButton16) without a file server showed no box")
            return
        self.grab("room-simulation-video-offline")
        if box.get("title") not in (None, "VY GRAF INFO"):
            self.fail("VIDEO's box is titled %r, not VY GRAF INFO" % box.get("title"))
        self.press_box_button(box)

    def export_item(self, what, button_spot, texts, kind, shot=None):
        """Opens the export choice of the report button at `button_spot` (`what` names it) and
        gives the spot of its item with one of `texts` (screenshot `shot` of the choice), or
        None after a failure."""
        st, menu = self.click_until("%s opens the export choice" % what, button_spot, open_menu_window)
        item = menu and next((i for i in menu.get("items", []) if i["text"] in texts), None)
        if not item:
            self.fail("%s shows no %s item" % (what, kind))
            self.xdo("key", "Escape")
            return None
        if shot:
            self.grab(shot)

        def spot(s):
            m = open_menu_window(s)
            i = m and next((i for i in m.get("items", []) if i["text"] == item["text"]), None)
            return centre(i["rect"]) if i else None
        return spot

    def report_pdf(self, what, spot, pdf, boxes_closed, details_shot=None):
        """The PDF item at `spot` of a report's export choice (`what` names the button): the
        details dialog confirmed with OK (screenshot `details_shot`) and the file name typed
        into the save dialog write `pdf`. Its text, or None after a failure."""
        if os.path.exists(pdf):
            os.remove(pdf)
        st, details = self.click_until("%s PDF report details" % what, spot,
                                       lambda s: window_named(s, "DaneRaportuPdf"))
        ok = details and self.widget(details, "BitBtnOK")
        if not ok:
            self.fail("%s > PDF opened no report details dialog with OK (DaneRaportuPdf)" % what)
            self.xdo("key", "Escape")
            return None
        if details_shot:
            self.grab(details_shot)
        st, dlg = self.click_until("%s PDF save dialog" % what, lambda s: centre(ok["rect"]) if window_named(
            s, "DaneRaportuPdf") else None,
            lambda s: next((w for w in s["windows"] if w["class"] == "QFileDialog"), None))
        if not dlg:
            self.fail("the report details' OK after %s opened no PDF save dialog" % what)
            return None
        self.still("%s PDF save dialog shown" % what)
        self.move(*centre(dlg["rect"]))
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "20", pdf)
        self.xdo("key", "Return")
        end = time.monotonic() + self.limit(60)
        while time.monotonic() < end and not (os.path.exists(pdf) and os.path.getsize(pdf) > 0 and
                                              not any(w["class"] == "QFileDialog"
                                                      for w in self.probe("%s PDF written" % what)["windows"])):
            time.sleep(0.3)
        boxes_closed("%s PDF report answers" % what)
        if not os.path.exists(pdf):
            self.fail("%s > PDF wrote no file %s" % (what, pdf))
            return None
        return subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout

    def report_workbook(self, what, dlg, kind):
        """OK of the report header dialog `dlg` writes "VY_GRAF_<kind>_RAPORT-<stamp>.xlsx" and
        hands it to the workbook application the header-dialog step registered (its script
        notes the file); the boxes on the way are answered."""
        marker = os.path.join(self.tmp, "opened-workbook.txt")
        if os.path.exists(marker):
            os.remove(marker)
        self.click(*centre(self.widget(dlg, "BitBtn1")["rect"]))
        end = time.monotonic() + self.limit(40)
        while time.monotonic() < end and not os.path.exists(marker):
            if message_box(self.probe("%s report running" % what)):
                self.xdo("key", "Return")
            time.sleep(0.3)
        st, gone = self.wait_state("%s report header dialog closes" % what,
                                   lambda s: not window_named(s, "Form38") and not message_box(s))
        if not gone:
            self.fail("the report header dialog or a box stayed open after the %s report" % what)
        opened = open(marker).read().strip() if os.path.exists(marker) else ""
        if not re.search(r"VY_GRAF_%s_RAPORT-\d\d-\d\d-\d{4} \d\d-\d\d-\d\d\.xlsx$" % kind, opened) or \
                not os.path.isfile(opened) or os.path.getsize(opened) == 0:
            self.fail("the %s workbook was not handed to the workbook application: %r" % (what, opened))
        else:
            self.log("%s workbook written and opened: %s" % (what, opened))
            os.remove(opened)

    def step_room_simulation_report(self, boxes_closed):
        """The wall window of the N wall (SpeedButton17) shows its layered wall (screenshot) and
        Escape closes it. The wheel brings the run buttons into view; START answers (a CONST day
        runs when a climate year is loaded, else the box asks for one), the schematic shows the
        room in section and plan (Image1, Image2). Then RAPORT."""
        self.room_simulation_wall_window()
        st = self.room_simulation_run_buttons()
        w = window_named(st, "Form48")
        box, start = (self.widget(w, n) for n in ("ScrollBox1", "BitBtn6")) if w else (None, None)
        if not box or not start or not inside(start["rect"], box["rect"]):
            self.fail("the wheel did not bring the room simulation's run buttons into view")
            return
        self.click(*centre(start["rect"]))
        boxes_closed("START of the CONST day answers")
        pic = self.grab("room-simulation-schematic")
        st = self.probe("room simulation schematic")
        w = window_named(st, "Form48")
        for name in ("Image1", "Image2"):
            img = w and self.widget(w, name)
            if not img:
                self.fail("the room simulation's schematic shows no %s" % name)
            elif self.room_pixels(pic, img["rect"], (225, 238, 252)) < 100:
                self.fail("the room simulation's %s shows no room picture" % name)
        self.room_simulation_report(boxes_closed)
        self.room_simulation_back_to_top()

    def room_simulation_back_to_top(self):
        """The wheel back to the top of the room simulation's left column, where the rest of
        the room simulation step finds its controls."""
        for _ in range(30):
            w = window_named(self.probe("room simulation back to the top"), "Form48")
            box, top = (self.widget(w, n) for n in ("ScrollBox1", "GroupBox1")) if w else (None, None)
            if not box or not top or top["rect"][1] >= box["rect"][1]:
                break
            self.move(box["rect"][0] + 120, box["rect"][1] + box["rect"][3] // 2)
            self.xdo("click", "4")

    def room_simulation_run_buttons(self):
        """The wheel over the room simulation's left column until its run buttons are in view;
        the last probe state."""
        st = self.probe("room simulation buttons")
        for _ in range(30):
            w = window_named(st, "Form48")
            box, b = (self.widget(w, n) for n in ("ScrollBox1", "BitBtn3")) if w else (None, None)
            if not box or not b or inside(b["rect"], box["rect"]):
                break
            x, y, bw, bh = box["rect"]
            self.move(x + 120, y + bh // 2)
            self.xdo("click", "5")
            st = self.probe("room simulation scrolled")
        return st

    def room_simulation_wall_window(self):
        """SpeedButton17 of the N wall opens the wall window (Form55) with its picture of a
        layered wall beside the layers (screenshot); Escape closes it."""
        def button(s):
            w = window_named(s, "Form48")
            b = w and self.widget(w, "SpeedButton17")
            return centre(b["rect"]) if b else None
        if not button(self.probe("wall button")):
            self.fail("the room simulation window shows no wall button of the N wall (SpeedButton17)")
            return
        st, wall = self.click_until("the wall window opens", button, lambda s: window_named(s, "Form55"))
        if not wall:
            self.fail("SpeedButton17 opened no wall window (Form55)")
            return
        pic = self.grab("room-simulation-wall-window")
        img = self.widget(window_named(self.probe("wall window picture"), "Form55") or wall, "Image1")
        if not img:
            self.fail("the wall window shows no picture (Image1)")
        elif self.room_pixels(pic, img["rect"], (190, 170, 150)) < 50:
            self.fail("the wall window's picture shows no layered wall")
        self.xdo("key", "Escape")
        st, gone = self.wait_state("the wall window closes", lambda s: window_named(s, "Form55") is None)
        if not gone:
            self.fail("Escape did not close the wall window")

    def room_simulation_report(self, boxes_closed):
        """RAPORT after the CONST day: the export choice (screenshot); PDF with the details
        confirmed and a typed file name writes a PDF whose text holds the seven chart titles;
        the spreadsheet opens the report header dialog (screenshot), whose OK hands the workbook
        "VY_GRAF_FEM_RAPORT-<stamp>.xlsx" to the workbook application the header-dialog step
        registered."""
        titles = {"pl": ("WYKRES ZMIAN TEMPERATURY W POMIESZCZENIU", "WYKRES ZMIAN WILGOTNOSCI WZGLEDNEJ W POMIESZCZENIU",
                         "WYKRES ZMIAN BEZWZGLEDNEJ ZAWARTOSCI WILGOCI W POMIESZCZENIU",
                         "BILANS CIEPLA W POMIESZCZENIU Q=f(t)", "BILANS WILGOCI W POMIESZCZENIU mw=f(t)",
                         "ZYSKI/STRATY CIEPLA PRZEZ SCIANY Q=f(t)",
                         "TEMPERATURA WEWNETRZNA POWIERZCHNI SCIAN POMIESZCZENIA Tp=f(t)"),
                  "en": ("ROOM TEMPERATURE CHART", "ROOM RELATIVE HUMIDITY CHART", "ROOM MOISTURE CONTENT CHART",
                         "ROOM HEAT BALANCE Q=f(t)", "ROOM MOISTURE BALANCE mw=f(t)", "WALL HEAT GAINS/LOSSES Q=f(t)",
                         "INTERNAL WALL SURFACE TEMPERATURE Tp=f(t)")}

        def raport_spot(s):
            w = window_named(s, "Form48")
            b = w and self.widget(w, "BitBtn3")
            return centre(b["rect"]) if b else None

        def choice(texts, what, shot=None):
            return self.export_item("RAPORT of the room simulation", raport_spot, texts, what, shot)

        spot = choice(("Export to PDF file", "Eksport do pliku PDF"), "PDF", "room-simulation-report-choice")
        if spot:
            text = self.report_pdf("RAPORT", spot, os.path.join(self.tmp, "room-simulation-report.pdf"), boxes_closed)
            if text is not None:
                missing = [t for t in titles["pl"] if t not in text]
                if missing and any(t not in text for t in titles["en"]):
                    self.fail("the room simulation PDF lacks the chart titles %s" % ", ".join(missing))

        # The spreadsheet through the report header dialog.
        if not shutil.which("xdg-mime"):
            self.note("room simulation report: xdg-utils is not installed, so no workbook application is found")
            return
        # RAPORT scrolled the window to the top: the buttons come back into view.
        self.room_simulation_run_buttons()
        spot = choice(("Export to Excel", "Eksport do programu Excel"), "spreadsheet")
        if not spot:
            return
        st, dlg = self.click_until("room report header dialog", spot,
                                   lambda s: window_named(s, "Form38") or message_box(s))
        if not dlg or not window_named(st, "Form38"):
            if message_box(st):
                self.grab("room-simulation-report-no-workbook-app")
                self.xdo("key", "Return")
            self.fail("RAPORT > spreadsheet opened no report header dialog (Form38)")
            return
        self.grab("room-simulation-report-header")
        self.report_workbook("room simulation", dlg, "FEM")

    def close_launcher(self):
        """Escape closes the simulation launcher; the keyboard goes back to it first with a
        click on a free spot of it."""
        launcher = window_named(self.probe("back in the launcher"), "Form47")
        if launcher:
            x, y, w, h = launcher["rect"]
            self.click(x + 12, y + h - 12)
        self.xdo("key", "Escape")
        st, gone = self.wait_state("the launcher closes", lambda s: window_named(s, "Form47") is None)
        if not gone:
            self.fail("the simulation launcher did not close on Escape")

    def step_co2_simulation(self):
        """F.E.M. shows the launcher with its picture (screenshot); CONCENTRATION opens the CO2
        window, whose START draws the ppm curve from 400 to 759 ppm over a day (screenshot);
        PROFIL shows "ZMIENNE CZASOWE", which opens the time-variables window (screenshot);
        Escape closes that window and the CO2 window, back to the launcher, then the launcher."""
        def co2_field(s, name):
            return (self.widget(window_named(s, "Form50") or {"widgets": []}, name) or {}).get("text")

        self.probe("before the CO2 simulation")
        st, launcher = self.click_until("F.E.M. opens the launcher", lambda s: self.spot_of(s, "Form25", "BitBtn24"),
                                        lambda s: window_named(s, "Form47"))
        if not launcher:
            self.fail("F.E.M. opened no simulation launcher (Form47)")
            return
        if not self.widget(launcher, "Image1"):
            self.fail("the simulation launcher shows no picture (Image1)")
        self.grab("fem-launcher")
        st, win = self.press_for_window(launcher, "BitBtn3", "Form50", "the simulation launcher",
                                        "CONCENTRATION opens the CO2 window")
        if win:
            start = self.widget(win, "btnSymuluj")
            if start:
                self.click(*centre(start["rect"]))
                st, done = self.wait_state("the CO2 run ends at 759 ppm",
                                           lambda s: co2_field(s, "Edit11") == "759,02", timeout=120)
                if not done:
                    self.fail("the CO2 run did not end at 759,02 ppm (Edit11: %r)" % co2_field(st or {}, "Edit11"))
                self.grab("co2-run")
            else:
                self.fail("the CO2 window shows no START (btnSymuluj)")
            profil = self.widget(win, "RadioButton2")
            if profil:
                self.click(*centre(profil["rect"]))
            st, shown = self.wait_state("PROFIL shows ZMIENNE CZASOWE",
                                        lambda s: self.spot_of(s, "Form50", "SpeedButton1"))
            if shown:
                st, times = self.click_until("ZMIENNE CZASOWE opens the time variables",
                                             lambda s: self.spot_of(s, "Form50", "SpeedButton1"),
                                             lambda s: window_named(s, "Form53"))
                if times:
                    self.grab("co2-time-variables")
                    self.xdo("key", "Escape")
                    self.wait_state("the time variables close", lambda s: window_named(s, "Form53") is None)
                else:
                    self.fail("ZMIENNE CZASOWE opened no time-variables window (Form53)")
            else:
                self.fail("PROFIL did not show ZMIENNE CZASOWE (SpeedButton1)")
            self.xdo("key", "Escape")
            st, back = self.wait_state("Escape returns to the launcher",
                                       lambda s: window_named(s, "Form50") is None and window_named(s, "Form47"))
            if not back:
                self.fail("Escape in the CO2 window did not return to the launcher")
        self.close_launcher()

    def step_overpressure_simulation(self):
        """F.E.M. → OVERPRESSURE opens the overpressure window; START draws the blue pressure
        difference and the red absolute pressure and ends at dp 18,52 Pa (screenshot); the mode
        buttons swap the two pictures (screenshot); Escape returns to the launcher, then closes it."""
        def field(s, name):
            return (self.widget(window_named(s, "Form49") or {"widgets": []}, name) or {}).get("text")

        def shown(s, name):
            return self.widget(window_named(s, "Form49") or {"widgets": []}, name) is not None

        def coloured(pic, rect, test):
            x, y, w, h = clip(rect, (0, 0, pic.width, pic.height))
            return sum(1 for yy in range(y, y + h, 2) for xx in range(x, x + w, 2) if test(*pic.pixel(xx, yy)))

        self.probe("before the overpressure simulation")
        st, launcher = self.click_until("F.E.M. opens the launcher", lambda s: self.spot_of(s, "Form25", "BitBtn24"),
                                        lambda s: window_named(s, "Form47"))
        if not launcher:
            self.fail("F.E.M. opened no simulation launcher (Form47)")
            return
        st, win = self.press_for_window(launcher, "BitBtn4", "Form49", "the simulation launcher",
                                        "OVERPRESSURE opens the overpressure window")
        if win:
            missing = [n for n in ("GroupBox1", "GroupBox2", "Edit1", "Edit12", "Edit13", "Edit14", "Image1",
                                   "btnSymuluj", "BitBtn1", "Chart1", "Chart2", "ProgressBar1") if not self.widget(win, n)]
            if missing:
                self.fail("the overpressure window does not show %s" % ", ".join(missing))
            if shown(st, "Image2"):
                self.fail("the overpressure window shows both mode pictures at once")
            st, done = self.click_until("START runs the overpressure simulation",
                                        lambda s: self.spot_of(s, "Form49", "btnSymuluj"),
                                        lambda s: field(s, "Edit13") == "18,52", timeout=60)
            if not done:
                self.fail("the overpressure run did not end at dp 18,52 Pa (Edit13: %r)" % field(st or {}, "Edit13"))
            pic = self.grab("overpressure-run")
            win = window_named(st, "Form49") or {"widgets": []}
            for chart, what, test in (("Chart1", "blue", lambda r, g, b: b > 170 and r < 90 and g < 90),
                                      ("Chart2", "red", lambda r, g, b: r > 170 and g < 90 and b < 90)):
                w = self.widget(win, chart)
                if w and coloured(pic, w["rect"], test) < 40:
                    self.fail("the overpressure run drew no %s curve in %s" % (what, chart))
            st, swapped = self.click_until("underpressure shows its picture",
                                           lambda s: self.spot_of(s, "Form49", "RadioButton2"),
                                           lambda s: shown(s, "Image2") and not shown(s, "Image1"))
            if not swapped:
                self.fail("the underpressure button did not swap the pictures")
            self.grab("overpressure-underpressure-picture")
            st, back = self.click_until("overpressure shows its picture again",
                                        lambda s: self.spot_of(s, "Form49", "RadioButton1"),
                                        lambda s: shown(s, "Image1") and not shown(s, "Image2"))
            if not back:
                self.fail("the overpressure button did not bring its picture back")
            self.xdo("key", "Escape")
            st, back = self.wait_state("Escape returns to the launcher",
                                       lambda s: window_named(s, "Form49") is None and window_named(s, "Form47"))
            if not back:
                self.fail("Escape in the overpressure window did not return to the launcher")
        self.close_launcher()

    def drawing_and_gestures(self):
        """The drawing panel's rectangle and text tools used on the chart, a rubber band, a
        middle-button pan and a double middle press, each followed by a screenshot."""
        st = self.probe("before drawing")
        win = self.main_window(st)
        area = self.chart_area(win)
        covers = self.covers(win, area)

        def free(rx, ry):
            # A spot a few pixels off a panel's edge may still land on its frame: kept clear by a margin.
            m = 6
            for dx, dy in ((0, 0), (0.1, 0), (0, 0.1), (-0.1, 0), (0, -0.1), (0.15, 0.15)):
                x, y = area[0] + int((rx + dx) * area[2]), area[1] + int((ry + dy) * area[3])
                if not any(contains((c[0] - m, c[1] - m, c[2] + 2 * m, c[3] + 2 * m), x, y) for c in covers):
                    return x, y
            return None

        rect_tool = self.widget(win, "SpeedButton28")
        a, b = free(0.45, 0.45), free(0.6, 0.6)
        if not rect_tool:
            self.fail("the drawing panel has no rectangle tool (SpeedButton28)")
        elif a and b:
            self.click_seen(*centre(rect_tool["rect"]), "the rectangle tool")
            self.click(*a)
            for k in range(1, 11):
                self.move(a[0] + (b[0] - a[0]) * k // 10, a[1] + (b[1] - a[1]) * k // 10)
            self.click_seen(*b, "drawing a rectangle")
            self.grab("rectangle-drawn")
        # The panels may have moved with the refresh: their places are read again.
        st = self.probe("before the text tool")
        win = self.main_window(st)
        covers = self.covers(win, area)
        text_tool = self.widget(win, "SpeedButton25")
        c = free(0.3, 0.7)
        if text_tool and c:
            self.click_seen(*centre(text_tool["rect"]), "the text tool")
            self.click(*c)
            st, editor = self.wait_state("text editor opens", lambda s: self.widget(self.main_window(s), "EdytorTekstu"))
            if not editor:
                self.fail("the text tool opened no editor on the chart")
            else:
                self.xdo("type", "--delay", "30", "Hello")
                st, typed = self.wait_state("text typed", lambda s: (self.widget(
                    self.main_window(s), "EdytorTekstu") or {}).get("text") == "Hello", timeout=10)
                if not typed:
                    self.note("the chart's text editor shows %r after typing Hello" %
                              (self.widget(self.main_window(st), "EdytorTekstu") or {}).get("text"))
                d = free(0.7, 0.3)
                if d:
                    self.click_seen(*d, "leaving the text")
                self.grab("text-written")
        # A rubber band over the rectangle, then a pan and a fit with the middle button.
        p, q = free(0.4, 0.4), free(0.66, 0.66)
        if p and q:
            self.drag(p, q, "rubber band")
            self.grab("rubber-band")
            # A plain click in empty space clears the selection (and places no point).
            e = free(0.25, 0.85)
            if e:
                self.click_seen(*e, "clearing the selection")
        m = free(0.5, 0.5)
        if m:
            self.drag(m, (m[0] - 80, m[1] + 60), "pan", button=2)
            self.grab("panned")
            # The two presses go together: the program takes two middle presses close in time as a fit.
            seen = self.clicks_seen(self.probe("before the fit"))
            self.move(m[0], m[1])
            self.xdo("click", 2, "click", 2)
            self.wait_taken("fit", seen, m, count=2)
            self.grab("fitted")
        self.check_chart("after-gestures", GRID_LIGHT)

    # -- the news window at start, the update window and the feedback form -------------------
    def close_news_at_start(self):
        """A normal start shows the news window (Form19) modally; offline (no FTP server is set
        here) a box says so. The box is answered, the page screenshot, and Zamknij closes the
        window, so start-up goes on as it does for a user."""
        def news(s):
            return window_named(s, "Form19")

        st, win = self.wait_state("news window at start", news, timeout=30)
        if not win:
            self.fail("the news window (Form19) did not show at a normal start")
            return
        # The refresh runs on a worker; offline its box follows within the probe's time-out.
        st, b = self.wait_state("offline notice", message_box, timeout=8)
        if b:
            self.grab("news-offline-notice")
            self.press_box_button(b)
        st = self.probe("news window page")
        win = news(st)
        if not win:
            self.fail("the news window closed by itself")
            return
        page = self.widget(win, "WB")
        close = self.widget(win, "PrzyciskZamknij")
        if not page or not close:
            self.fail("news window: the page (WB) or its Zamknij button is not visible")
            self.xdo("key", "Escape")
        else:
            bar = self.widget(win, "PasekDolny")
            if bar and abs((close["rect"][0] - bar["rect"][0]) * 2 + close["rect"][2] - bar["rect"][2]) > 2:
                self.fail("news window: Zamknij is not centred on its bar")
            self.grab("news-window")
            self.click(*centre(close["rect"]))
        st, gone = self.wait_state("news window closes", lambda s: news(s) is None)
        if not gone:
            self.fail("news window: Zamknij did not close it")

    def update_and_feedback(self):
        """Help > Update > Check for an update opens the update window (Form6) at step 1 (steps 2
        and 3 disabled); its close box returns. The "Błąd" button (BitBtn18) opens the feedback
        form (Form46): SEND with the fields empty shows a notice (no connection, or the name missing)
        and sends nothing; Cancel closes it."""

        def texts(n):
            out = set()
            for code in ("pl", "en"):
                try:
                    with open(os.path.join(self.args.data or "", "%s.lng" % code), encoding="utf-8-sig") as f:
                        lines = f.read().split("\n")
                    if len(lines) >= n and lines[n - 1].strip():
                        out.add(lines[n - 1].strip())
                except OSError:
                    pass
            return out

        submenu = texts(61) | {"Aktualizacja", "Update"}
        if self.help_item_by_text(submenu):
            st, item = self.wait_state("update submenu opens", lambda s: next(
                (i for w in s["windows"] if w["class"] == "QMenu" for i in w.get("items", [])
                 if i.get("name") == "Sprawdaktualizacj1"), None))
            if not item:
                self.fail("the update submenu has no Sprawdaktualizacj1 item")
                self.xdo("key", "Escape")
                self.xdo("key", "Escape")
            else:
                st, win = self.click_until("update window", lambda s: self.item_spot(s, "Sprawdaktualizacj1"),
                                           lambda s: window_named(s, "Form6"))
                if not win:
                    self.fail("Check for an update opened no update window (Form6)")
                else:
                    # With unsaved changes on the chart a box says so first: it is answered.
                    st, b = self.wait_state("unsaved-chart notice", message_box, timeout=5)
                    if b:
                        self.grab("update-unsaved-notice")
                        st = self.press_box_button(b)
                        win = window_named(st, "Form6") or win
                    for name in ("GroupBox15", "Button1", "Label61", "GroupBox17", "Button2", "GroupBox18", "Button5"):
                        if not self.widget(win, name):
                            self.fail("update window: %s is not visible" % name)
                    self.grab("update-window")
                    self.click(*centre(self.widget(win, "GroupBox15")["rect"]) if self.widget(win, "GroupBox15")
                               else centre(win["rect"]))
                    self.xdo("key", "Escape")
                    st, gone = self.wait_state("update window closes", lambda s: window_named(s, "Form6") is None)
                    if not gone:
                        self.fail("update window: Esc did not close it")

        if not self.spot_of(self.probe("feedback button"), "Form25", "BitBtn18"):
            self.fail("the feedback button (BitBtn18) is not visible")
            return
        st, win = self.click_until("feedback form", lambda s: self.spot_of(s, "Form25", "BitBtn18"),
                                   lambda s: window_named(s, "Form46"))
        if not win:
            self.fail("the feedback button opened no feedback form (Form46)")
            return
        for name in ("Edit1", "Edit2", "Edit3", "Edit4", "Memo1", "SpeedButton1", "Button1", "BitBtn1"):
            if not self.widget(win, name):
                self.fail("feedback form: %s is not visible" % name)
        self.grab("feedback-form")
        if self.widget(win, "Button1"):
            st, b = self.click_until("feedback notice", lambda s: self.spot_of(s, "Form46", "Button1"), message_box)
            if not b:
                self.fail("feedback form: SEND with empty fields showed no notice")
            else:
                self.grab("feedback-notice")
                self.press_box_button(b)
        st = self.probe("feedback form cancel")
        win = window_named(st, "Form46")
        cancel = win and self.widget(win, "BitBtn1")
        if cancel:
            self.click(*centre(cancel["rect"]))
        else:
            self.xdo("key", "Escape")
        st, gone = self.wait_state("feedback form closes", lambda s: window_named(s, "Form46") is None)
        if not gone:
            self.fail("feedback form: Cancel did not close it")

    def help_item_by_text(self, captions):
        """Help menu > the item whose caption is one of `captions` (a submenu), clicked."""
        st = self.probe("before help item")
        if not self.menu_bar_spot(st, self.is_help_menu):
            self.fail("the main menu has no help menu (Pomoc1)")
            return False
        st, item = self.click_until("help menu opens", lambda s: self.menu_bar_spot(s, self.is_help_menu),
                                    lambda s: next((i for w in s["windows"] if w["class"] == "QMenu"
                                                    for i in w.get("items", [])
                                                    if i.get("text", "").replace("&", "") in captions), None))
        if not item:
            self.fail("the help menu has no item %r" % sorted(captions))
            self.xdo("key", "Escape")
            return False
        self.click(*centre(item["rect"]))
        return True

    def step(self, routine):
        """Runs one step of the run, with its name and time in the log."""
        start = time.monotonic()
        self.log("step %s" % routine.__name__)
        routine()
        self.log("step %s done in %.1f s" % (routine.__name__, time.monotonic() - start))

    def steps(self):
        self.start()
        self.wait_for_window()
        # The news window is modal over the main window: it goes first, as for a user.
        self.step_chart_behind_first_box()
        self.close_news_at_start()
        self.first_screenshot()
        self.probe("first answer", timeout=60)
        self.skip_tour_at_start()

        self.menu_command(("Plik", "Nowy"))
        self.check_chart("new-mollier-si-light", GRID_LIGHT)
        self.hover_grid("mollier-si-light-empty")
        # Upper left of the Mollier chart: warm, dry air (left of the saturation line).
        self.place_point("P1", [(0.30, 0.25), (0.40, 0.20), (0.25, 0.40), (0.50, 0.15)])
        self.hover_grid("mollier-si-light-point")
        self.point_menu_dialogs()
        self.drawing_and_gestures()
        self.step_chart_photo()

        self.choose("ComboBox2", "CARRIER")
        self.choose("ComboBox3", "IP")
        self.menu_command(("Widok", "Dark mode"))
        pic = self.check_chart("carrier-ip-dark", GRID_DARK)
        area = self.chart_area(self.main_window(self.probe("dark")))
        if pic.mean_brightness(area) > 110:
            self.fail("dark theme: the chart is still light (mean brightness %.0f)" % pic.mean_brightness(area))
        self.hover_grid("carrier-ip-dark-point")
        # Lower right of the Carrier chart: warm, dry air (below the saturation line).
        self.place_point("P2", [(0.65, 0.75), (0.55, 0.80), (0.75, 0.70), (0.45, 0.85)])
        self.hover_grid("carrier-ip-dark-points")

        self.menu_command(("Plik", "Nowy"))
        self.answer_question("new chart", lambda s: self.point_names(s) == [])
        st, empty = self.wait_state("new chart empties the point list", lambda s: self.point_names(s) == [])
        if not empty:
            self.fail("Plik > Nowy left points in the point list: %r" % self.point_names(st))
        self.check_chart("new-carrier-ip-dark", GRID_DARK)
        self.hover_grid("carrier-ip-dark-empty")

        self.open_every_menu()
        self.drag_panel()
        self.report_header_dialog()
        self.step_user_manual()
        for w, h in ((1280, 800), (1000, 700), (1900, 1040)):
            self.resize(w, h, GRID_DARK)

        self.menu_command(("Widok", "Light mode"))
        self.choose("ComboBox2", "MOLLIER")
        self.choose("ComboBox3", "SI")
        self.check_chart("back-mollier-si-light", GRID_LIGHT)
        self.step(self.step_pipe_calculator_tour)
        self.step(self.step_energy_calculator_tour)
        self.step(self.step_room_simulation_tour)
        self.step(self.step_ahu_selection_tour)
        for routine in (self.pressure_loss_sheet, self.ahu_selection_window, self.ahu_plot_on_chart,
                        self.step_block_diagram,
                        self.step_side_panels_and_view,
                        self.fitting_catalogue, self.fitting_in_sheet, self.network_editor,
                        self.comfort_zone_windows, self.guided_tour, self.energy_calculator,
                        self.energy_calculator_scheme, self.step_energy_package,
                        self.step_energy_results, self.step_energy_chart_in_use,
                        self.step_energy_curves_and_charts, self.step_energy_stored_inputs,
                        self.step_energy_project_file,
                        self.coil_calculator, self.chart_settings,
                        self.room_simulation, self.step_co2_simulation, self.update_and_feedback):
            self.step(routine)
        self.step(self.step_energy_export)
        self.step(self.step_ahu_extras)
        self.step(self.step_overpressure_simulation)
        self.step(self.step_pipe_calculator_table)
        self.step(self.step_network_element_dialogs)
        self.step(self.step_network_report_and_chart)
        self.step(self.step_network_selection)
        self.step(self.step_network_settings_panel)
        self.step(self.step_network_palette)
        self.step(self.step_network_fluid_dialogs)
        self.step(self.step_network_fit_view)
        self.step(self.step_assistant)
        self.step(self.step_assistant_console)
        self.step(self.step_assistant_media)
        self.step(self.step_assistant_voice)
        self.step(self.step_assistant_chart_setup)
        self.step(self.step_exhaust_request)
        self.step(self.step_training_report)
        self.step(self.step_golden_set)
        self.step(self.step_physics_test)
        self.step(self.step_understanding_test)
        self.step(self.step_data_sheet_pdf)
        self.step(self.step_pool_and_water_surface)
        self.step(self.step_small_screen)
        self.step(self.step_panels_small_screen)
        self.step(self.step_launchers_and_library)
        self.step(self.step_air_balance_and_orifice)
        self.step(self.step_duct_heat)
        self.step(self.step_internal_gains)
        self.step(self.step_room_acoustics)
        self.step(self.step_interface_languages)
        self.quit()
        self.climate_map()
        self.step_mascot_greeting()
        self.step_batch_test()

    def step_assistant(self):
        """The assistant's sun on the chart (screenshot); hovering it opens the chat window
        (screenshot); a line typed in its edit box with Enter is echoed in the chat and puts a
        point on the chart; the option "Rozumienie doboru bez modelu" says what it switched."""
        def main_widget(s, name):
            return self.widget(self.main_window(s), name)

        st, mascot = self.wait_state("the assistant's mascot shows", lambda s: main_widget(s, "AsystentMaskotka"))
        if not mascot:
            self.fail("assistant: the mascot AsystentMaskotka is not on the main window")
            return
        self.grab("assistant-mascot")
        # A first run opens the window pinned: close it, then hover the sun.
        if main_widget(st, "AsystentPanel"):
            st, gone = self.click_until("assistant: close the chat window",
                                        lambda s: main_widget(s, "AsystentZamknij") and
                                        centre(main_widget(s, "AsystentZamknij")["rect"]),
                                        lambda s: main_widget(s, "AsystentPanel") is None)
            if not gone:
                self.fail("assistant: X did not close the chat window")
                return
        self.move(*centre(mascot["rect"]))
        st, panel = self.wait_state("assistant: hovering the sun opens the chat", lambda s: main_widget(s, "AsystentPanel"))
        if not panel:
            self.fail("assistant: hovering the mascot did not open the chat window")
            return
        self.grab("assistant-chat")
        edit = main_widget(st, "AsystentEdit")
        if not edit:
            self.fail("assistant: the chat window has no edit box AsystentEdit")
            return
        points_before = len(self.point_names(st) or [])
        self.click_seen(*centre(edit["rect"]), "assistant: click into the edit box", state=st)
        self.xdo("type", "--delay", "20", "wstaw punkt t=20 rh=50")
        self.xdo("key", "Return")
        st, echoed = self.wait_state("assistant: the line is echoed",
                                     lambda s: "> wstaw punkt t=20 rh=50" in main_widget(s, "AsystentCzat").get("text", "")
                                     if main_widget(s, "AsystentCzat") else False)
        if not echoed:
            self.fail("assistant: the typed line is not echoed in the chat log")
        st, added = self.wait_state("assistant: the point is on the chart",
                                    lambda s: len(self.point_names(s) or []) > points_before)
        if not added:
            self.fail("assistant: 'wstaw punkt t=20 rh=50' put no point on the chart")
        self.grab("assistant-point")

        def options(m):
            return m.get("name") == "Opcje1" or m["text"].replace("&", "") in ("Opcje", "Opcje...", "Options", "Options...")
        # Ticked at the start: switched off, then back on.
        for round_, words in ((1, ("WYLACZONE", "DISABLED")), (2, ("WLACZONE", "ENABLED"))):
            st, item = self.click_until("assistant: options menu opens", lambda s: self.menu_bar_spot(s, options),
                                        lambda s: menu_item(s, "AsystentLokalne1"))
            if not item:
                self.fail("assistant: the options menu has no item AsystentLokalne1")
                self.xdo("key", "Escape")
                return
            st, closed = self.click_until("assistant: local understanding switched",
                                          lambda s: self.item_spot(s, "AsystentLokalne1"),
                                          lambda s: open_menu_window(s) is None)
            st, told = self.wait_state("assistant: the switch is told in the chat",
                                       lambda s: any(t in main_widget(s, "AsystentCzat").get("text", "")[-200:]
                                                     for t in words)
                                       if main_widget(s, "AsystentCzat") else False)
            if not told:
                self.fail("assistant: switching local understanding (round %d) printed no text" % round_)
        self.grab("assistant-option")
        self.note("assistant: closing on leave waits for the assistant's timer")

    def step_golden_set(self):
        """Options > "Test asystenta (golden-set)..." asks before it sends anything (screenshot
        of the question); Cancel closes the question, and no request goes out: no progress
        window shows and the item is enabled again."""
        # The click writes the built-in corpus beside the program when it is missing: the
        # run leaves the data folder as it found it.
        corpus = os.path.join(self.args.data, "testy_asystenta.txt") if self.args.data else None
        had_corpus = bool(corpus) and os.path.exists(corpus)
        try:
            self.golden_set_question()
        finally:
            if corpus and not had_corpus and os.path.exists(corpus):
                os.remove(corpus)

    def golden_set_question(self):
        def options(m):
            return m.get("name") == "Opcje1" or m["text"].replace("&", "") in ("Opcje", "Opcje...", "Options", "Options...")
        st, item = self.click_until("golden set: options menu opens", lambda s: self.menu_bar_spot(s, options),
                                    lambda s: menu_item(s, "AsystentTest1"))
        if not item:
            self.fail("golden set: the options menu has no item AsystentTest1")
            self.xdo("key", "Escape")
            return
        if item.get("text", "").replace("&", "") not in ("Test asystenta (golden-set)...", "Assistant test (golden-set)..."):
            self.fail("golden set: the item reads %r" % item.get("text"))
        st, box = self.click_until("golden set: the question shows", lambda s: self.item_spot(s, "AsystentTest1"),
                                   lambda s: message_box(s))
        if not box:
            self.fail("golden set: clicking the item showed no question")
            return
        texts = " ".join(w.get("text", "") for w in box["widgets"])
        if "17" not in texts:
            self.fail("golden set: the question does not count the 17 built-in tests: %r" % texts[:200])
        self.grab("golden-set-question")
        cancel = box_button(box, ("Cancel", "Anuluj"))
        if not cancel:
            self.fail("golden set: the question has no Cancel button")
            self.xdo("key", "Escape")
        else:
            self.click(*centre(cancel["rect"]))
        st, gone = self.wait_state("golden set: the question closes", lambda s: message_box(s) is None)
        if not gone:
            self.fail("golden set: Cancel did not close the question")
            self.xdo("key", "Escape")
            return
        if window_named(st, "PostepZestawu"):
            self.fail("golden set: a progress window showed after Cancel")

    def step_physics_test(self):
        """Options > "Test fizyki (scenariusze doboru)..." runs the physics scenarios and shows
        their result in the box "VY GRAF - test fizyki" (screenshot), whose text begins with the
        result's title; OK closes it."""
        # The click writes the built-in corpus and the result beside the program: the run
        # leaves the data folder as it found it.
        made = []
        for name in ("testy_fizyka.txt", "testy_fizyka_wynik.txt"):
            path = os.path.join(self.args.data, name) if self.args.data else None
            if path and not os.path.exists(path):
                made.append(path)
        try:
            self.physics_test_box()
        finally:
            for path in made:
                if os.path.isfile(path):
                    os.remove(path)

    def physics_test_box(self):
        def options(m):
            return m.get("name") == "Opcje1" or m["text"].replace("&", "") in ("Opcje", "Opcje...", "Options", "Options...")
        st, item = self.click_until("physics test: options menu opens", lambda s: self.menu_bar_spot(s, options),
                                    lambda s: menu_item(s, "AsystentTestFiz1"))
        if not item:
            self.fail("physics test: the options menu has no item AsystentTestFiz1")
            self.xdo("key", "Escape")
            return
        if item.get("text", "").replace("&", "") not in ("Test fizyki (scenariusze doboru)...",
                                                         "Physics test (sizing scenarios)..."):
            self.fail("physics test: the item reads %r" % item.get("text"))

        def result_box(s):
            box = message_box(s)
            return box if box and box.get("title") == "VY GRAF - test fizyki" else None
        # Thirty trial sizings run before the box shows.
        st, box = self.click_until("physics test: the result shows", lambda s: self.item_spot(s, "AsystentTestFiz1"),
                                   result_box, timeout=120, grace=120)
        if not box:
            other = message_box(st)
            self.fail("physics test: no box \"VY GRAF - test fizyki\" showed%s" %
                      (" (a box titled %r did)" % other.get("title") if other else ""))
            if other:
                self.press_box_button(other)
            return
        self.grab("physics-test-result")
        texts = [w.get("text", "") for w in box["widgets"] if w["class"] == "QLabel"]
        if not any(t.startswith("=== TEST FIZYKI") for t in texts):
            self.fail("physics test: the box's text does not begin with the result's title: %r" %
                      [t[:80] for t in texts])
        st = self.close_result_box("physics test", box)
        if st and window_named(st, "PostepZestawu"):
            self.fail("physics test: its progress window stayed open after the result")
    def step_understanding_test(self):
        """Options > "Test rozumienia bez modelu..." runs the corpus through the local parser
        and shows the result in the box "VY GRAF - test rozumienia" (screenshot): its text
        holds the summary "WYNIK:"; OK closes it."""
        # The click writes the built-in corpus and the result beside the program when they
        # are missing: the run leaves the data folder as it found it.
        files = [os.path.join(self.args.data, n) for n in ("testy_jezyka.txt", "testy_jezyka_wynik.txt")] \
            if self.args.data else []
        had = {f: os.path.exists(f) for f in files}
        try:
            self.understanding_test_box()
        finally:
            for f in files:
                if not had[f] and os.path.exists(f):
                    os.remove(f)

    def understanding_test_box(self):
        def options(m):
            return m.get("name") == "Opcje1" or m["text"].replace("&", "") in ("Opcje", "Opcje...", "Options", "Options...")
        st, item = self.click_until("understanding test: options menu opens", lambda s: self.menu_bar_spot(s, options),
                                    lambda s: menu_item(s, "AsystentTestJez1"))
        if not item:
            self.fail("understanding test: the options menu has no item AsystentTestJez1")
            self.xdo("key", "Escape")
            return
        if item.get("text", "").replace("&", "") not in ("Test rozumienia bez modelu...",
                                                        "Understanding test without a model..."):
            self.fail("understanding test: the item reads %r" % item.get("text"))
        st, box = self.click_until("understanding test: the result shows", lambda s: self.item_spot(s, "AsystentTestJez1"),
                                   lambda s: message_box(s), timeout=60, grace=60)
        if not box:
            self.fail("understanding test: clicking the item showed no result box")
            return
        if box.get("title") not in (None, "VY GRAF - test rozumienia"):
            self.fail("understanding test: the box is titled %r" % box.get("title"))
        texts = " ".join(w.get("text", "") for w in box["widgets"])
        if "WYNIK:" not in texts:
            self.fail("understanding test: the box holds no summary: %r" % texts[:200])
        self.grab("understanding-test-result")
        self.close_result_box("understanding test", box)

    def close_result_box(self, where, box):
        """Clicks OK of a self-test's result box, which stays on the screen however long the
        result (the text scrolls inside the box); the state once the box has closed, or None."""
        ok = box_button(box, ("OK", "&OK"))
        if ok and ok["rect"][1] + ok["rect"][3] <= SCREEN[1]:
            self.click(*centre(ok["rect"]))
        else:
            self.fail("%s: the result box's OK button is %s" % (where, "below the screen" if ok else "missing"))
            self.xdo("key", "Return")  # OK is the box's default button
        st, gone = self.wait_state("%s: OK closes the box" % where, lambda s: message_box(s) is None)
        if not gone:
            self.fail("%s: OK did not close the result box" % where)
            self.xdo("key", "Escape")
            return None
        return st

    def step_assistant_console(self):
        """The assistant's console words typed in its chat window: "pomoc" lists what it
        understands (screenshot), "menu xyz" says no such item or button exists."""
        def main_widget(s, name):
            return self.widget(self.main_window(s), name)

        def chat(s):
            return main_widget(s, "AsystentCzat").get("text", "") if main_widget(s, "AsystentCzat") else ""

        st = self.probe("assistant console: the main window")
        if not main_widget(st, "AsystentPanel"):
            mascot = main_widget(st, "AsystentMaskotka")
            if not mascot:
                self.fail("assistant console: the mascot AsystentMaskotka is not on the main window")
                return
            self.move(*centre(mascot["rect"]))
            st, panel = self.wait_state("assistant console: hovering the sun opens the chat",
                                        lambda s: main_widget(s, "AsystentPanel"))
            if not panel:
                self.fail("assistant console: hovering the mascot did not open the chat window")
                return
        edit = main_widget(st, "AsystentEdit")
        if not edit:
            self.fail("assistant console: the chat window has no edit box AsystentEdit")
            return
        # Either interface language: the help's last item and the not-found reply.
        for line, expected in (("pomoc", ("show_llm",)), ("menu xyz", ("przycisku: xyz", "button: xyz"))):
            self.click_seen(*centre(edit["rect"]), "assistant console: click into the edit box", state=st)
            self.xdo("type", "--delay", "20", line)
            self.xdo("key", "Return")
            st, told = self.wait_state("assistant console: '%s' is answered" % line,
                                       lambda s, e=expected: any(t in chat(s) for t in e))
            if not told:
                self.fail("assistant console: '%s' printed none of %s" % (line, expected))
                return
            self.grab("assistant-console-" + line.split()[0])

    def step_assistant_media(self):
        """The chat window's picture button opens the picture dialog (screenshot) and Esc closes
        it; the microphone opens the recording panel (screenshot) and its Cancel closes it, or,
        with no speech key in this account, says in the chat that one is needed."""
        def main_widget(s, name):
            return self.widget(self.main_window(s), name)

        st, _ = self.wait_state("assistant media: the main window", lambda s: self.main_window(s))
        if not main_widget(st, "AsystentPanel"):
            mascot = main_widget(st, "AsystentMaskotka")
            if not mascot:
                self.fail("assistant media: the mascot AsystentMaskotka is not on the main window")
                return
            self.move(*centre(mascot["rect"]))
            st, panel = self.wait_state("assistant media: hovering the sun opens the chat",
                                        lambda s: main_widget(s, "AsystentPanel"))
            if not panel:
                self.fail("assistant media: hovering the mascot did not open the chat window")
                return
        st, dialog = self.click_until("assistant media: the picture button opens the dialog",
                                      lambda s: main_widget(s, "AsystentObraz") and
                                      centre(main_widget(s, "AsystentObraz")["rect"]),
                                      lambda s: next((w for w in s["windows"] if w["class"] == "QFileDialog"), None))
        if not dialog:
            self.fail("assistant media: the picture button opened no file dialog")
            return
        self.still("assistant media: picture dialog shown")
        self.grab("assistant-picture-dialog")
        self.move(*centre(dialog["rect"]))
        self.xdo("key", "Escape")
        st, closed = self.wait_state("assistant media: Esc closes the picture dialog",
                                     lambda s: not any(w["class"] == "QFileDialog" for w in s["windows"]))
        if not closed:
            self.fail("assistant media: Esc did not close the picture dialog")
            return

        def chat_says(s, words):
            chat = main_widget(s, "AsystentCzat")
            return chat and any(w in chat.get("text", "")[-400:] for w in words)
        no_key = ("wymaga klucza Groq lub OpenAI", "needs a Groq or OpenAI key")
        st, answer = self.click_until("assistant media: the microphone answers",
                                      lambda s: main_widget(s, "AsystentMik") and
                                      centre(main_widget(s, "AsystentMik")["rect"]),
                                      lambda s: main_widget(s, "PanelNagrywania") or chat_says(s, no_key))
        if not answer:
            self.fail("assistant media: the microphone showed no recording panel and no message")
            return
        panel = main_widget(st, "PanelNagrywania")
        if not panel:
            self.note("assistant media: no speech key in this account - the microphone says so")
            self.grab("assistant-microphone-no-key")
            return
        self.grab("assistant-recording-panel")
        st, gone = self.click_until("assistant media: Cancel closes the recording panel",
                                    lambda s: main_widget(s, "AsystentGlosAnuluj") and
                                    centre(main_widget(s, "AsystentGlosAnuluj")["rect"]),
                                    lambda s: main_widget(s, "PanelNagrywania") is None)
        if not gone:
            self.fail("assistant media: Cancel did not close the recording panel")

    def step_assistant_voice(self):
        """Options > "Asystent mowi glosem" / "Assistant speaks aloud", as a user reaches it:
        the item ticks, the chat window's speech toggle (PrzyciskMowy) goes down with it and
        the setting ASYSTENTGLOS is stored "1"; a second click unticks both and stores "0"
        (screenshot of the open menu). Its neighbours carry their captions."""
        def main_widget(s, name):
            return self.widget(self.main_window(s), name)

        def options(m):
            return m.get("name") == "Opcje1" or m["text"].replace("&", "") in ("Opcje", "Opcje...", "Options", "Options...")

        def stored():
            ini = os.path.join(self.tmp, "config", "vy-graf", "settings.ini")
            try:
                with open(ini, encoding="utf-8") as f:
                    for line in f.read().splitlines():
                        key, _, value = line.partition("=")
                        if key.replace("\\", "/").endswith("SETTINGS/ASYSTENTGLOS"):
                            return value
            except OSError:
                return None
            return None

        st, _ = self.wait_state("assistant voice: the main window", lambda s: self.main_window(s))
        if not main_widget(st, "PrzyciskMowy"):
            mascot = main_widget(st, "AsystentMaskotka")
            if mascot:
                self.move(*centre(mascot["rect"]))
                st, _ = self.wait_state("assistant voice: hovering the sun opens the chat",
                                        lambda s: main_widget(s, "PrzyciskMowy"))
        captions = {"AsystentGlos1": ("Asystent mowi glosem", "Assistant speaks aloud"),
                    "AsystentWake1": ('Nasluch: "ok vy"', 'Listening: "ok vy"'),
                    "AsystentGlosAI1": ("Glos AI (naturalny)", "AI voice (natural)")}
        for round_ in (1, 2):
            st, item = self.click_until("assistant voice: options menu opens (%d)" % round_,
                                        lambda s: self.menu_bar_spot(s, options),
                                        lambda s: menu_item(s, "AsystentGlos1"))
            if not item:
                self.fail("assistant voice: the options menu has no item AsystentGlos1")
                self.xdo("key", "Escape")
                return
            if round_ == 1:
                for name, texts in captions.items():
                    shown = menu_item(st, name)
                    if not shown:
                        self.fail("assistant voice: the options menu has no item %s" % name)
                    elif shown.get("text", "").replace("&", "") not in texts:
                        self.fail("assistant voice: %s reads %r" % (name, shown.get("text")))
                self.grab("assistant-voice-menu")
            was = bool(item.get("checked"))
            st, closed = self.click_until("assistant voice: the item is clicked (%d)" % round_,
                                          lambda s: self.item_spot(s, "AsystentGlos1"),
                                          lambda s: open_menu_window(s) is None)
            if not closed:
                self.fail("assistant voice: clicking the item left the menu open")
                self.xdo("key", "Escape")
                return
            now = not was
            # The chat window may have rolled up when the pointer left it: its toggle is then
            # not on screen, and only the item and the setting are checked.
            st, follows = self.wait_state("assistant voice: the speech toggle follows",
                                          lambda s: main_widget(s, "PrzyciskMowy") is None or
                                          bool(main_widget(s, "PrzyciskMowy").get("checked")) == now)
            if main_widget(st, "PrzyciskMowy") is None:
                self.note("assistant voice: the chat window is rolled up - its speech toggle not checked")
            elif not follows:
                self.fail("assistant voice: the speech toggle did not follow the item (round %d)" % round_)
            st, saved = self.wait_state("assistant voice: the setting is stored",
                                        lambda s: stored() == ("1" if now else "0"))
            if not saved:
                self.fail("assistant voice: ASYSTENTGLOS is %r after round %d" % (stored(), round_))
            st, item = self.click_until("assistant voice: the tick shows (%d)" % round_,
                                        lambda s: self.menu_bar_spot(s, options),
                                        lambda s: menu_item(s, "AsystentGlos1"))
            if item and bool(item.get("checked")) != now:
                self.fail("assistant voice: the item's tick is %r after round %d" % (item.get("checked"), round_))
            self.xdo("key", "Escape")
            self.wait_state("assistant voice: the menu closes", lambda s: open_menu_window(s) is None)

    def step_assistant_chart_setup(self):
        """Chart set-up typed in the assistant's chat window: "ukryj katomierz" unticks the
        main window's protractor box, "katomierz" ticks it (screenshot); the box ends as it was."""
        def main_widget(s, name):
            return self.widget(self.main_window(s), name)

        st = self.probe("assistant chart set-up: the main window")
        if not main_widget(st, "AsystentPanel"):
            mascot = main_widget(st, "AsystentMaskotka")
            if not mascot:
                self.fail("assistant chart set-up: the mascot AsystentMaskotka is not on the main window")
                return
            self.move(*centre(mascot["rect"]))
            st, panel = self.wait_state("assistant chart set-up: hovering the sun opens the chat",
                                        lambda s: main_widget(s, "AsystentPanel"))
            if not panel:
                self.fail("assistant chart set-up: hovering the mascot did not open the chat window")
                return
        edit = main_widget(st, "AsystentEdit")
        if not edit:
            self.fail("assistant chart set-up: the chat window has no edit box AsystentEdit")
            return
        # Both words are typed and the box is left as it was found, so that the later steps see
        # the chart's overlays as before (the protractor moves the floating panels).
        box = main_widget(st, "CheckBox10")
        words = (("ukryj katomierz", False), ("katomierz", True))
        if box is not None and not box.get("checked"):
            words = tuple(reversed(words))
        for line, ticked in words:
            self.click_seen(*centre(edit["rect"]), "assistant chart set-up: click into the edit box", state=st)
            self.xdo("type", "--delay", "20", line)
            self.xdo("key", "Return")
            st, done = self.wait_state("assistant chart set-up: '%s' sets the protractor box" % line,
                                       lambda s, t=ticked: main_widget(s, "CheckBox10") is not None and
                                       bool(main_widget(s, "CheckBox10").get("checked")) == t)
            if not done:
                self.fail("assistant chart set-up: '%s' left the protractor box CheckBox10 %s"
                          % (line, "unticked" if ticked else "ticked"))
                return
        self.grab("assistant-chart-setup-protractor")

    def step_mascot_greeting(self):
        """A later start with the chat window closed: the sun greets in its speech bubble about
        3 s after the window is up (screenshot), and a click on the bubble hides it and opens
        the chat window (screenshot)."""
        def main_widget(s, name):
            return self.widget(self.main_window(s), name)

        self.start()
        self.wait_for_window()
        self.close_news_at_start()
        shown = time.monotonic()
        st = self.probe("mascot greeting: the main window")
        win = self.main_window(st)
        if win:
            # The pointer rests on the chart, away from the sun, so hovering opens nothing.
            x0, y0, w, h = self.chart_area(win)
            self.move(x0 + w // 3, y0 + h // 2)
        st, bubble = self.wait_state("mascot greeting: the bubble shows", lambda s: main_widget(s, "AsystentDymek"),
                                     timeout=30)
        if not bubble:
            self.fail("mascot greeting: no speech bubble AsystentDymek after the start")
            self.quit()
            return
        self.log("mascot greeting: the bubble showed %.1f s after the news closed" % (time.monotonic() - shown))
        if main_widget(st, "AsystentPanel"):
            self.fail("mascot greeting: the chat window was open with the greeting bubble")
        self.grab("mascot-greeting")
        st, opened = self.click_until("mascot greeting: a click on the bubble opens the chat",
                                      lambda s: main_widget(s, "AsystentDymek") and
                                      centre(main_widget(s, "AsystentDymek")["rect"]),
                                      lambda s: main_widget(s, "AsystentPanel") and not main_widget(s, "AsystentDymek"))
        if not opened:
            self.fail("mascot greeting: clicking the bubble did not hide it and open the chat window")
        else:
            self.grab("mascot-greeting-chat")
        self.quit()
    # -- the AHU block diagram over the chart, and the exhaust side asked for without data --------
    OA_BLOCK = (128, 160, 192)  # fill of the intake block

    @staticmethod
    def colour_runs(pic, colour, rect, run, covered):
        """Centres of horizontal runs of `run` pixels of `colour` in rect, one per row at most,
        that no widget in `covered` lies over."""
        x, y, w, h = clip(rect, (0, 0, pic.width, pic.height))
        pattern = re.compile(b"(?:" + re.escape(bytes(colour)) + b"){%d}" % run)
        spots = []
        for yy in range(y, y + h):
            line = pic.pixels[yy * pic.stride + x * 3: yy * pic.stride + (x + w) * 3]
            for m in pattern.finditer(line):
                if m.start() % 3:
                    continue
                spot = (x + m.start() // 3 + run // 2, yy)
                if not any(contains(r, *spot) for r in covered):
                    spots.append(spot)
                    break
        return spots

    def step_block_diagram(self):
        """After the AHU plot the block diagram stands over the chart: its intake block is found in
        a screenshot by its fill where no panel or label covers it; the pointer resting on it shows
        the block's hint."""
        st = self.probe("block diagram after the AHU plot")
        win = self.main_window(st)
        area = self.chart_area(win)
        covered = self.covers(win, area)
        spots, end = [], time.monotonic() + self.limit(10)
        while not spots and time.monotonic() < end:
            pic = self.grab()
            spots = self.colour_runs(pic, self.OA_BLOCK, area, 12, covered)
            if not spots:
                time.sleep(0.3)
        self.save(pic, "ahu-block-diagram")
        if not spots:
            self.fail("block diagram: no uncovered intake block (fill #80A0C0) over the chart after the AHU plot")
            return
        # Hints show in the active window only: the main window takes the focus back from the
        # windows the AHU plot closed.
        self.xdo("windowfocus", "--sync", self.window)
        self.wait_state("block diagram: the main window is active",
                        lambda s: self.main_window(s).get("active"), timeout=5)
        tip = None
        for spot in (spots[len(spots) // 2], spots[0], spots[-1]):
            self.move(spot[0] - 2, spot[1])
            self.move(*spot)
            st, tip = self.wait_state("block diagram: the block's hint",
                                      lambda s: any(w["class"] in ("QTipLabel", "TMyHintWindow")
                                                    for w in s["windows"]), timeout=5)
            if tip:
                break
        if not tip:
            self.fail("block diagram: resting on the intake block shows no hint")
        self.grab("ahu-block-hint")
        self.move(area[0] + 5, area[1] + 5)

    def step_data_sheet_pdf(self):
        """CREATE RAPORT > PDF on the chart the AHU plot left: the data sheet's input dialog
        (screenshot), OK, a file name in the save dialog; the PDF is written and its text holds
        "SYSTEM DESCRIPTION"."""
        sheet = os.path.join(self.tmp, "e2e-data-sheet.pdf")
        if os.path.exists(sheet):
            os.remove(sheet)

        def report_spot(s):
            b = self.widget(self.main_window(s), "BitBtn16")
            return centre(b["rect"]) if b else None
        if not report_spot(self.probe("data sheet: report button")):
            self.fail("data sheet: the CREATE RAPORT button (BitBtn16) is not visible")
            return
        st, menu = self.click_until("data sheet: export choice opens", report_spot, open_menu_window)
        item = menu and next((i for i in menu.get("items", [])
                              if i["text"] in ("Export to PDF file", "Eksport do pliku PDF")), None)
        if not item:
            self.fail("data sheet: CREATE RAPORT shows no PDF item")
            self.xdo("key", "Escape")
            return

        def pdf_spot(s):
            m = open_menu_window(s)
            i = m and next((i for i in m.get("items", []) if i["text"] == item["text"]), None)
            return centre(i["rect"]) if i else None
        st, dlg = self.click_until("data sheet: input dialog", pdf_spot, lambda s: window_named(s, "KartaDoborowa"))
        if not dlg:
            self.fail("data sheet: Export to PDF file opened no input dialog (KartaDoborowa)")
            self.grab("no-data-sheet-dialog")
            return
        st = self.still("data sheet: input dialog shown")
        dlg = window_named(st, "KartaDoborowa") or dlg
        missing = [n for n in ("EditProjekt", "EditNazwaSystemu", "EditSprezNawiewu", "ButtonOK", "ButtonAnuluj")
                   if not self.widget(dlg, n)]
        if missing:
            self.fail("data sheet: the input dialog shows no %s" % ", ".join(missing))
        self.grab("data-sheet-dialog")
        name = self.widget(dlg, "EditNazwaSystemu")
        if name:
            self.click(*centre(name["rect"]))
            self.xdo("key", "ctrl+a")
            self.xdo("type", "--delay", "20", "AHU E2E")
        ok = self.widget(dlg, "ButtonOK")
        if not ok:
            self.xdo("key", "Escape")
            return
        self.click(*centre(ok["rect"]))
        st, save = self.wait_state("data sheet: save dialog",
                                   lambda s: next((w for w in s["windows"] if w["class"] == "QFileDialog"), None))
        if not save:
            self.fail("data sheet: OK in the input dialog opened no save dialog")
            return
        self.still("data sheet: save dialog shown")
        self.move(*centre(save["rect"]))
        self.xdo("key", "ctrl+a")
        self.xdo("type", "--delay", "20", sheet)
        self.xdo("key", "Return")
        end = time.monotonic() + self.limit(60)
        while not os.path.exists(sheet) and time.monotonic() < end:
            self.alive("waiting for the data sheet")
            time.sleep(0.2)
        if not os.path.exists(sheet):
            self.fail("data sheet: no PDF written to %s" % sheet)
            return
        text = subprocess.run(["pdftotext", sheet, "-"], capture_output=True, text=True).stdout
        if "SYSTEM DESCRIPTION" not in text and "OPIS SYSTEMU" not in text:
            self.fail("data sheet: the PDF's text holds no SYSTEM DESCRIPTION")
        self.wait_state("data sheet: the save dialog closes",
                        lambda s: not any(w["class"] == "QFileDialog" for w in s["windows"]))
        self.grab("data-sheet-written")

    def step_exhaust_request(self):
        """'rysuj wywiew' typed to the assistant before any analysis with heat recovery: the reply
        says which analysis to run first."""
        def main_widget(s, name):
            return self.widget(self.main_window(s), name)

        st = self.probe("assistant: before the exhaust request")
        if not main_widget(st, "AsystentEdit"):
            mascot = main_widget(st, "AsystentMaskotka")
            if not mascot:
                self.fail("assistant: no mascot to open the chat for the exhaust request")
                return
            self.move(*centre(mascot["rect"]))
            st, _ = self.wait_state("assistant: the chat opens", lambda s: main_widget(s, "AsystentEdit"))
        edit = main_widget(st, "AsystentEdit")
        if not edit:
            self.fail("assistant: the chat window did not open for the exhaust request")
            return
        self.click_seen(*centre(edit["rect"]), "assistant: click into the edit box", state=st)
        self.xdo("type", "--delay", "20", "rysuj wywiew")
        self.xdo("key", "Return")
        st, told = self.wait_state("assistant: the exhaust request is answered",
                                   lambda s: any(t in main_widget(s, "AsystentCzat").get("text", "")
                                                 for t in ("odzysk=80",))
                                   if main_widget(s, "AsystentCzat") else False)
        if not told:
            self.fail("assistant: 'rysuj wywiew' without an analysis did not say which analysis to run first")
        self.grab("assistant-exhaust-request")

    def step_training_report(self):
        """'zglos' typed to the assistant opens the training report dialog FormZgloszenie with its
        boxes and buttons (screenshot); Anuluj closes it and nothing is sent."""
        def main_widget(s, name):
            return self.widget(self.main_window(s), name)

        st = self.probe("assistant: before the report words")
        if not main_widget(st, "AsystentEdit"):
            mascot = main_widget(st, "AsystentMaskotka")
            if not mascot:
                self.fail("training report: no mascot to open the chat")
                return
            self.move(*centre(mascot["rect"]))
            st, _ = self.wait_state("assistant: the chat opens", lambda s: main_widget(s, "AsystentEdit"))
        edit = main_widget(st, "AsystentEdit")
        if not edit:
            self.fail("training report: the chat window did not open")
            return
        self.click_seen(*centre(edit["rect"]), "assistant: click into the edit box", state=st)
        self.xdo("type", "--delay", "20", "zglos")
        self.xdo("key", "Return")
        st, win = self.wait_state("training report: the dialog opens", lambda s: window_named(s, "FormZgloszenie"))
        if not win:
            self.fail("training report: 'zglos' opened no FormZgloszenie")
            return
        for name in ("MemoDialog", "MemoRezultat", "EditEmail", "BtnWyslij", "BtnAnuluj"):
            if not self.widget(win, name):
                self.fail("training report: %s is not visible" % name)
        self.grab("training-report")
        st, gone = self.click_until("training report: Anuluj closes it",
                                    lambda s: self.spot_of(s, "FormZgloszenie", "BtnAnuluj"),
                                    lambda s: window_named(s, "FormZgloszenie") is None)
        if not gone:
            self.fail("training report: Anuluj did not close the dialog")
            self.xdo("key", "Escape")
            return
        chat = main_widget(st, "AsystentCzat")
        if chat and any(t in chat.get("text", "")[-300:] for t in ("Wyslano zgloszenie", "The report was sent")):
            self.fail("training report: Cancel sent the report")

    # -- the chart behind the first box; every window on a 1280x720 screen in the dark theme ------
    def step_chart_behind_first_box(self):
        """The first start-up box (the news window, modal) shows over a chart already painted:
        the main window's chart area around the box holds chart grid pixels."""
        st, box = self.wait_state("first start-up box", lambda s: window_named(s, "Form19"), timeout=30)
        if not box:
            return  # close_news_at_start reports the missing window
        area = self.chart_area(self.main_window(st))
        b = box["rect"]
        right = b[0] + b[2]
        bottom = b[1] + b[3]
        around = [(area[0], area[1], b[0] - area[0], area[3]),
                  (right, area[1], area[0] + area[2] - right, area[3]),
                  (area[0], area[1], area[2], b[1] - area[1]),
                  (area[0], bottom, area[2], area[1] + area[3] - bottom)]
        end = time.monotonic() + self.limit(10)
        while True:
            pic = self.grab()
            rows = sum(pic.grid_rows(GRID_LIGHT, clip(r, area), run=20) for r in around if r[2] > 20 and r[3] > 0)
            if rows >= 10 or time.monotonic() > end:
                break
            time.sleep(0.25)
        self.save(pic, "chart-behind-first-box")
        if rows < 10:
            self.fail("the first start-up box shows over an unpainted chart: no grid lines (#C0C0C0) around it")

    SMALL = (0, 0, 1280, 720)
    # The windows the menus open, by the objectNames of the menu path: every calculator, the
    # heat balance items, the chart settings and the About box.
    SMALL_WINDOWS = (
        ("Narzdzia1", "Kalkulatory1", "Kalkulatorstratcinienia1"),
        ("Narzdzia1", "Kalkulatory1", "Kalkulatorbilansupowietrza1"),
        ("Narzdzia1", "Kalkulatory1", "Kalkulatorelementwregulacyjnych1"),
        ("Narzdzia1", "Kalkulatory1", "Kalkulatorcentralwentylacyjnych1"),
        ("Narzdzia1", "Kalkulatory1", "KalkulatorbasenwVDI20892"),
        ("Narzdzia1", "Kalkulatory1", "Kalkulatorakustyczny1"),
        ("Narzdzia1", "Kalkulatory1", "Kalkulatorzuyciaenergii1"),
        ("Narzdzia1", "Kalkulatory1", "Kalkulatorstratzyskwciepawkanale1"),
        ("Narzdzia1", "Kalkulatory1", "RUROVIA1"),
        ("Narzdzia1", "Bilanscieplnowilgotnociowy1", "Zyskiciepaodpowierzchniwody1"),
        ("Narzdzia1", "Bilanscieplnowilgotnociowy1", "Zyskiciepaodludzi1"),
        ("Opcje1", "Ustawienia1"),
        ("Pomoc1", "Oprogramie1"),
    )

    def set_work_area(self, rect):
        """The desktop's work area, as a panel or window manager sets it (None: the whole screen)."""
        if rect:
            cmd = ["xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA", "%d, %d, %d, %d" % rect]
        else:
            cmd = ["xprop", "-root", "-remove", "_NET_WORKAREA"]
        subprocess.run(cmd, capture_output=True, timeout=self.limit(20))

    def step_small_screen(self):
        """A 1280x720 work area in the dark theme: the main window sized to it, then every window
        of SMALL_WINDOWS opened from its menu lies inside the area with its last control visible,
        one screenshot each, closed with Escape."""
        if not shutil.which("xprop"):
            self.note("no xprop: the 1280x720 check is skipped")
            return
        self.set_work_area(self.SMALL)
        try:
            self.xdo("windowmove", "--sync", self.window, 0, 0)
            w, h = self.SMALL[2], self.SMALL[3]
            self.xdo("windowsize", "--sync", self.window, w, h)
            st, fits = self.wait_state("main window at 1280x720", lambda s: self.chart_fits(s, w, h), timeout=20)
            if not fits:
                self.fail("the main window did not take 1280x720: %r" % self.main_window(st)["rect"])
            self.menu_command(("Widok", "Dark mode"))
            self.check_chart("small-main-dark", GRID_DARK)
            self.check_small_window(self.main_window(self.probe("main window at 1280x720")), "the main window")
            for path in self.SMALL_WINDOWS:
                self.small_window(path)
            # Back to the light theme for the steps after; a click that did not take is made again.
            for _ in range(2):
                self.menu_command(("Widok", "Light mode"))
                st, light = self.wait_state("light theme back", lambda s: self.grab().grid_rows(
                    GRID_LIGHT, self.chart_area(self.main_window(s))) >= 10, timeout=10)
                if light:
                    break
                self.note("Widok > Light mode did not take; once more")
            self.check_chart("small-back-light", GRID_LIGHT)
        finally:
            self.set_work_area(None)
        self.xdo("windowsize", "--sync", self.window, 1900, 1040)

    # -- the floating panels on a 1280x720 screen; back in place after a shrink ------------------
    LAYOUT_PANELS = ("GroupBox3", "Panel4", "Panel5", "GroupBox7", "GroupBox1", "GroupBox2", "GroupBox4",
                     "GroupBox8", "Panel1", "Panel2")

    def panel_places(self, st):
        win = self.main_window(st)
        return {n: tuple(w["rect"]) for n in self.LAYOUT_PANELS for w in [self.widget(win, n)] if w}

    def settled_places(self, where):
        """The panels' places once two answers in a row agree (the resize timer's redraw done)."""
        last = {}

        def same(s):
            nonlocal last
            now = self.panel_places(s)
            agreed, last = now == last, now
            return agreed
        st, _ = self.wait_state(where, same, timeout=10)
        return st, last

    def step_panels_small_screen(self):
        """At 1280x720 the drawing toolbox lies apart from the point panel and the map panel, every
        panel inside the chart area above the option strip (screenshot);
        after the window is shrunk to 1000x600 and enlarged again each panel is where it was."""
        self.xdo("windowmove", "--sync", self.window, 0, 0)
        self.xdo("windowsize", "--sync", self.window, 1280, 720)
        st, fits = self.wait_state("panels: main window at 1280x720", lambda s: self.chart_fits(s, 1280, 720))
        if not fits:
            self.fail("panels: the main window did not take 1280x720")
            return
        # The shown protractor makes the panels after the toolbox give way to it, and its own place
        # follows the chart's scale, so it is hidden while the panels' places are compared.
        def protractor_spot(s):
            w = self.widget(self.main_window(s), "CheckBox10")
            return (w["rect"][0] + 8, w["rect"][1] + w["rect"][3] // 2) if w else None

        def protractor_ticked(s):
            return bool((self.widget(self.main_window(s), "CheckBox10") or {}).get("checked"))
        protractor = protractor_ticked(st)
        if protractor:
            st, off = self.click_until("panels: protractor off", protractor_spot, lambda s: not protractor_ticked(s))
            if not off:
                self.note("panels: the protractor box could not be unticked; places are compared with it shown")
                protractor = False
        st, before = self.settled_places("panels at 1280x720")
        self.grab("panels-1280x720")
        win = self.main_window(st)
        client = win.get("client") or win["rect"]
        strip = self.widget(win, "PasekOpcji")
        area = (client[0], client[1], client[2], (strip["rect"][1] - client[1]) if strip else client[3])
        if "Panel5" not in before:
            self.note("panels: the drawing toolbox is not shown; its checks are skipped")
        for name, r in before.items():
            if not inside(r, area):
                self.fail("panels: %s at %r is not inside the chart area %r at 1280x720" % (name, r, area))
        # (The section palette is left out: with the process table of the AHU steps on the chart a
        # 1280x720 window has no room for it beside the toolbox; the headless layout test checks it
        # on a chart without a table.)
        for other in ("GroupBox3", "Panel4"):
            a, b = before.get("Panel5"), before.get(other)
            if a and b and clip(a, b)[2] > 0 and clip(a, b)[3] > 0:
                self.fail("panels: the drawing toolbox %r lies over %s %r at 1280x720" % (a, other, b))
        self.xdo("windowsize", "--sync", self.window, 1000, 600)
        self.wait_state("panels: main window at 1000x600", lambda s: self.chart_fits(s, 1000, 600))
        self.settled_places("panels at 1000x600")
        self.xdo("windowsize", "--sync", self.window, 1280, 720)
        self.wait_state("panels: main window at 1280x720 again", lambda s: self.chart_fits(s, 1280, 720))
        st, after = self.settled_places("panels at 1280x720 again")
        for name, r in before.items():
            if after.get(name) != r:
                self.fail("panels: %s was at %r before the shrink and is at %r after it" % (name, r, after.get(name)))
        if protractor:
            self.click_until("panels: protractor on again", protractor_spot, protractor_ticked)
        self.xdo("windowsize", "--sync", self.window, 1900, 1040)

    @staticmethod
    def other_windows(state):
        return {(w["name"], w["class"]) for w in state["windows"] if w["class"] != "QMenu"
                and "ComboBox" not in w["class"] and w["class"] not in ("QTipLabel", "TMyHintWindow")}

    def small_window(self, path):
        """Opens the window of a menu path, checks it at 1280x720, screenshots it and closes it."""
        st = self.probe("before " + path[-1])
        before = self.other_windows(st)
        if not self.menu_bar_spot(st, lambda m: m.get("name") == path[0]):
            self.fail("the main menu has no %s" % path[0])
            return
        st, got = self.click_until("%s opens" % path[0], lambda s: self.menu_bar_spot(s, lambda m: m.get("name") == path[0]),
                                   lambda s: menu_item(s, path[1]))
        for prev, nxt in zip(path[1:-1], path[2:]):
            if not got:
                break
            st, got = self.click_until("%s opens" % prev, lambda s, p=prev: self.item_spot(s, p),
                                       lambda s, n=nxt: menu_item(s, n))
        item = menu_item(st, path[-1])
        if not got or not item or not item.get("enabled", True):
            if got and item:
                self.note("%s: not enabled (not part of the program yet); skipped" % " > ".join(path))
            else:
                self.fail("%s: the menus do not reach it" % " > ".join(path))
            self.close_menus()
            return

        def opened(s):
            new = self.other_windows(s) - before
            return next((w for w in s["windows"] if (w["name"], w["class"]) in new), None)
        st, win = self.click_until("%s shows its window" % path[-1], lambda s: self.item_spot(s, path[-1]), opened)
        if not win:
            self.fail("%s opened no window" % " > ".join(path))
            self.close_menus()
            return
        st = self.still("%s shown" % path[-1])
        for name, cls in self.other_windows(st) - before:
            w = next((x for x in st["windows"] if x["name"] == name and x["class"] == cls), None)
            if w:
                self.check_small_window(w, "%s (%s, from %s)" % (name or cls, w.get("title", ""), path[-1]))
        self.grab("small-dark-%s" % (win["name"] or path[-1]))
        for _ in range(4):
            self.xdo("key", "Escape")
            st, closed = self.wait_state("%s closes" % path[-1], lambda s: not (self.other_windows(s) - before),
                                         timeout=5)
            if closed:
                return
        self.fail("%s: the window it opened did not close on Escape" % " > ".join(path))

    def close_menus(self):
        """Escape while a menu is open, as a user leaves the menus."""
        def menus(s):
            return sum(1 for w in s["windows"] if w["class"] == "QMenu")
        for _ in range(4):
            n = menus(self.probe("open menus"))
            if not n:
                return
            self.xdo("key", "Escape")
            self.wait_state("a menu closes", lambda s, n=n: menus(s) < n, timeout=5)

    def check_small_window(self, win, what):
        """The window lies inside the 1280x720 work area, and its last control (the lowest, then
        rightmost button, field or box) lies inside the window; a control in a scroll area
        counts through its scroll area, which must lie inside."""
        r = win["rect"]
        if not inside(r, self.SMALL):
            self.fail("%s at %r is not inside the 1280x720 work area" % (what, r))
        def scrolled(w):
            return w.get("scrolled", False)
        kinds = ("Button", "QLineEdit", "QComboBox", "QCheckBox", "QRadioButton", "QSpinBox")
        controls = [w for w in win["widgets"] if any(k in w["class"] for k in kinds)
                    and w["rect"][2] > 0 and w["rect"][3] > 0 and w["name"] != "qt_scrollarea_viewport"]
        areas = [w for w in win["widgets"] if (w["class"] == "QScrollArea" or w["name"] == "PrzewijanieOkna")
                 and not scrolled(w)]
        own = [w for w in controls if not scrolled(w)]
        if own:
            last = max(own, key=lambda w: (w["rect"][1] + w["rect"][3], w["rect"][0] + w["rect"][2]))
            if not inside(last["rect"], r):
                self.fail("%s: its last control %s at %r is outside the window at %r" % (
                    what, last["name"] or last["class"], last["rect"], r))
        for a in areas:
            if not inside(a["rect"], r):
                self.fail("%s: its scroll area %s at %r reaches outside the window at %r" % (
                    what, a["name"] or a["class"], a["rect"], r))

    def step_chart_photo(self):
        """An own photo inserted from the toolbox's photo button through its file dialog, dragged,
        right-clicked (its menu), deleted and brought back by undo; then a right click on the
        point P1 shows the chart's context menu. Screenshots show the photo at its place and both
        menus."""
        def right_click_until(where, spot, test):
            st, got = None, None
            for _ in range(TRIES):
                self.click(spot[0], spot[1], 3)
                st, got = self.wait_state(where, test, timeout=5)
                if got:
                    break
            return st, got

        photo = os.path.join(self.tmp, "photo.png")
        subprocess.run(["convert", "-size", "400x200", "gradient:#2060c0-#f0c020", photo], check=True,
                       timeout=self.limit(30))
        st = self.probe("before the photo")
        win = self.main_window(st)
        if not self.widget(win, "SpeedButton36"):
            self.fail("the toolbox has no own-photo button (SpeedButton36)")
            return
        st, dlg = self.click_until("photo file dialog", lambda s: self.spot_of(s, "Form25", "SpeedButton36"),
                                   lambda s: next((w for w in s["windows"] if w["class"] == "QFileDialog"), None))
        if not dlg:
            self.fail("the own-photo button opened no file dialog")
            return
        self.xdo("type", "--delay", "20", photo)
        self.xdo("key", "Return")

        def picture(s):
            return self.widget(self.main_window(s), "ObrazWykresu1")
        st, pic = self.wait_state("photo on the chart", picture)
        if not pic:
            self.fail("the chosen photo shows no picture on the chart (ObrazWykresu1)")
            self.xdo("key", "Escape")
            return
        if pic["rect"][2] != 300 or pic["rect"][3] != 150:
            self.fail("the 400x200 photo shows at %r, not 300x150" % (pic["rect"],))
        self.grab("photo-inserted")
        start = centre(pic["rect"])
        self.drag(start, (start[0] + 60, start[1] + 40), "photo drag")
        st, moved = self.wait_state("photo moved", lambda s: (picture(s) or {}).get("rect", [0, 0])[:2] ==
                                    [pic["rect"][0] + 60, pic["rect"][1] + 40])
        if not moved:
            self.fail("the dragged photo stands at %r, not 60/40 px from %r" % ((picture(st) or {}).get("rect"),
                                                                                  pic["rect"]))
        spot = centre(picture(st)["rect"]) if picture(st) else start
        st, item = right_click_until("photo menu", spot, lambda s: menu_item(s, "Kopiujobraz1"))
        if not item:
            self.fail("a right click on the photo showed no picture menu (Kopiujobraz1)")
            self.xdo("key", "Escape")
            return
        self.grab("photo-menu")
        st, gone = self.click_until("photo deleted", lambda s: self.item_spot(s, "Usuobraz1"),
                                    lambda s: picture(s) is None)
        if not gone:
            self.fail("Usuń obraz left the photo on the chart")
            return
        self.xdo("key", "ctrl+z")
        st, back = self.wait_state("undo brings the photo back", picture)
        if not back:
            self.fail("undo after deleting the photo did not show it again")
        self.grab("photo-after-undo")
        # A point placed where the view is now, then a right click on it shows the point's menu.
        win = self.main_window(self.probe("before the point for its menu"))
        area = self.chart_area(win)
        covers = self.covers(win, area)
        spot = None
        for rx, ry in [(0.45, 0.30), (0.35, 0.45), (0.55, 0.25), (0.30, 0.55)]:
            x, y = area[0] + int(rx * area[2]), area[1] + int(ry * area[3])
            if not any(contains(c, x, y) for c in covers):
                spot, rel = (x, y), (rx, ry)
                break
        if not spot:
            self.note("no free chart spot for the point of the context menu")
            return
        self.place_point("P3", [rel])
        st, menu = right_click_until("point context menu", spot, lambda s: next(
            (m for m in s["windows"] if m["class"] == "QMenu" and any(
                i.get("text", "").startswith(("Usun punkt", "Delete point")) for i in m.get("items", []))), None))
        if not menu:
            self.fail("a right click on the point P3 at %r showed no point menu" % (spot,))
        else:
            self.grab("point-context-menu")
        self.xdo("key", "Escape")
        self.wait_state("context menu closes", lambda s: open_menu_window(s) is None)

    # -- side panels, section palette, wheel zoom and the process animation ----------------------
    def step_side_panels_and_view(self):
        """Unpins the point panel and moves the pointer away until the panel folds into its bar
        (screenshot), brings it back from the bar and pins it again; inserts a section picture from
        the palette; turns the wheel one notch over the chart; and, with the processes of the AHU
        plot on the chart, takes two pictures of the running animation, which may differ only
        near the markers and their flow labels."""
        st = self.probe("before the pins")
        win = self.main_window(st)
        pin = self.widget(win, "PinPanelu1")
        panel = self.widget(win, "GroupBox3")
        if not pin or not panel:
            self.fail("the point panel or its pin (PinPanelu1) is not shown")
            return
        self.click_seen(*centre(pin["rect"]), "unpin the point panel")
        client = self.client(win)
        pr = panel["rect"]
        # The client corner farthest from the panel.
        away = min(((client[0] + 30, client[1] + 30), (client[0] + client[2] - 30, client[1] + 30),
                    (client[0] + 30, client[1] + client[3] - 90), (client[0] + client[2] - 30, client[1] + client[3] - 90)),
                   key=lambda c: -abs(c[0] - centre(pr)[0]) - abs(c[1] - centre(pr)[1]))
        self.move(*away)
        st, folded = self.wait_state("the point panel folds into its bar",
                                     lambda s: self.widget(self.main_window(s), "BelkaPanelu1") is not None and
                                     self.widget(self.main_window(s), "GroupBox3") is None, timeout=10)
        if not folded:
            self.fail("the unpinned point panel did not fold into its bar with the pointer away")
        else:
            self.grab("pin-bar")
            bar = self.widget(self.main_window(st), "BelkaPanelu1")
            self.move(*centre(bar["rect"]))
            st, back = self.wait_state("the point panel comes back from its bar",
                                       lambda s: self.widget(self.main_window(s), "GroupBox3") is not None)
            if not back:
                self.fail("the point panel did not come back with the pointer on its bar")
        pin = self.widget(self.main_window(self.probe("pin again")), "PinPanelu1")
        if pin:
            self.click_seen(*centre(pin["rect"]), "pin the point panel again")

        win = self.main_window(self.probe("section palette"))
        button = self.widget(win, "SpeedButton13")
        if button:
            self.click_seen(*centre(button["rect"]), "insert a section picture")
            self.grab("section-picture")
        else:
            self.note("the section palette is not shown")

        area = self.chart_area(self.main_window(self.probe("wheel")))
        spot = centre(area)
        seen = self.clicks_seen(self.probe("before the wheel"))
        self.move(spot[0], spot[1])
        self.xdo("click", 4)
        self.wait_taken("one wheel notch over the chart", seen, spot)
        self.grab("wheel-zoom")

        # The animation: the pointer rests in a corner, two pictures a moment apart.
        self.move(*away)
        first = self.grab("animation-1")
        time.sleep(0.5)
        second = self.grab("animation-2")
        x, y, w, h = clip(area, (0, 0, first.width, first.height))
        changed = 0
        for yy in range(y, y + h, 2):
            a = first.pixels[yy * first.stride + x * 3: yy * first.stride + (x + w) * 3]
            b = second.pixels[yy * second.stride + x * 3: yy * second.stride + (x + w) * 3]
            if a != b:
                changed += sum(1 for i in range(0, len(a), 6) if a[i:i + 3] != b[i:i + 3])
        sampled = (w // 2) * (h // 2)
        if sampled and changed > 0.15 * sampled:
            self.fail("animation: %.0f %% of the chart changed between two frames (only the markers may)"
                      % (100.0 * changed / sampled))
        if changed == 0:
            self.note("animation: the two frames are the same (no drawn process, or the animation is paused)")

    def chart_settings(self):
        """Opens the chart settings dialog from Options > Settings, looks at it and leaves
        it with Cancel, as a user does."""

        st = self.probe("before the chart settings dialog")

        def options(m):
            return m.get("name") == "Opcje1" or m["text"].replace("&", "") in ("Opcje", "Opcje...", "Options", "Options...")
        if not self.menu_bar_spot(st, options):
            self.fail("the main menu has no options menu (Opcje1)")
            return
        st, item = self.click_until("options menu opens", lambda s: self.menu_bar_spot(s, options),
                                    lambda s: menu_item(s, "Ustawienia1"))
        if not item:
            self.fail("the options menu has no item Ustawienia1")
            self.xdo("key", "Escape")
            return
        st, win = self.click_until("chart settings dialog shows", lambda s: self.item_spot(s, "Ustawienia1"),
                                   lambda s: window_named(s, "Form26"))
        if not win:
            self.fail("Options > Settings opened no chart settings dialog (Form26)")
            return
        self.grab("chart-settings")
        cancel = self.widget(win, "BitBtn2")
        if cancel:
            self.click(*centre(cancel["rect"]))
        else:
            self.xdo("key", "Escape")
        st, gone = self.wait_state("chart settings dialog closes", lambda s: window_named(s, "Form26") is None)
        if not gone:
            self.fail("the chart settings dialog did not close with ANULUJ")
            self.xdo("key", "Escape")

    def run(self):
        os.makedirs(self.out, exist_ok=True)
        for f in os.listdir(self.out):
            if f.endswith(".png"):
                os.remove(os.path.join(self.out, f))
        try:
            self.steps()
        except Fatal as e:
            self.fail(str(e))
            try:
                self.grab("at-failure")
            except Exception:  # noqa: BLE001 - the screen may be gone with the program
                pass
        finally:
            if self.proc and self.proc.poll() is None:
                self.proc.terminate()
                try:
                    self.proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    self.proc.kill()
                    self.proc.wait()
            if self.proc:
                self.stderr_file.close()
                report = self.sanitizer_report()
                if report:
                    self.fail("sanitizer report (whole text in %s):\n%s" % (self.stderr_path, report))
            for e in self.encoders:
                if e.wait() != 0:
                    self.fail("a screenshot could not be written as PNG (convert status %d)" % e.returncode)
            shutil.rmtree(self.tmp, ignore_errors=True)
        self.log("screenshots in %s" % self.out)
        if self.failures:
            print("\n%d failure(s):" % len(self.failures))
            for f in self.failures:
                print(" - " + f.split("\n")[0])
            return 1
        print("passed in %.1f s" % (time.monotonic() - self.t0))
        return 0


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--program", required=True, help="the built vygraf")
    p.add_argument("--out", required=True, help="folder for the screenshots and the program's stderr")
    p.add_argument("--data", help="installation data folder (VYGRAF_DATA)")
    p.add_argument("--plugins", help="folder holding generic/libvyprobe.so")
    p.add_argument("--budget", type=int, default=600,
                   help="seconds for the whole run on a quick machine; scaled like every limit")
    args = p.parse_args()
    for k in ("program", "out", "data", "plugins"):
        if getattr(args, k):
            setattr(args, k, os.path.abspath(getattr(args, k)))

    if os.environ.get("VY_E2E_XVFB") != "1":
        missing = [t for t in ("xvfb-run", "xauth", "xdotool", "import", "convert") if not shutil.which(t)]
        if missing:
            print("SKIPPED: missing %s (bash scripts/deps.sh installs them)" % ", ".join(missing))
            return SKIP
        # xvfb-run's own status also reports trouble removing its temporary folder; the run's
        # verdict is the one the inner run writes.
        work = tempfile.mkdtemp(prefix="vygraf-xvfb-")
        verdict = os.path.join(work, "verdict")
        env = dict(os.environ, VY_E2E_XVFB="1", VY_E2E_VERDICT=verdict, TMPDIR=work)
        env.pop("DISPLAY", None)
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 %dx%dx24 -nolisten tcp" % SCREEN,
               sys.executable, os.path.abspath(__file__)] + sys.argv[1:]
        rc = subprocess.call(cmd, env=env)
        try:
            with open(verdict) as f:
                rc = int(f.read())
        except (OSError, ValueError):
            print("no verdict from the run under xvfb-run (status %d)" % rc)
            rc = rc or 1
        shutil.rmtree(work, ignore_errors=True)
        return rc
    rc = Session(args).run()
    if os.environ.get("VY_E2E_VERDICT"):
        with open(os.environ["VY_E2E_VERDICT"], "w") as f:
            f.write(str(rc))
    return rc


if __name__ == "__main__":
    sys.exit(main())
