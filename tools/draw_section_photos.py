#!/usr/bin/env python3
"""Draws the twelve designed section photos of the chart settings dialog
(data/zdjecia/*.png): a pictogram of each air-handling section on a light
background, 160 x 120 px, written as 24-bit PNG with the standard library only.

    python3 tools/draw_section_photos.py [output folder]
"""
import math
import os
import struct
import sys
import zlib

W, H = 160, 120
BG = (236, 240, 244)
CASE = (120, 128, 138)
DARK = (40, 44, 52)
BLUE = (30, 100, 200)
RED = (200, 40, 30)
GREEN = (40, 140, 60)
WATER = (60, 160, 220)
STEAM = (150, 160, 170)


class Canvas:
    def __init__(self):
        self.px = [[BG for _ in range(W)] for _ in range(H)]

    def dot(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c, fill=False, width=2):
        if fill:
            for y in range(int(y0), int(y1) + 1):
                for x in range(int(x0), int(x1) + 1):
                    self.dot(x, y, c)
            return
        self.line(x0, y0, x1, y0, c, width)
        self.line(x1, y0, x1, y1, c, width)
        self.line(x1, y1, x0, y1, c, width)
        self.line(x0, y1, x0, y0, c, width)

    def line(self, x0, y0, x1, y1, c, width=2):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        r = width / 2.0
        for i in range(n + 1):
            t = i / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for dy in range(-int(r), int(r) + 1):
                for dx in range(-int(r), int(r) + 1):
                    if dx * dx + dy * dy <= r * r + 0.5:
                        self.dot(x + dx, y + dy, c)

    def polyline(self, pts, c, width=2):
        for a, b in zip(pts, pts[1:]):
            self.line(a[0], a[1], b[0], b[1], c, width)

    def circle(self, cx, cy, rad, c, width=2, fill=False):
        for y in range(int(cy - rad - 2), int(cy + rad + 3)):
            for x in range(int(cx - rad - 2), int(cx + rad + 3)):
                d = math.hypot(x - cx, y - cy)
                if (fill and d <= rad) or (not fill and abs(d - rad) <= width / 2.0):
                    self.dot(x, y, c)

    def arrow(self, x0, y0, x1, y1, c, width=3):
        self.line(x0, y0, x1, y1, c, width)
        a = math.atan2(y1 - y0, x1 - x0)
        for s in (-1, 1):
            self.line(x1, y1, x1 - 10 * math.cos(a + s * 0.5), y1 - 10 * math.sin(a + s * 0.5), c, width)

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
            f.write(chunk(b"IEND", b""))


def housing(c):
    c.rect(20, 20, 140, 100, CASE, width=3)


def intake(c):
    housing(c)
    for i in range(6):
        y = 30 + i * 12
        c.line(30, y, 130, y + 8, DARK, 3)


def coil(c, colour):
    housing(c)
    pts = []
    for i in range(9):
        pts.append((35 + i * 11, 32 if i % 2 == 0 else 88))
    c.polyline(pts, colour, 3)


def mixing(c):
    housing(c)
    c.arrow(28, 38, 80, 60, BLUE)
    c.arrow(28, 82, 80, 60, RED)
    c.arrow(80, 60, 132, 60, DARK)


def cross_flow(c):
    housing(c)
    c.rect(50, 30, 110, 90, DARK, width=2)
    c.line(50, 30, 110, 90, DARK, 2)
    c.line(110, 30, 50, 90, DARK, 2)
    c.arrow(25, 60, 48, 60, BLUE)
    c.arrow(80, 102, 80, 92, RED)


def rotary(c):
    housing(c)
    c.circle(80, 60, 32, DARK, 3)
    for k in range(8):
        a = k * math.pi / 4
        c.line(80, 60, 80 + 30 * math.cos(a), 60 + 30 * math.sin(a), CASE, 2)
    c.circle(80, 60, 4, DARK, fill=True)


def droplets(c, colour, n=9):
    for i in range(n):
        x = 40 + (i % 3) * 40
        y = 36 + (i // 3) * 24
        c.circle(x, y, 5, colour, fill=True)
        c.line(x, y - 10, x, y - 4, colour, 2)


def adiabatic_cooler(c):
    housing(c)
    droplets(c, WATER)
    c.arrow(120, 92, 136, 92, BLUE)


def adiabatic_humidifier(c):
    housing(c)
    droplets(c, WATER)


def steam(c):
    housing(c)
    c.line(30, 90, 130, 90, DARK, 4)
    for x in (45, 70, 95, 120):
        pts = [(x + 6 * math.sin(t / 4.0), 86 - t * 2) for t in range(0, 26)]
        c.polyline(pts, STEAM, 3)


def desiccant(c):
    housing(c)
    c.circle(80, 60, 32, DARK, 3)
    for k in range(16):
        a = k * math.pi / 8
        c.circle(80 + 20 * math.cos(a), 60 + 20 * math.sin(a), 3, GREEN, fill=True)


def diffuser(c):
    c.rect(30, 20, 130, 40, CASE, fill=True)
    for x in range(36, 128, 10):
        c.line(x, 22, x, 38, DARK, 2)
    for x in (45, 80, 115):
        c.arrow(x, 48, x, 92, BLUE)


def room(c):
    c.polyline([(30, 100), (30, 55), (80, 22), (130, 55), (130, 100), (30, 100)], DARK, 3)
    c.rect(70, 70, 90, 100, CASE, fill=True)
    c.rect(42, 62, 60, 78, WATER, fill=True)
    c.rect(100, 62, 118, 78, WATER, fill=True)


PHOTOS = [
    ("czerpnia.png", intake),
    ("chlodnica.png", lambda c: coil(c, BLUE)),
    ("nagrzewnica.png", lambda c: coil(c, RED)),
    ("komora.png", mixing),
    ("odzysk_krzyz.png", cross_flow),
    ("odzysk_obr.png", rotary),
    ("adiabat_chl.png", adiabatic_cooler),
    ("adiabat_nawil.png", adiabatic_humidifier),
    ("nawil_para.png", steam),
    ("osuszacz.png", desiccant),
    ("nawiew.png", diffuser),
    ("pomieszczenie.png", room),
]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "zdjecia")
    os.makedirs(out, exist_ok=True)
    for name, draw in PHOTOS:
        c = Canvas()
        draw(c)
        c.png(os.path.join(out, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
