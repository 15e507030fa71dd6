#!/usr/bin/env python3
"""Draws the game's app icons as PNG files: a gold arched door with a keyhole on the
night colour of the loading screen. Shapes are signed distances, so edges come out
antialiased at every size.

    tools/make_icons.py OUT_DIR
writes icon-192.png, icon-512.png, icon-maskable-512.png (the door inside the safe
circle, the background to the edges) and apple-touch-icon.png (180 px).
"""
import math
import struct
import sys
import zlib
from pathlib import Path

NIGHT = (29, 26, 38)
GOLD = (245, 214, 138)
DEEP = (58, 52, 72)


def png(path, size, pixels):
    rows = b"".join(b"\x00" + bytes(pixels[y * size * 4:(y + 1) * size * 4]) for y in range(size))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    head = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                     chunk(b"IEND", b""))


def box(x, y, cx, cy, hw, hh):
    dx, dy = abs(x - cx) - hw, abs(y - cy) - hh
    return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0)


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def door(x, y):
    return min(box(x, y, 0.5, 0.56, 0.2, 0.26), circle(x, y, 0.5, 0.34, 0.2))


def keyhole(x, y):
    return min(circle(x, y, 0.5, 0.52, 0.055), box(x, y, 0.5, 0.62, 0.024, 0.08))


def frame(x, y):
    # The door's frame: a band just outside the door.
    d = door(x, y)
    return abs(d - 0.03) - 0.012


def draw(size, maskable, rounded):
    px = []
    aa = 1.0 / size
    scale = 0.78 if maskable else 1.0
    for j in range(size):
        for i in range(size):
            x, y = (i + 0.5) / size, (j + 0.5) / size
            # Content drawn about the centre, smaller on the maskable icon.
            u, v = 0.5 + (x - 0.5) / scale, 0.5 + (y - 0.5) / scale
            cover = lambda d: min(max(0.5 - d / (aa / scale), 0.0), 1.0)
            colour = list(NIGHT)
            alpha = 1.0
            if rounded:
                alpha = min(max(0.5 - box(x, y, 0.5, 0.5, 0.5 - 0.18, 0.5 - 0.18) / aa + 0.18 / aa, 0.0), 1.0)
            for shape, col in ((frame, DEEP), (door, GOLD), (keyhole, NIGHT)):
                c = cover(shape(u, v))
                if c > 0:
                    colour = [a + (b - a) * c for a, b in zip(colour, col)]
            px += [round(colour[0]), round(colour[1]), round(colour[2]), round(alpha * 255)]
    return px


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, size, maskable, rounded in (("icon-192.png", 192, False, True), ("icon-512.png", 512, False, True),
                                          ("icon-maskable-512.png", 512, True, False),
                                          ("apple-touch-icon.png", 180, False, False)):
        png(out / name, size, draw(size, maskable, rounded))


if __name__ == "__main__":
    main()
