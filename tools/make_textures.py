#!/usr/bin/env python3
"""Writes the generated textures under resources/ (pure Python, no image library).

  fondos/estrellas.png   the star field behind the asteroid stage
  fondos/planeta.png     grey continents, craters and clouds, tinted by each planet's colour
  fondos/planetaN.png    coloured surface maps of the six worlds (N = 1..6: cracked, frozen,
                         sand, burning, broken, stormy) and fondos/planetaGigante.png, a gas giant
  fondos/caparazon.png   grey armour plates for the bosses' hides
  fondos/placasMetal.png grey deck plates for the floors and walls of the map's rooms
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


def _hash3(ix, iy, iz, seed):
    h = (ix * 374761393 + iy * 668265263 + iz * 2147483647 + seed * 1442695041) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def _noise3(x, y, z, seed):
    ix, iy, iz = math.floor(x), math.floor(y), math.floor(z)
    fx, fy, fz = x - ix, y - iy, z - iz
    ux, uy, uz = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy), fz * fz * (3 - 2 * fz)
    acc = 0.0
    for dz in (0, 1):
        wz = uz if dz else 1 - uz
        for dy in (0, 1):
            wy = uy if dy else 1 - uy
            for dx in (0, 1):
                wx = ux if dx else 1 - ux
                acc += wx * wy * wz * _hash3(ix + dx, iy + dy, iz + dz, seed)
    return acc


def _fbm(x, y, z, seed, octaves=5):
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += amp * _noise3(x, y, z, seed + o * 17)
        norm += amp
        x, y, z, amp = x * 2.03, y * 2.03, z * 2.03, amp * 0.5
    return total / norm


def _sphere_field(w, h, seed, freq, octaves=5, warp=0.0):
    """Noise sampled on the sphere (so the map wraps without a seam), one value per pixel."""
    out = []
    for y in range(h):
        lat = math.pi * (y + 0.5) / h - math.pi / 2
        cl, sl = math.cos(lat), math.sin(lat)
        row = []
        for x in range(w):
            lon = 2 * math.pi * x / w
            px, py, pz = cl * math.cos(lon) * freq, sl * freq, cl * math.sin(lon) * freq
            if warp:
                q = _fbm(px + 5.2, py + 1.3, pz, seed + 99, 3)
                px, py = px + warp * q, py + warp * q
            row.append(_fbm(px, py, pz, seed, octaves))
        out.append(row)
    return out


def _craters(img, w, h, rnd, count, dark=0.7, rim=1.15, rmin=2, rmax=9):
    for _ in range(count):
        cx, cy, r = rnd.randrange(w), rnd.randrange(int(h * 0.15), int(h * 0.85)), rnd.randrange(rmin, rmax)
        for y in range(max(0, cy - r - 1), min(h, cy + r + 2)):
            for x in range(cx - r - 1, cx + r + 2):
                d = math.hypot(x - cx, y - cy) / r
                k = dark if d < 0.85 else rim if d < 1.1 else 1.0
                px = img[y][x % w]
                img[y][x % w] = tuple(min(255, int(c * k)) for c in px)


def _ramp(stops, t):
    t = min(1.0, max(0.0, t))
    for i in range(len(stops) - 1):
        (t0, c0), (t1, c1) = stops[i], stops[i + 1]
        if t <= t1:
            k = (t - t0) / max(t1 - t0, 1e-6)
            return tuple(int(c0[j] + (c1[j] - c0[j]) * k) for j in range(3))
    return tuple(int(c) for c in stops[-1][1])


def _stretch(field):
    lo = min(min(r) for r in field)
    hi = max(max(r) for r in field)
    return [[(v - lo) / max(hi - lo, 1e-6) for v in r] for r in field]


def planeta(w=256, h=128, seed=3):
    """Grey, so each planet's colour tints it: lowlands, highlands, craters and thin clouds."""
    rnd = random.Random(seed)
    ground = _stretch(_sphere_field(w, h, seed, 2.2, 4, warp=0.8))
    clouds = _stretch(_sphere_field(w, h, seed + 40, 3.5, 3))
    img = []
    for y in range(h):
        row = []
        for x in range(w):
            g = ground[y][x]
            v = 95 + 150 * g if g > 0.45 else 70 + 60 * g
            c = max(0.0, clouds[y][x] - 0.62) * 2.6
            v = v * (1 - c) + 250 * c
            row.append((int(min(255, v)),) * 3)
        img.append(row)
    _craters(img, w, h, rnd, 30, rmax=6)
    return w, h, img


