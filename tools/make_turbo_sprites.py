#!/usr/bin/env python3
"""Writes the map cabin's turbo button sprites under resources/imagenes/:
buttonAccelerator2.png (up) and buttonAcceleratorHundido2.png (pressed)."""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def png(path, w, h, pixel):
    rows = b""
    for y in range(h):
        rows += b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def button(pressed):
    rim = (255, 140, 30) if pressed else (90, 170, 255)
    core = (255, 200, 80) if pressed else (30, 60, 110)
    arrow = (255, 255, 255)

    def pixel(x, y):
        cx, cy = x - 63.5, y - 63.5
        r = math.hypot(cx, cy)
        if r > 62:
            return (0, 0, 0, 0)
        # a double chevron pointing up
        for off in (-18, 8):
            t = -cy - off
            if 0 <= t <= 12 and abs(cx) <= 26 - t * 0.2 and abs(abs(cx) - (20 - t * 1.4)) < 7:
                return arrow + (255,)
        if r > 54:
            return rim + (255,)
        k = 1 - r / 54 * 0.5
        return tuple(int(c * k) for c in core) + (235,)

    return pixel


out = os.path.join(ROOT, "resources", "imagenes")
os.makedirs(out, exist_ok=True)
png(os.path.join(out, "buttonAccelerator2.png"), 128, 128, button(False))
png(os.path.join(out, "buttonAcceleratorHundido2.png"), 128, 128, button(True))
print("wrote the turbo button sprites")
