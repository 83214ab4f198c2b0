#!/usr/bin/env python3
"""Time from starting VY GRAF to its first painted chart, on the X display in $DISPLAY.

Each run starts the program with a fresh home, config, data and runtime folder, gives its window
the input focus as soon as it is mapped (as a window manager does with a new window), and reads
the screen every few milliseconds until the chart grid's colour (#C0C0C0, the light theme) shows
in long horizontal runs. Prints each run and the median; exit status 1 when a run never painted.
"""
import argparse
import ctypes
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

GRID = re.compile(b"(?:\xc0\xc0\xc0.){30}", re.DOTALL)   # 30 grid pixels in a row, B G R X


class XImage(ctypes.Structure):
    pass


class _Funcs(ctypes.Structure):
    _fields_ = [("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(XImage))),
                ("get_pixel", ctypes.c_void_p), ("put_pixel", ctypes.c_void_p),
                ("sub_image", ctypes.c_void_p), ("add_pixel", ctypes.c_void_p)]


XImage._fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                   ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                   ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                   ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                   ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                   ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong), ("obdata", ctypes.c_void_p),
                   ("f", _Funcs)]


class Screen:
    """Reads a band of the root window straight from the X server (a few ms a read)."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("cannot open the X display %r" % os.environ.get("DISPLAY"))
        self.root = self.x11.XDefaultRootWindow(self.display)

    def grid_rows(self, x, y, w, h):
        im = self.x11.XGetImage(self.display, self.root, x, y, w, h, 0xFFFFFFFF, 2)   # ZPixmap
        if not im:
            return 0
        try:
            bpl = im.contents.bytes_per_line
            data = ctypes.string_at(im.contents.data, bpl * h)
        finally:
            im.contents.f.destroy_image(im)
        return sum(1 for r in range(h) if GRID.search(data, r * bpl, (r + 1) * bpl))


def one_run(program, data, screen, timeout):
    tmp = tempfile.mkdtemp(prefix="vygraf-start-")
    env = dict(os.environ)
    for sub in ("home", "config", "data", "runtime"):
        os.makedirs(os.path.join(tmp, sub))
    os.chmod(os.path.join(tmp, "runtime"), 0o700)
    env.update(HOME=os.path.join(tmp, "home"), XDG_CONFIG_HOME=os.path.join(tmp, "config"),
               XDG_DATA_HOME=os.path.join(tmp, "data"), XDG_RUNTIME_DIR=os.path.join(tmp, "runtime"),
               QT_QPA_PLATFORM="xcb")
    if data:
        env["VYGRAF_DATA"] = data
    t0 = time.monotonic()
    proc = subprocess.Popen([program], env=env, cwd=tmp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shown = painted = None
    try:
        while time.monotonic() - t0 < timeout and proc.poll() is None:
            if shown is None:
                ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--classname", "vygraf"],
                                     capture_output=True).stdout.split()
                if ids:
                    shown = time.monotonic() - t0
                    subprocess.run(["xdotool", "windowfocus", ids[0]], capture_output=True)
            # The middle band of the screen, where the chart lies whatever the panels do.
            if screen.grid_rows(0, 300, 1920, 400) >= 10:
                painted = time.monotonic() - t0
                break
            time.sleep(0.01)
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        shutil.rmtree(tmp, ignore_errors=True)
    return shown, painted


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--program", required=True)
    p.add_argument("--data")
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("--timeout", type=float, default=30)
    args = p.parse_args()
    screen = Screen()
    times = []
    for i in range(args.runs):
        shown, painted = one_run(os.path.abspath(args.program), args.data, screen, args.timeout)
        print("run %d: window shown %s, chart painted %s" % (
            i + 1, "%.3f s" % shown if shown is not None else "never",
            "%.3f s" % painted if painted is not None else "never (%.0f s)" % args.timeout), flush=True)
        if painted is None:
            return 1
        times.append(painted)
    print("time to the first painted chart: median %.3f s of %d runs (goal: at most 1 s)" % (
        statistics.median(times), len(times)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