# Colour ramps of the worlds: (height, colour) stops, then clouds (strength) and craters.
MUNDOS = {
    1: ([(0, (60, 35, 25)), (0.45, (120, 70, 40)), (0.5, (250, 120, 30)), (0.53, (110, 60, 35)),
         (1, (200, 150, 110))], 0.0, 40),                            # cracked: lava seams in rock
    2: ([(0, (30, 60, 120)), (0.45, (90, 150, 210)), (0.5, (200, 225, 245)), (1, (250, 252, 255))], 0.5, 10),
    3: ([(0, (150, 100, 50)), (0.5, (215, 170, 100)), (0.7, (240, 205, 140)), (1, (170, 120, 70))], 0.1, 25),
    4: ([(0, (40, 10, 5)), (0.35, (150, 30, 10)), (0.5, (255, 140, 20)), (0.6, (120, 30, 10)),
         (1, (60, 20, 15))], 0.0, 15),                               # burning
    5: ([(0, (45, 60, 30)), (0.45, (95, 120, 55)), (0.52, (60, 75, 40)), (0.56, (130, 150, 80)),
         (1, (185, 190, 140))], 0.15, 70),                           # broken: green plates and craters
    6: ([(0, (35, 25, 70)), (0.4, (70, 55, 130)), (0.5, (100, 85, 165)), (0.7, (170, 150, 210)),
         (1, (230, 220, 245))], 0.7, 0),                             # stormy
}


