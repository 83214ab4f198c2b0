#!/usr/bin/env python3
"""Draws the two pictures of the room overpressure window (250 x 250 each):
data/overpressure_mode.png, supply air pushed into a room and escaping through
its leaks, and data/underpressure_mode.png, air drawn out of the room and
leaking in. Plain Python, no imaging library."""
import os
import struct
import sys
import zlib

S = 250


class Canvas:
    def __init__(self, top, bottom):
        self.px = bytearray(S * S * 3)
        for y in range(S):
            t = y / S
            c = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
            for x in range(S):
                self.put(x, y, c)

    def put(self, x, y, c):
        if 0 <= x < S and 0 <= y < S:
            i = (y * S + x) * 3
            self.px[i:i + 3] = bytes(c)

    def disc(self, x, y, r, c):
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                if dx * dx + dy * dy <= r * r:
                    self.put(int(x + dx), int(y + dy), c)

    def line(self, x0, y0, x1, y1, c, r=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for k in range(n + 1):
            t = k / n
            self.disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, c)

    def arrow(self, x0, y0, x1, y1, c, r=2):
        """A shaft from (x0, y0) with its head at (x1, y1)."""
        self.line(x0, y0, x1, y1, c, r)
        dx, dy = x1 - x0, y1 - y0
        n = max(1.0, (dx * dx + dy * dy) ** 0.5)
        ux, uy = dx / n, dy / n
        for side in (1, -1):
            self.line(x1, y1, x1 - 9 * ux + 6 * side * uy, y1 - 9 * uy - 6 * side * ux, c, r)

    def png(self, path):
        raw = b''.join(b'\x00' + bytes(self.px[y * S * 3:(y + 1) * S * 3]) for y in range(S))

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + \
                struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

        with open(path, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', S, S, 8, 2, 0, 0, 0)) +
                    chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


WALL = (70, 78, 92)
FAN = (120, 220, 255)


def room(cv, inside):
    """A room in section with four gaps in its walls (the leaks) and a duct through the roof."""
    cv.rect(40, 70, 210, 210, inside)
    for x0, y0, x1, y1 in ((34, 64, 216, 72), (34, 208, 216, 216), (34, 64, 42, 216), (208, 64, 216, 216)):
        cv.rect(x0, y0, x1, y1, WALL)
    for y in (105, 175):
        cv.rect(34, y, 42, y + 8, inside)
        cv.rect(208, y, 216, y + 8, inside)
    cv.rect(110, 20, 140, 72, WALL)
    cv.rect(116, 20, 134, 72, inside)


def sign(cv, plus, c):
    cv.line(105, 140, 145, 140, c, 3)
    if plus:
        cv.line(125, 120, 125, 160, c, 3)


def draw(plus, path):
    cv = Canvas((236, 242, 250), (200, 214, 232))
    inside = (255, 214, 204) if plus else (204, 222, 255)
    room(cv, inside)
    leak = (220, 60, 50) if plus else (40, 90, 210)
    if plus:
        cv.arrow(125, 6, 125, 90, FAN, 3)          # supply pushed in
        for y in (109, 179):
            cv.arrow(44, y, 10, y, leak)            # leaks out on both sides
            cv.arrow(206, y, 240, y, leak)
    else:
        cv.arrow(125, 90, 125, 6, FAN, 3)          # air drawn out
        for y in (109, 179):
            cv.arrow(6, y, 40, y, leak)             # leaks in on both sides
            cv.arrow(244, y, 210, y, leak)
    sign(cv, plus, leak)
    cv.png(path)


out = sys.argv[1] if len(sys.argv) > 1 else 'data'
draw(True, os.path.join(out, 'overpressure_mode.png'))
draw(False, os.path.join(out, 'underpressure_mode.png'))
