#!/usr/bin/env python3
"""Writes what the library screen and the sound buttons show:

- resources/enemigosAnimacion/EnemigoN.json: display models of the ten enemy
  kinds (the looks of enemigos/EnemigoN.json without their behaviours);
- resources/meteoro.json: the asteroid's display model;
- resources/infoLibreria.json: the library's text template;
- resources/elementosCombinarTransparentes/imagenesElementos/moneda.png: the coin icon;
- resources/imagenes/sonidoOn.png and sonidoOff.png: the sound button icons.

Plain Python (zlib only); run it again after changing the enemies:
python3 tools/make_library_art.py
"""
import json
import math
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
RES = os.path.join(ROOT, "resources")
N = 64
LOOKS = {"Transform", "MeshFilter", "MeshRenderer", "Light", "SpriteRenderer", "ParticleSystem", "TrailRenderer",
         "LineRenderer"}


def looks_only(node):
    out = {k: v for k, v in node.items() if k not in ("components", "children", "tag")}
    comps = [c for c in node.get("components", []) if c.get("type") in LOOKS]
    if comps:
        out["components"] = comps
    kids = [looks_only(c) for c in node.get("children", [])]
    if kids:
        out["children"] = kids
    return out


def enemies():
    folder = os.path.join(RES, "enemigosAnimacion")
    os.makedirs(folder, exist_ok=True)
    for n in range(1, 11):
        with open(os.path.join(RES, "enemigos", "Enemigo%d.json" % n), encoding="utf-8") as f:
            src = json.load(f)
        model = looks_only(src)
        model["name"] = "Enemigo%d" % n
        for k in ("position", "rotation"):
            model.pop(k, None)
        write_json(os.path.join(folder, "Enemigo%d.json" % n), model)


def meteor():
    # The first asteroid's modelled rock (tools/make_shapes.py writes it), at the library's size.
    kids = [{"name": "cuerpo", "scale": [0.62, 0.62, 0.62],
             "components": [{"type": "MeshFilter", "mesh": {"file": "meshes/asteroide0"}},
                            {"type": "MeshRenderer", "material": {"color": [1, 1, 1, 1], "shader": "lit"}}]}]
    write_json(os.path.join(RES, "meteoro.json"), {"name": "meteoro", "children": kids})


def text_template():
    write_json(os.path.join(RES, "infoLibreria.json"), {
        "name": "infoLibreria",
        "components": [{"type": "RectTransform", "sizeDelta": [60, 40]},
                       {"type": "Text", "text": "", "fontSize": 24, "fontStyle": 1, "alignment": "MiddleCenter",
                        "wrap": False, "color": "#FFE082", "raycastTarget": False}]})


def write_json(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- icons
def png(path, img):
    raw = b"".join(b"\x00" + bytes(int(round(max(0, min(255, v)))) for v in row) for row in img)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def blank():
    return [[0.0] * (4 * N) for _ in range(N)]


def put(img, x, y, col, a):
    if not (0 <= x < N and 0 <= y < N) or a <= 0:
        return
    a = min(1.0, a)
    row, i = img[y], 4 * x
    oa = row[i + 3] / 255
    na = a + oa * (1 - a)
    for k in range(3):
        row[i + k] = (col[k] * a + row[i + k] * oa * (1 - a)) / na if na > 0 else 0
    row[i + 3] = na * 255


def shade(img, inside, col):
    """Fills with 4 x 4 supersampling wherever inside(x, y) holds."""
    for y in range(N):
        for x in range(N):
            hits = sum(inside(x + (i + 0.5) / 4, y + (j + 0.5) / 4) for i in range(4) for j in range(4))
            if hits:
                put(img, x, y, col, hits / 16)


def coin():
    img = blank()
    c = N / 2
    shade(img, lambda x, y: (x - c) ** 2 + (y - c) ** 2 < 29 ** 2, (150, 100, 10))
    shade(img, lambda x, y: (x - c) ** 2 + (y - c) ** 2 < 25 ** 2, (255, 200, 40))
    shade(img, lambda x, y: (x - c + 6) ** 2 + (y - c + 7) ** 2 < 9 ** 2, (255, 240, 160))

    def dollar(x, y):
        dx, dy = x - c, y - c
        bar = abs(dx) < 2.2 and abs(dy) < 17
        top = abs(math.hypot(dx, dy + 6) - 7) < 2.4 and not (dx > 0 and dy + 6 > 0)
        bot = abs(math.hypot(dx, dy - 6) - 7) < 2.4 and not (dx < 0 and dy - 6 < 0)
        return bar or top or bot
    shade(img, dollar, (140, 85, 0))
    png(os.path.join(RES, "elementosCombinarTransparentes", "imagenesElementos", "moneda.png"), img)


def speaker(on):
    img = blank()
    c = N / 2
    shade(img, lambda x, y: (x - c) ** 2 + (y - c) ** 2 < 30 ** 2, (12, 39, 72))
    white = (240, 244, 255)
    shade(img, lambda x, y: 14 <= x <= 24 and 25 <= y <= 39, white)
    shade(img, lambda x, y: 22 <= x <= 34 and abs(y - c) <= (x - 22) * 1.05 + 7, white)
    if on:
        for r in (9, 15):
            shade(img, lambda x, y, r=r: abs(math.hypot(x - 34, y - c) - r) < 2.0 and x > 37 and abs(y - c) < r * 0.8,
                  (127, 227, 255))
    else:
        def cross(x, y):
            dx, dy = x - 44, y - c
            return abs(dx) < 9 and abs(dy) < 9 and (abs(dx - dy) < 2.6 or abs(dx + dy) < 2.6)
        shade(img, cross, (255, 90, 80))
    png(os.path.join(RES, "imagenes", "sonidoOn.png" if on else "sonidoOff.png"), img)


if __name__ == "__main__":
    enemies()
    meteor()
    text_template()
    coin()
    speaker(True)
    speaker(False)
    print("wrote the library models, its text template, the coin and the sound icons")
