#!/usr/bin/env python3
"""Draws the weapons lab's good icons into
resources/elementosCombinarTransparentes/imagenesElementos/<key>.png.

Each icon is 64 x 64 RGBA, drawn in the lower 60 % of the square so the name
label the lab puts over it stays readable: an orb for each element, a rocket
for missiles, a bomb for bombs, a star for each special and a crate for the
other goods. Plain Python (zlib only); run it again after changing the table.
"""
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "resources", "elementosCombinarTransparentes", "imagenesElementos")
N = 64

ELEMENTS = {
    "Oro": (255, 200, 40), "Plata": (200, 205, 215), "Platino": (170, 190, 210), "Carbon": (70, 70, 78),
    "Cobre": (205, 110, 60), "Azufre": (235, 230, 70), "Fluor": (150, 235, 120), "Hierro": (140, 120, 110),
    "Grafeno": (90, 100, 120), "Cobalto": (60, 90, 220), "Tungsteno": (150, 150, 135), "Titanium": (180, 200, 225),
    "Plomo": (110, 115, 135), "Uranio": (90, 230, 80), "Iridio": (220, 220, 255), "Agua": (70, 160, 255),
    "Rubidio": (220, 60, 90), "Radio": (140, 255, 170), "Histeresis": (255, 120, 220), "Antimateria": (180, 80, 255),
    "Extraño1": (255, 90, 40), "Extraño2": (40, 255, 220), "Extraño3": (255, 40, 160), "Extraño4": (200, 255, 40),
    "Bismuto": (230, 150, 255),
}
SPECIALS = {
    "0 Torrente": (80, 170, 255), "0 Cosmico": (200, 120, 255), "0 Difusion": (120, 255, 200),
    "0 Enigma": (255, 230, 90), "0 Rex": (255, 90, 60), "0 Constriccion": (255, 150, 40),
    "0 Estellar": (255, 255, 200), "0 Dispersion": (90, 255, 120), "0 Devastacion": (255, 60, 120),
    "0 Extincion": (160, 40, 40),
}
GOODS = {"Chatarra": (150, 130, 100), "Cristal": (160, 230, 255)}


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def canvas():
    return [[0, 0, 0, 0] * N for _ in range(N)]


def blend(img, x, y, col, a):
    if not (0 <= x < N and 0 <= y < N) or a <= 0:
        return
    a = min(1.0, a)
    row = img[y]
    i = 4 * x
    oa = row[i + 3] / 255
    na = a + oa * (1 - a)
    for k in range(3):
        row[i + k] = int((col[k] * a + row[i + k] * oa * (1 - a)) / na) if na > 0 else 0
    row[i + 3] = int(na * 255)


def shade(col, f):
    return tuple(max(0, min(255, int(c * f))) for c in col)


# Icons are drawn around (cx, cy) in the lower part of the square (image rows go top to bottom).
CX, CY, R = 32, 44, 17


def orb(col):
    img = canvas()
    for y in range(N):
        for x in range(N):
            d = math.hypot(x - CX, y - CY)
            if d < R + 4:
                blend(img, x, y, col, 0.25 * max(0.0, 1 - (d - R) / 4) if d > R else 0)
            if d <= R:
                light = 1.25 - 0.55 * (d / R) - 0.25 * ((x - CX) + (y - CY)) / R
                blend(img, x, y, shade(col, light), 1.0 if d < R - 1 else R - d + 0.5)
    for y in range(N):
        for x in range(N):
            if math.hypot(x - (CX - 6), y - (CY - 6)) < 4:
                blend(img, x, y, (255, 255, 255), 0.7)
    return img


def star(col):
    img = canvas()
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = R + 2 if k % 2 == 0 else (R + 2) * 0.45
        pts.append((CX + r * math.cos(a), CY + r * math.sin(a)))

    def inside(px, py):
        c = False
        for i in range(len(pts)):
            x1, y1 = pts[i]
            x2, y2 = pts[(i + 1) % len(pts)]
            if (y1 > py) != (y2 > py) and px < (x2 - x1) * (py - y1) / (y2 - y1) + x1:
                c = not c
        return c

    for y in range(N):
        for x in range(N):
            d = math.hypot(x - CX, y - CY)
            if d < R + 8:
                blend(img, x, y, col, 0.3 * max(0.0, 1 - d / (R + 8)))
            if inside(x + 0.5, y + 0.5):
                blend(img, x, y, shade(col, 1.2 - 0.5 * d / R), 1.0)
    return img


def rocket():
    img = canvas()
    body, tip, fin = (215, 220, 230), (230, 60, 50), (70, 110, 200)
    for y in range(N):
        for x in range(N):
            dx = x - CX
            if 30 <= y <= 58 and abs(dx) <= 5:
                blend(img, x, y, shade(body, 1.1 - abs(dx) * 0.06), 1.0)
            if 22 <= y < 30 and abs(dx) <= (y - 22) * 5 / 8:
                blend(img, x, y, tip, 1.0)
            if 50 <= y <= 60 and 5 < abs(dx) <= 5 + (y - 50) * 0.8:
                blend(img, x, y, fin, 1.0)
            if 59 <= y <= 63 and abs(dx) <= 3:
                blend(img, x, y, (255, 170, 40), 0.9)
    return img


def bomb():
    img = orb((60, 62, 70))
    for t in range(12):
        x = int(CX + 8 + t * 0.8)
        y = int(CY - R - 1 - t * 0.6)
        blend(img, x, y, (170, 130, 80), 1.0)
        blend(img, x + 1, y, (170, 130, 80), 1.0)
    for y in range(N):
        for x in range(N):
            if math.hypot(x - (CX + 18), y - (CY - R - 8)) < 3:
                blend(img, x, y, (255, 200, 60), 1.0)
    return img


def crate(col):
    img = canvas()
    for y in range(CY - R, CY + R):
        for x in range(CX - R, CX + R):
            edge = min(x - (CX - R), (CX + R - 1) - x, y - (CY - R), (CY + R - 1) - y)
            c = shade(col, 0.7) if edge < 3 or abs((x - CX) - (y - CY)) < 2 else col
            blend(img, x, y, c, 1.0)
    return img


def main():
    os.makedirs(OUT, exist_ok=True)
    made = 0
    for name, col in ELEMENTS.items():
        png(os.path.join(OUT, "elemento%s.png" % name), orb(col))
        made += 1
    for name, col in SPECIALS.items():
        png(os.path.join(OUT, "elemento%s.png" % name), star(col))
        made += 1
    for name, col in GOODS.items():
        png(os.path.join(OUT, "elemento%s.png" % name), crate(col))
        made += 1
    png(os.path.join(OUT, "elementoMisiles.png"), rocket())
    png(os.path.join(OUT, "elementoBombas.png"), bomb())
    png(os.path.join(OUT, "nada.png"), crate((90, 90, 90)))
    print("wrote", made + 3, "icons to", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