def mundo(n, w=192, h=96):
    stops, nubes, crateres = MUNDOS[n]
    rnd = random.Random(50 + n)
    ground = _stretch(_sphere_field(w, h, 60 + n, 2.5, 4, warp=1.0))
    clouds = _stretch(_sphere_field(w, h, 80 + n, 3.0, 3, warp=1.5)) if nubes else None
    img = []
    for y in range(h):
        row = []
        for x in range(w):
            col = _ramp(stops, ground[y][x])
            if clouds:
                c = max(0.0, clouds[y][x] - 0.55) * 2.2 * nubes
                col = tuple(int(col[i] * (1 - c) + 245 * c) for i in range(3))
            row.append(col)
        img.append(row)
    if crateres:
        _craters(img, w, h, rnd, crateres * 3 // 4, rmin=2, rmax=5)
    return w, h, img


def gigante(w=192, h=96, seed=21):
    """A gas giant: warped bands of cream, ochre and rust with a storm eye."""
    warp = _sphere_field(w, h, seed, 2.0, 4)
    img = []
    for y in range(h):
        row = []
        for x in range(w):
            t = y / h + 0.06 * (warp[y][x] - 0.5)
            band = 0.5 + 0.5 * math.sin(t * 38) * math.cos(t * 11)
            col = _ramp([(0, (150, 80, 45)), (0.5, (215, 170, 120)), (1, (245, 230, 200))], band)
            d = math.hypot((x - w * 0.3) / 10.0, (y - h * 0.62) / 6.0)
            if d < 1:
                col = tuple(int(c * (0.75 + 0.25 * d)) for c in (230, 110, 70))
            row.append(col)
        img.append(row)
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


def caparazon(size=256, cells=8, seed=13):
    """Grey armour plates for the bosses' hides (tinted by each part's colour): jittered cells
    with dark seams, a lighter ridge in each plate and a fine grain; tiles both ways."""
    rnd = random.Random(seed)
    pts = [[(i + rnd.uniform(0.15, 0.85), j + rnd.uniform(0.15, 0.85)) for i in range(cells)] for j in range(cells)]
    img = []
    step = size / cells
    for y in range(size):
        row = []
        for x in range(size):
            u, v = x / step, y / step
            ci, cj = int(u), int(v)
            d1 = d2 = 9.0
            for dj in (-1, 0, 1):
                for di in (-1, 0, 1):
                    i, j = ci + di, cj + dj
                    px, py = pts[j % cells][i % cells]
                    d = math.hypot(u - (px + i - i % cells), v - (py + j - j % cells))
                    if d < d1:
                        d1, d2 = d, d1
                    elif d < d2:
                        d2 = d
            edge = d2 - d1
            k = 0.35 if edge < 0.06 else 0.55 + 0.45 * min(1.0, edge * 2.2) * (1 - 0.4 * d1)
            k *= 0.92 + 0.08 * math.sin(x * 1.7) * math.sin(y * 1.3)
            g = int(max(0, min(255, 255 * k)))
            row.append((g, g, g))
        img.append(row)
    return size, size, img


def placas_metal(size=128):
    """Grey metal deck plates: four panels with bevelled seams, rivets and faint scratches
    (tinted by the material's colour; tiles both ways)."""
    rnd = random.Random(17)
    scratches = [(rnd.randrange(size), rnd.randrange(size), rnd.uniform(0, math.pi), rnd.randrange(8, 30))
                 for _ in range(14)]
    img = []
    half = size // 2
    for y in range(size):
        row = []
        for x in range(size):
            u, v = x % half, y % half
            edge = min(u, v, half - 1 - u, half - 1 - v)
            k = 0.62 + 0.05 * ((x // half + y // half) % 2)
            if edge == 0:
                k = 0.3
            elif edge == 1:
                k = 0.85 if (u == 1 or v == 1) else 0.45
            for rx, ry in ((5, 5), (half - 6, 5), (5, half - 6), (half - 6, half - 6)):
                if (u - rx) ** 2 + (v - ry) ** 2 <= 3:
                    k = 0.9 if (u - rx) + (v - ry) < 0 else 0.5
            k += 0.03 * math.sin(x * 0.31 + y * 0.17)
            g = int(max(0, min(255, 255 * k)))
            row.append((g, g, g))
        img.append(row)
    for sx, sy, a, n in scratches:
        for t in range(n):
            x, y = int(sx + t * math.cos(a)) % size, int(sy + t * math.sin(a)) % size
            g = min(255, img[y][x][0] + 22)
            img[y][x] = (g, g, g)
    return size, size, img


# The planet templates' surface maps (the world's planet and its destination sphere).
PLANETAS = {"Crac": 1, "Frotstz": 2, "Sand": 3, "Incand": 4, "Queb": 5, "Torm": 6}


def vestir_planetas():
    import json
    for nombre, n in PLANETAS.items():
        for plantilla, hijo in (("textura" + nombre, None), (nombre, "superficie")):
            path = os.path.join(ROOT, "mundosPlanetas", plantilla + ".json")
            if not os.path.exists(path):
                continue
            d = json.load(open(path))
            obj = d if hijo is None else next(c for c in d["children"] if c["name"] == hijo)
            for c in obj["components"]:
                if c["type"] == "MeshRenderer":
                    c["material"] = {"color": [1, 1, 1, 1], "shader": "lit", "texture": "fondos/planeta%d" % n}
            with open(path, "w") as f:
                f.write(json.dumps(d, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    vestir_planetas()
    salidas = [("fondos/estrellas", estrellas()), ("fondos/planeta", planeta()),
               ("imagenes/flechaTutorial", flecha_tutorial()), ("fondos/planetaGigante", gigante()),
               ("fondos/caparazon", caparazon()), ("fondos/placasMetal", placas_metal())]
    salidas += [("fondos/planeta%d" % n, mundo(n)) for n in MUNDOS]
    for name, (w, h, px) in salidas:
        write_png(os.path.join(ROOT, name + ".png"), w, h, px)
        print("wrote", name)
