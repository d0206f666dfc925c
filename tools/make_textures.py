#!/usr/bin/env python3
"""Writes the generated textures under resources/ (pure Python, no image library).

  fondos/estrellas.png   the star field behind the asteroid stage
  fondos/planeta.png     bands and craters for the destination planets
  imagenes/flechaTutorial.png  downward chevrons of the tutorial's indicator arrow
"""
import math
import os
import random
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def write_png(path, w, h, pixels):
    """pixels: list of rows (top row first) of (r, g, b) tuples."""
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def estrellas(size=512, seed=7):
    rnd = random.Random(seed)
    img = [[(2, 3, 10) for _ in range(size)] for _ in range(size)]
    # A faint nebula: two soft coloured clouds.
    for cx, cy, col, rad in ((150, 330, (40, 10, 60), 170), (390, 120, (10, 30, 60), 150)):
        for y in range(size):
            for x in range(size):
                d = math.hypot(x - cx, y - cy) / rad
                if d < 1.0:
                    k = (1.0 - d) ** 2
                    r, g, b = img[y][x]
                    img[y][x] = (min(255, int(r + col[0] * k)), min(255, int(g + col[1] * k)), min(255, int(b + col[2] * k)))
    for _ in range(900):
        x, y = rnd.randrange(size), rnd.randrange(size)
        v = rnd.choice((110, 150, 200, 255))
        tint = rnd.choice(((1, 1, 1), (0.8, 0.9, 1), (1, 0.9, 0.7)))
        img[y][x] = tuple(int(v * t) for t in tint)
        if v == 255 and rnd.random() < 0.3:
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                img[(y + dy) % size][(x + dx) % size] = tuple(int(120 * t) for t in tint)
    return size, size, img


def planeta(w=256, h=128, seed=3):
    rnd = random.Random(seed)
    img = []
    for y in range(h):
        row = []
        for x in range(w):
            band = 0.5 + 0.5 * math.sin(y * 0.21 + math.sin(x * 0.05) * 1.7)
            v = int(150 + 90 * band)
            row.append((v, v, v))
        img.append(row)
    for _ in range(40):
        cx, cy, r = rnd.randrange(w), rnd.randrange(h), rnd.randrange(3, 10)
        for y in range(max(0, cy - r), min(h, cy + r)):
            for x in range(cx - r, cx + r):
                if math.hypot(x - cx, y - cy) < r:
                    px = img[y][x % w]
                    img[y][x % w] = tuple(int(c * 0.7) for c in px)
    return w, h, img


def flecha_tutorial(w=64, h=64):
    """Two downward chevrons, bright on deep red; scrolling them makes the arrow run."""
    img = []
    for y in range(h):
        row = []
        for x in range(w):
            d = abs(x - w / 2) * 0.9
            band = (y + d) % (h / 2)
            if band < h / 6:
                k = 1.0 - abs(band - h / 12) / (h / 12) * 0.35
                row.append((255, int(235 * k), int(60 * k)))
            else:
                row.append((150, 14, 20))
        img.append(row)
    return w, h, img


if __name__ == "__main__":
    for name, (w, h, px) in (("fondos/estrellas", estrellas()), ("fondos/planeta", planeta()),
                             ("imagenes/flechaTutorial", flecha_tutorial())):
        write_png(os.path.join(ROOT, name + ".png"), w, h, px)
        print("wrote", name)
