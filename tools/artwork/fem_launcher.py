#!/usr/bin/env python3
"""Draws the simulation launcher's picture (data/fem_launcher.png, 500 x 500):
a room in section on a blue gradient, the supply and extract arrows and three
curves of a run (temperature, CO2, pressure). Plain Python, no imaging library."""
import math
import struct
import sys
import zlib

W = H = 500
px = bytearray(W * H * 3)


def put(x, y, c):
    if 0 <= x < W and 0 <= y < H:
        i = (y * W + x) * 3
        px[i:i + 3] = bytes(c)


def disc(x, y, r, c):
    for dy in range(-r, r + 1):
        for dx in range(-r, r + 1):
            if dx * dx + dy * dy <= r * r:
                put(int(x + dx), int(y + dy), c)


def line(x0, y0, x1, y1, c, r=1):
    n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for k in range(n + 1):
        t = k / n
        disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, c)


def rect(x0, y0, x1, y1, c):
    for y in range(y0, y1):
        for x in range(x0, x1):
            put(x, y, c)


for y in range(H):
    for x in range(W):
        t = y / H
        put(x, y, (int(18 + 30 * t), int(40 + 60 * t), int(90 + 80 * t)))

# The room in section: floor, walls and ceiling.
wall = (225, 230, 238)
rect(90, 250, 410, 262, wall)
rect(90, 120, 102, 262, wall)
rect(398, 120, 410, 262, wall)
rect(90, 120, 410, 132, wall)
# Supply in at the top left, extract out at the top right.
line(20, 160, 100, 160, (120, 220, 255), 4)
line(100, 160, 86, 148, (120, 220, 255), 3)
line(100, 160, 86, 172, (120, 220, 255), 3)
line(400, 160, 480, 160, (255, 170, 120), 4)
line(480, 160, 466, 148, (255, 170, 120), 3)
line(480, 160, 466, 172, (255, 170, 120), 3)
# Two people in the room.
for x in (200, 290):
    disc(x, 190, 9, (250, 210, 90))
    line(x, 200, x, 232, (250, 210, 90), 4)
    line(x, 232, x - 10, 249, (250, 210, 90), 3)
    line(x, 232, x + 10, 249, (250, 210, 90), 3)

# Axes and three curves of a run.
axis = (200, 210, 225)
line(60, 470, 460, 470, axis, 1)
line(60, 300, 60, 470, axis, 1)
prev = None
for k in range(401):
    x = 60 + k
    curves = [
        (460 - 150 * (1 - math.exp(-k / 90)), (90, 170, 255)),
        (420 - 40 * math.sin(k / 40) - k * 0.12, (255, 90, 90)),
        (380 - 60 * (1 - math.exp(-k / 25)) + 8 * math.sin(k / 9), (120, 230, 120)),
    ]
    if prev:
        for (y0, c), (y1, _) in zip(prev, curves):
            line(x - 1, y0, x, y1, c, 1)
    prev = curves

raw = b''.join(b'\x00' + bytes(px[y * W * 3:(y + 1) * W * 3]) for y in range(H))


def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)


png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0)) + \
    chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
open(sys.argv[1] if len(sys.argv) > 1 else 'data/fem_launcher.png', 'wb').write(png)
