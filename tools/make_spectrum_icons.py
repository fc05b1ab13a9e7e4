#!/usr/bin/env python3
"""Draws the bundled 24 x 24 tool bar icons of the spectrum window (used where the desktop's icon
theme has none) into resources/icons/. Standard library only: a few filled shapes, written as
RGBA PNG files."""

import math
import struct
import zlib
from pathlib import Path

SIZE = 24
OUT = Path(__file__).resolve().parent.parent / "resources" / "icons"

INK = (40, 40, 40, 255)
GREEN = (0, 128, 0, 255)
RED = (200, 0, 0, 255)
BLUE = (30, 90, 170, 255)
FOLDER = (220, 170, 50, 255)


class Canvas:
    def __init__(self):
        self.pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]

    def dot(self, x, y, colour):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.dot(x, y, colour)

    def line(self, x0, y0, x1, y1, colour, width=2):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1) * 4
        for i in range(steps + 1):
            t = i / steps
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            for dy in range(width):
                for dx in range(width):
                    self.dot(int(round(x - width / 2 + dx + 0.5)), int(round(y - width / 2 + dy + 0.5)), colour)

    def ring(self, cx, cy, radius, colour, width=2):
        for y in range(SIZE):
            for x in range(SIZE):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if radius - width <= d <= radius:
                    self.dot(x, y, colour)

    def png(self):
        raw = b"".join(b"\0" + b"".join(struct.pack("4B", *p) for p in row) for row in self.pixels)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def magnifier(c, sign):
    c.ring(10, 10, 8, INK)
    c.line(15, 15, 21, 21, INK, 3)
    c.line(6, 10, 14, 10, BLUE)
    if sign == "+":
        c.line(10, 6, 10, 14, BLUE)
    if sign == "=":
        c.rect(6, 6, 14, 7, (0, 0, 0, 0))
        c.line(6, 7, 14, 7, BLUE)
        c.line(6, 12, 14, 12, BLUE)


def arrow(c, direction):
    if direction == "left":
        c.line(19, 12, 5, 12, INK, 3)
        c.line(5, 12, 11, 6, INK, 3)
        c.line(5, 12, 11, 18, INK, 3)
    else:
        c.line(5, 12, 19, 12, INK, 3)
        c.line(19, 12, 13, 6, INK, 3)
        c.line(19, 12, 13, 18, INK, 3)


def draw(name):
    c = Canvas()
    if name == "spectrumopen":
        c.rect(2, 6, 10, 8, FOLDER)
        c.rect(2, 8, 21, 19, FOLDER)
        c.line(3, 19, 21, 19, INK, 1)
    elif name == "spectrumdelete":
        c.line(5, 5, 19, 19, RED, 3)
        c.line(19, 5, 5, 19, RED, 3)
    elif name == "spectrumscale":
        c.line(3, 3, 3, 21, INK, 1)
        c.line(3, 21, 21, 21, INK, 1)
        for x in range(4, 22):
            y = 20 - int(16 * math.log(x - 3) / math.log(18))
            c.line(x, y, x, y, GREEN, 2)
    elif name == "spectrumaxis":
        c.line(3, 3, 3, 21, INK, 1)
        c.line(3, 21, 21, 21, INK, 1)
        for x in (7, 11, 15, 19):
            c.line(x, 19, x, 21, INK, 1)
        c.line(4, 17, 9, 15, GREEN)
        c.line(9, 15, 12, 5, GREEN)
        c.line(12, 5, 15, 15, GREEN)
        c.line(15, 15, 21, 17, GREEN)
    elif name == "zoomin":
        magnifier(c, "+")
    elif name == "zoomout":
        magnifier(c, "-")
    elif name == "zoomreset":
        magnifier(c, "=")
    elif name == "scrollleft":
        arrow(c, "left")
    elif name == "scrollright":
        arrow(c, "right")
    return c.png()


def main():
    for name in ("spectrumopen", "spectrumdelete", "spectrumscale", "spectrumaxis", "zoomin", "zoomout",
                 "zoomreset", "scrollleft", "scrollright"):
        (OUT / (name + ".png")).write_bytes(draw(name))


if __name__ == "__main__":
    main()
