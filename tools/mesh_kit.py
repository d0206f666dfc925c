"""Low-poly modelling kit for the generators in tools/: builds flat-shaded meshes with a colour
per vertex and writes them as mesh files (resources/meshes/NAME.json) that the engine loads
once and shares ({"file": "meshes/NAME"} in a MeshFilter).

Every face is oriented outward: a triangle (a, b, c) faces where cross(b - a, c - a) points,
which is the engine's front face. Parts are built around an inside point (or axis) that tells
outward from inward, so callers never care about winding.
"""
import json
import math
import os
import random

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def shade(col, k):
    return tuple(min(1.0, c * k) for c in col[:3])


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


class Model:
    def __init__(self):
        self.v = []
        self.c = []

    def tri(self, a, b, c, col, inside=None, outward=None):
        """One face; turned so it faces away from `inside` (a point) or along `outward`."""
        n = cross(sub(b, a), sub(c, a))
        if dot(n, n) < 1e-14:
            return
        if outward is None and inside is not None:
            centre = tuple((a[i] + b[i] + c[i]) / 3 for i in range(3))
            outward = sub(centre, inside)
        if outward is not None and dot(n, outward) < 0:
            b, c = c, b
        self.v += [a, b, c]
        self.c += [col, col, col]

    def quad(self, a, b, c, d, col, inside=None, outward=None):
        self.tri(a, b, c, col, inside, outward)
        self.tri(a, c, d, col, inside, outward)

    def add(self, other, fn=None):
        for p, col in zip(other.v, other.c):
            self.v.append(fn(p) if fn else p)
            self.c.append(col)
        return self

    def transformed(self, fn):
        """The model moved by fn; a mirroring fn keeps the faces turned outward."""
        m = Model().add(self, fn)
        o = fn((0.0, 0.0, 0.0))
        x, y, z = [sub(fn(e), o) for e in ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0))]
        det = (x[0] * (y[1] * z[2] - y[2] * z[1]) - x[1] * (y[0] * z[2] - y[2] * z[0]) +
               x[2] * (y[0] * z[1] - y[1] * z[0]))
        if det < 0:
            for i in range(0, len(m.v) - 2, 3):
                m.v[i + 1], m.v[i + 2] = m.v[i + 2], m.v[i + 1]
                m.c[i + 1], m.c[i + 2] = m.c[i + 2], m.c[i + 1]
        return m

    def json(self, name):
        r = lambda x: round(x, 4)
        return {"name": name,
                "vertices": [[r(p[0]), r(p[1]), r(p[2])] for p in self.v],
                "triangles": list(range(len(self.v))),
                "colors": [[r(c[0]), r(c[1]), r(c[2])] for c in self.c]}

    def write(self, name):
        path = os.path.join(RES, "meshes", name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(json.dumps(self.json(name), separators=(",", ":")) + "\n")
        return "meshes/" + name


# ---- Transforms ----------------------------------------------------------------------------

def rot_x(deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return lambda p: (p[0], p[1] * ca - p[2] * sa, p[1] * sa + p[2] * ca)


def rot_y(deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return lambda p: (p[0] * ca + p[2] * sa, p[1], -p[0] * sa + p[2] * ca)


def rot_z(deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return lambda p: (p[0] * ca - p[1] * sa, p[0] * sa + p[1] * ca, p[2])


def move(dx, dy, dz):
    return lambda p: (p[0] + dx, p[1] + dy, p[2] + dz)


def scale(sx, sy, sz):
    # Positive factors only (a negative one would turn the faces inside out: use mirror_x).
    assert sx > 0 and sy > 0 and sz > 0
    return lambda p: (p[0] * sx, p[1] * sy, p[2] * sz)


def chain(*fns):
    def f(p):
        for g in fns:
            p = g(p)
        return p
    return f


def mirrored_x(m):
    """The model's mirror image across x = 0 (its faces turned back outward)."""
    out = Model()
    for i in range(0, len(m.v), 3):
        a, b, c = [(-p[0], p[1], p[2]) for p in m.v[i:i + 3]]
        out.v += [a, c, b]
        out.c += m.c[i:i + 3]
    return out


def mirror_x(m):
    """The model and its mirror image across x = 0."""
    return Model().add(m).add(mirrored_x(m))


# ---- Parts ---------------------------------------------------------------------------------

def lathe(profile, sides, colors, sx=1.0, sy=1.0, axis="z", phase=0.0):
    """Turns a profile [(t, radius), ...] around an axis (x, y or z) through the origin.
    colors: one colour, or one per band (between profile points). sx / sy squash the section."""
    m = Model()
    if not isinstance(colors[0], (tuple, list)):
        colors = [colors]
    pts = lambda t, r, k: (r * sx * math.cos(2 * math.pi * k / sides + phase),
                           r * sy * math.sin(2 * math.pi * k / sides + phase), t)
    for i in range(len(profile) - 1):
        (t0, r0), (t1, r1) = profile[i], profile[i + 1]
        col = colors[min(i, len(colors) - 1)]
        inside = (0, 0, (t0 + t1) / 2)
        for k in range(sides):
            a, b = pts(t0, r0, k), pts(t0, r0, k + 1)
            c, d = pts(t1, r1, k + 1), pts(t1, r1, k)
            lit = shade(col, 0.9 + 0.2 * ((k % 2) == 0))
            if r0 > 1e-6 and r1 > 1e-6:
                m.quad(a, b, c, d, lit, inside)
            elif r0 > 1e-6:
                m.tri(a, b, d, lit, inside)
            elif r1 > 1e-6:
                m.tri(a, c, d, lit, inside)
    # Flat caps where the profile ends on a radius.
    for t, r in (profile[0], profile[-1]):
        if r > 1e-6:
            col = colors[0] if (t, r) == profile[0] else colors[-1]
            centre = (0, 0, t)
            for k in range(sides):
                m.tri(centre, pts(t, r, k), pts(t, r, k + 1), shade(col, 0.8),
                      outward=(0, 0, -1 if (t, r) == profile[0] else 1))
    # Turns (not mirrors), so the faces keep their outward side.
    if axis == "x":
        return m.transformed(lambda p: (p[2], p[1], -p[0]))
    if axis == "y":
        return m.transformed(lambda p: (p[0], p[2], -p[1]))
    return m


def tube(p0, p1, radii, cols, sides=6, sx=1.0, sy=1.0):
    """A tapered limb or pipe from p0 to p1: the radii run evenly along it, one colour per band."""
    d = sub(p1, p0)
    L = math.sqrt(dot(d, d))
    prof = [(L * i / (len(radii) - 1), r) for i, r in enumerate(radii)]
    m = lathe(prof, sides, cols, sx, sy)
    pitch = -math.degrees(math.asin(max(-1.0, min(1.0, d[1] / L))))
    yaw = math.degrees(math.atan2(d[0], d[2]))
    return m.transformed(chain(rot_x(pitch), rot_y(yaw), move(*p0)))


def slab(poly, thickness, color, edge=None, plane="xz", bevel=0.0, thin=False):
    """A flat plate: the polygon poly [(u, v), ...] (convex, any order of turn) extruded by
    thickness. plane "xz" lays it flat (thickness along y), "xy" upright facing z, "yz" a fin.
    thin: no edge faces (leaves and blades, where only the two sides show)."""
    m = Model()
    edge = edge or shade(color, 0.7)
    h = thickness / 2
    cu = sum(p[0] for p in poly) / len(poly)
    cv = sum(p[1] for p in poly) / len(poly)

    def at(u, v, w):
        if plane == "xz":
            return (u, w, v)
        if plane == "xy":
            return (u, v, w)
        return (w, u, v)  # "yz"

    inside = at(cu, cv, 0)
    top = [at(u + (cu - u) * bevel, v + (cv - v) * bevel, h) for u, v in poly]
    bot = [at(u + (cu - u) * bevel, v + (cv - v) * bevel, -h) for u, v in poly]
    mid_t = [at(u, v, h * (1 - bevel)) for u, v in poly] if bevel else top
    mid_b = [at(u, v, -h * (1 - bevel)) for u, v in poly] if bevel else bot
    n = len(poly)
    for i in range(1, n - 1):
        m.tri(top[0], top[i], top[i + 1], color, inside)
        m.tri(bot[0], bot[i], bot[i + 1], shade(color, 0.6), inside)
    for i in range(n if not thin else 0):
        j = (i + 1) % n
        m.quad(mid_t[i], mid_t[j], mid_b[j], mid_b[i], edge, inside)
        if bevel:
            m.quad(top[i], top[j], mid_t[j], mid_t[i], shade(color, 0.85), inside)
            m.quad(bot[i], bot[j], mid_b[j], mid_b[i], shade(color, 0.5), inside)
    return m


def box(cx, cy, cz, sx, sy, sz, color):
    m = Model()
    x0, x1, y0, y1, z0, z1 = cx - sx / 2, cx + sx / 2, cy - sy / 2, cy + sy / 2, cz - sz / 2, cz + sz / 2
    inside = (cx, cy, cz)
    P = lambda x, y, z: (x, y, z)
    m.quad(P(x0, y1, z0), P(x1, y1, z0), P(x1, y1, z1), P(x0, y1, z1), color, inside)
    m.quad(P(x0, y0, z0), P(x1, y0, z0), P(x1, y0, z1), P(x0, y0, z1), shade(color, 0.55), inside)
    m.quad(P(x0, y0, z0), P(x0, y1, z0), P(x0, y1, z1), P(x0, y0, z1), shade(color, 0.8), inside)
    m.quad(P(x1, y0, z0), P(x1, y1, z0), P(x1, y1, z1), P(x1, y0, z1), shade(color, 0.8), inside)
    m.quad(P(x0, y0, z0), P(x1, y0, z0), P(x1, y1, z0), P(x0, y1, z0), shade(color, 0.7), inside)
    m.quad(P(x0, y0, z1), P(x1, y0, z1), P(x1, y1, z1), P(x0, y1, z1), shade(color, 0.9), inside)
    return m


def _icosahedron():
    t = (1 + 5 ** 0.5) / 2
    v = [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t), (0, -1, -t), (0, 1, -t),
         (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]
    f = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4), (11, 10, 2), (10, 7, 6),
         (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8), (3, 8, 9), (4, 9, 5), (2, 4, 11), (6, 2, 10),
         (8, 6, 7), (9, 8, 1)]
    return [tuple(c / math.sqrt(dot(p, p)) for c in p) for p in v], f


def blob(subdiv, radius, colors, rough=0.0, seed=1, stretch=(1, 1, 1), spots=None):
    """A sphere of subdivided triangles; rough pushes vertices in and out (rocks), colors is one
    colour or (low, high) blended by height; spots: a colour that marks random faces (craters)."""
    v, f = _icosahedron()
    for _ in range(subdiv):
        mids = {}
        nf = []

        def mid(i, j):
            key = (min(i, j), max(i, j))
            if key not in mids:
                p = tuple((v[i][k] + v[j][k]) / 2 for k in range(3))
                l = math.sqrt(dot(p, p))
                v.append(tuple(c / l for c in p))
                mids[key] = len(v) - 1
            return mids[key]

        for a, b, c in f:
            ab, bc, ca = mid(a, b), mid(b, c), mid(c, a)
            nf += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
        f = nf
    rnd = random.Random(seed)
    # Smooth lumps: a few random bumps summed.
    bumps = [(tuple(rnd.gauss(0, 1) for _ in range(3)), rnd.uniform(-1, 1)) for _ in range(7)]
    bumps = [(tuple(c / math.sqrt(dot(d, d)) for c in d), w) for d, w in bumps]
    heights = []
    pos = []
    for p in v:
        h = sum(w * max(0.0, dot(p, d)) ** 3 for d, w in bumps) + rnd.uniform(-0.35, 0.35)
        heights.append(h)
        k = radius * (1 + rough * h)
        pos.append((p[0] * k * stretch[0], p[1] * k * stretch[1], p[2] * k * stretch[2]))
    lo, hi = min(heights), max(heights)
    m = Model()
    two = isinstance(colors[0], (tuple, list))
    for a, b, c in f:
        t = ((heights[a] + heights[b] + heights[c]) / 3 - lo) / max(hi - lo, 1e-6)
        col = mix(colors[0], colors[1], t) if two else colors
        if spots and rnd.random() < 0.05:
            col = spots
        col = shade(col, rnd.uniform(0.94, 1.04))
        m.tri(pos[a], pos[b], pos[c], col, inside=(0, 0, 0))
    return m


def glow_texture_pixels(size, core, rim, power=2.0):
    """A round soft glow: core colour in the middle fading to rim and then to black (for
    additive quads)."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot((x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1)
            k = max(0.0, 1 - d) ** power
            hot = max(0.0, 1 - d * 2.2) ** 2
            row.append(tuple(int(min(255, (rim[i] * k + (core[i] - rim[i]) * hot) * 255)) for i in range(3)))
        rows.append(row)
    return rows


def ring(radius, tube, sides, tube_sides, color, sy=1.0):
    """A torus around the y axis (a ring lying flat); sy squashes the tube's height."""
    m = Model()
    P = lambda i, j: ((radius + tube * math.cos(2 * math.pi * j / tube_sides)) * math.cos(2 * math.pi * i / sides),
                      tube * sy * math.sin(2 * math.pi * j / tube_sides),
                      (radius + tube * math.cos(2 * math.pi * j / tube_sides)) * math.sin(2 * math.pi * i / sides))
    for i in range(sides):
        for j in range(tube_sides):
            a0 = 2 * math.pi * (i + 0.5) / sides
            centre = (radius * math.cos(a0), 0, radius * math.sin(a0))
            lit = shade(color, 0.85 + 0.25 * max(0.0, math.sin(2 * math.pi * (j + 0.5) / tube_sides)))
            m.quad(P(i, j), P(i + 1, j), P(i + 1, j + 1), P(i, j + 1), lit, inside=centre)
    return m


def preview(model, path, view="top", size=256, extent=None):
    """A quick flat-shaded picture of a model (for checking a generator's output by eye):
    "top" looks down -y (x right, z up the picture), "front" looks along +z."""
    import struct
    import zlib
    pts = model.v
    proj = (lambda p: (p[0], p[2], p[1])) if view == "top" else (lambda p: (p[0], p[1], -p[2]))
    if view == "enemy":
        proj = lambda p: (p[0], p[1], -p[2])
    ext = extent or max(max(abs(c) for c in proj(p)[:2]) for p in pts) * 1.1
    img = [[(20, 22, 30)] * size for _ in range(size)]
    zb = [[-1e9] * size for _ in range(size)]
    light = (0.4, 0.8, 0.45)
    for i in range(0, len(pts), 3):
        a, b, c = pts[i:i + 3]
        n = cross(sub(b, a), sub(c, a))
        l = math.sqrt(dot(n, n)) or 1
        n = tuple(x / l for x in n)
        k = 0.35 + 0.75 * max(0.0, dot(n, light))
        col = tuple(int(min(255, 255 * ch * k)) for ch in model.c[i])
        q = [proj(p) for p in (a, b, c)]
        sx = [(x / ext * 0.5 + 0.5) * size for x, _, _ in q]
        sy = [(0.5 - y / ext * 0.5) * size for _, y, _ in q]
        sz = [z for _, _, z in q]
        x0, x1 = max(0, int(min(sx))), min(size - 1, int(max(sx)) + 1)
        y0, y1 = max(0, int(min(sy))), min(size - 1, int(max(sy)) + 1)
        den = (sy[1] - sy[2]) * (sx[0] - sx[2]) + (sx[2] - sx[1]) * (sy[0] - sy[2])
        if abs(den) < 1e-9:
            continue
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                w0 = ((sy[1] - sy[2]) * (x - sx[2]) + (sx[2] - sx[1]) * (y - sy[2])) / den
                w1 = ((sy[2] - sy[0]) * (x - sx[2]) + (sx[0] - sx[2]) * (y - sy[2])) / den
                w2 = 1 - w0 - w1
                if min(w0, w1, w2) < 0:
                    continue
                z = w0 * sz[0] + w1 * sz[1] + w2 * sz[2]
                if z > zb[y][x]:
                    zb[y][x] = z
                    img[y][x] = col
    raw = b"".join(b"\x00" + bytes(ch for px in row for ch in px) for row in img)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))
