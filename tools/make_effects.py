#!/usr/bin/env python3
"""Writes the game's effects: the glow and fire textures (resources/imagenes/efectos/) and the
explosion, hit-spark and engine-exhaust templates that use them. Run by hand; its output is kept
in the repository: python3 tools/make_effects.py

Particles are billboards, so effects look the same from every camera. Explosions keep the
behaviours their templates already carry (the animator that ends them); only their looks are
written here.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_textures import write_png  # noqa: E402
from mesh_kit import glow_texture_pixels  # noqa: E402

RES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
TEX = "imagenes/efectos/"


def fuego_pixels(size=128, seed=5):
    """A ball of fire: a hot core and ragged flame tongues fading to black at the edge."""
    rnd = random.Random(seed)
    waves = [(rnd.randint(3, 9), rnd.uniform(0, 6.3), rnd.uniform(0.04, 0.12)) for _ in range(6)]
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            dx, dy = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
            d = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            edge = 0.78 + sum(amp * math.sin(k * a + ph) for k, ph, amp in waves)
            t = max(0.0, 1 - d / max(edge, 0.2))
            grain = 0.85 + 0.15 * math.sin(x * 0.9 + math.sin(y * 0.7) * 3)
            k = min(1.0, t * 1.6) * grain
            r = min(1.0, k * 1.3)
            g = min(1.0, k * k * 1.1)
            b = min(1.0, k ** 4 * 0.9)
            row.append((int(r * 255), int(g * 255), int(b * 255)))
        rows.append(row)
    return rows


def png(name, size, rows):
    write_png(os.path.join(RES, TEX + name + ".png"), size, size, rows)


def mat(color, texture=None, shader="additive"):
    m = {"color": list(color), "shader": shader}
    if texture:
        m["texture"] = TEX + texture
    return m


def emitter(name, burst, lifetime, speed, size, end_size, c0, c1, texture="brillo", rate=0.0, looping=False,
            shape="sphere", radius=0.2, angle=25.0, spread=0.7, duration=1.0, pos=(0, 0, 0), rot=(0, 0, 0),
            shader="additive"):
    """A child with a particle system (texture None: the renderer's soft dot)."""
    return {"name": name, "position": list(pos), "rotation": list(rot),
            "components": [{"type": "ParticleSystem", "duration": duration, "looping": looping,
                            "playOnAwake": True, "emissionRate": rate, "burstCount": burst,
                            "maxParticles": burst + int(rate * lifetime) + 4,
                            "startLifetime": lifetime, "startSpeed": speed, "speedSpread": spread,
                            "startSize": size, "endSize": end_size, "startColor": list(c0), "endColor": list(c1),
                            "shape": shape, "shapeRadius": radius, "shapeAngle": angle,
                            "material": mat((1, 1, 1, 1), texture, shader)}]}


def explosion(size, hot, smoke=True, debris=None, flash=1.0):
    """Children of an explosion of the given size (world units across): a flash, a fireball,
    sparks, smoke and optional debris."""
    s = size
    kids = [
        emitter("destello", 1, 0.35, 0.0, s * 1.6 * flash, s * 2.4 * flash, (1, 0.95, 0.8, 1), (1, 0.5, 0.1, 0)),
        emitter("bolaFuego", 7, 0.7, s * 0.9, s * 0.7, s * 1.2, (1, 0.8, 0.45, 1), (0.6, 0.1, 0.02, 0),
                texture="fuego", radius=s * 0.15),
        emitter("chispas", 26, 0.55, s * 6.0, s * 0.14, 0.0, tuple(hot) + (1,), (1, 0.25, 0.05, 0),
                radius=s * 0.1, spread=0.6),
    ]
    if smoke:
        kids.append(emitter("humo", 6, 1.0, s * 0.8, s * 0.5, s * 1.3, (0.22, 0.2, 0.2, 0.55), (0.1, 0.1, 0.1, 0),
                            texture=None, shader="transparent", radius=s * 0.2))
    if debris:
        kids.append(emitter("escombros", 10, 0.9, s * 3.5, s * 0.16, s * 0.1, tuple(debris) + (1,),
                            tuple(c * 0.5 for c in debris) + (0,), texture=None, shader="transparent",
                            radius=s * 0.15))
    return kids


def restyle(path, kids, keep=()):
    """Gives a template new looks: its behaviours and the children named in keep stay."""
    full = os.path.join(RES, path + ".json")
    d = json.load(open(full))
    d["children"] = [c for c in d.get("children", []) if c.get("name") in keep] + kids
    with open(full, "w") as f:
        f.write(json.dumps(d, indent=1, ensure_ascii=False) + "\n")


def dress(path, kids, unlit=()):
    """Adds (or replaces, by name) look children of a template; the children named in unlit
    draw in their own colour without lighting (shots that glow)."""
    full = os.path.join(RES, path + ".json")
    d = json.load(open(full))
    names = {k["name"] for k in kids}
    d["children"] = [c for c in d.get("children", []) if c.get("name") not in names] + kids
    for c in d["children"]:
        if c.get("name") in unlit:
            for comp in c.get("components", []):
                if comp["type"] == "MeshRenderer":
                    comp["material"]["shader"] = "unlit"
    with open(full, "w") as f:
        f.write(json.dumps(d, indent=1, ensure_ascii=False) + "\n")


def glow(color, size=0.9, rate=40.0, lifetime=0.14, name="brillo", pos=(0, 0, 0)):
    """A steady glow around something small and fast: a short-lived cloud that trails it."""
    c0 = tuple(color) + (0.9,)
    c1 = tuple(color) + (0.0,)
    return emitter(name, 1, lifetime, 0.0, size, size * 0.3, c0, c1, rate=rate, looping=True, radius=0.05,
                   pos=pos)


def exhaust(name, pos, size, color=(1.0, 0.6, 0.2)):
    """An engine's exhaust: a hot cone of glow pointing backward (-z) from pos."""
    return emitter(name, 0, 0.2, 5.0, size, size * 0.15, (1, 0.95, 0.85, 1), tuple(color) + (0,), rate=45.0,
                   looping=True, shape="cone", angle=8.0, radius=0.05, spread=0.4, pos=pos, rot=(0, 180, 0))


def cielo():
    """A night sky of still stars for a stage without a backdrop: two emitters that scatter
    their stars once over a flat disc below the play plane (tiny quads cost far less to draw
    than a screen-wide textured backdrop)."""
    def capa(name, n, size, color, seed):
        e = emitter(name, n, 1.0e6, 0.0, size, -1.0, tuple(color) + (1,), tuple(color) + (1,), radius=1.0)
        e["components"][0]["randomSeed"] = seed
        e["components"][0]["maxParticles"] = n
        return e
    return {"name": "cieloEstrellas", "position": [-7.5, -40, -3.5], "scale": [90, 0.01, 55],
            "children": [capa("estrellasTenues", 260, 0.35, (0.55, 0.6, 0.8), 11),
                         capa("estrellasBrillantes", 60, 0.7, (1.0, 0.95, 0.85), 12)]}


def dress_scene(name, objects, camera_background=None):
    """Puts objects (replacing those of the same names) into a scene of resources/scenes/."""
    full = os.path.join(RES, "scenes", name + ".json")
    d = json.load(open(full))
    names = {o["name"] for o in objects}
    d["objects"] = [o for o in d["objects"] if o.get("name") not in names | {"fondoEstrellas"}]
    at = next(i for i, o in enumerate(d["objects"]) if o.get("name") == "Main Camera") + 1
    d["objects"][at:at] = objects
    if camera_background:
        cam = d["objects"][at - 1]
        for c in cam["components"]:
            if c["type"] == "Camera":
                c["backgroundColor"] = list(camera_background)
    with open(full, "w") as f:
        f.write(json.dumps(d, indent=1, ensure_ascii=False) + "\n")


def save(path, obj):
    full = os.path.join(RES, path + ".json")
    with open(full, "w") as f:
        f.write(json.dumps(obj, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    png("brillo", 64, glow_texture_pixels(64, (1.0, 1.0, 1.0), (1.0, 1.0, 1.0), power=2.2))
    png("fuego", 128, fuego_pixels())
    restyle("enemigos/explosionEnemigo", explosion(2.2, (1, 0.85, 0.4), debris=(0.45, 0.4, 0.38)))
    restyle("asteroides/explosionAsteroide", explosion(2.2, (1, 0.75, 0.45), debris=(0.5, 0.42, 0.33), flash=0.7))
    restyle("explosionNave", explosion(3.0, (0.7, 0.9, 1.0), debris=(0.7, 0.75, 0.82)))
    # The boss's ground blast and the small blasts along its body as it dies: they end by their
    # animation's event, like the others.
    ending = lambda speed: [{"type": "Animator", "controller": "efectoExplosion", "speed": speed},
                            {"type": "extingirExplosion"}, {"type": "eliminarExplosion", "state": "explotar"}]
    save("PS_explosion_suelo", {"name": "PS_explosion_suelo", "components": ending(0.7),
                                "children": explosion(6.0, (1, 0.8, 0.4), debris=(0.4, 0.3, 0.2))})
    save("explosionLogica", {"name": "explosionLogica", "components": ending(1.1),
                             "children": explosion(1.6, (1, 0.8, 0.4), smoke=False)})
    # A short spray of sparks where a shot strikes: one object (hits are many).
    chispas = emitter("chispas", 12, 0.3, 9.0, 0.26, 0.0, (1, 0.95, 0.6, 1), (1, 0.35, 0.05, 0), radius=0.1)
    save("chispasImpacto", {"name": "chispasImpacto",
                            "components": [{"type": "autoDestruir", "totalDuracion": 0.4}] + chispas["components"]})
    # Shots, missiles and bombs glow and trail.
    dress("disparo", [glow((0.5, 1.0, 0.7))], unlit=("bala",))
    dress("disparoRetorno", [glow((0.3, 1.0, 0.4))], unlit=("bala",))
    dress("disparoDifusion", [glow((0.45, 0.8, 1.0), size=1.0)], unlit=("bala", "halo"))
    dress("disparo_enemigo", [glow((1.0, 0.3, 0.15), size=1.1)], unlit=("forma",))
    dress("misiles", [emitter("estela", 0, 0.45, 0.3, 0.45, 0.9, (1, 0.7, 0.3, 0.9), (0.4, 0.4, 0.4, 0), rate=40.0,
                              looping=True, radius=0.05)], unlit=("punta",))
    dress("bombas", [glow((1.0, 0.6, 0.2), size=0.6, rate=25.0, name="chispaMecha", pos=(0, 0.45, 0))])
    # The ship's engines: the two nacelles and the centre turbine.
    modelo = "naves/nave"
    full = os.path.join(RES, modelo + ".json")
    d = json.load(open(full))
    salida = next(c for c in d["children"] if c["name"] == "animacionSalida")
    # (tools/make_shapes.py draws the hull at 1.2 times its model: the nacelles end at x = +-0.96,
    # z = -1.74, the tail at z = -1.62.)
    motores = [exhaust("escapeIzq", (-0.96, 0, -1.8), 0.6), exhaust("escapeDer", (0.96, 0, -1.8), 0.6),
               exhaust("escapeCentro", (0, 0, -1.7), 0.45, color=(0.4, 0.8, 1.0))]
    nombres = {m["name"] for m in motores}
    salida["children"] = [c for c in salida["children"] if c["name"] not in nombres] + motores
    # Sparks that leap off the hull while the energy runs low (the HUD shows them below 30 %). The
    # stages turn the ship over (its local -y faces the camera), so they start on that side.
    chispas = emitter("chispass", 0, 0.45, 4.0, 0.6, 0.1, (1, 0.6, 0.15, 1), (0.9, 0.15, 0.02, 0), rate=40.0,
                      looping=True, radius=0.6, spread=0.8, pos=(0, -0.6, -0.2))
    d["children"] = [c for c in d["children"] if c["name"] != chispas["name"]] + [chispas]
    with open(full, "w") as f:
        f.write(json.dumps(d, indent=1, ensure_ascii=False) + "\n")
    # The practice stage: deep space with still stars.
    dress_scene("practica", [cielo()], camera_background=(0.01, 0.012, 0.035, 1))
    print("effects written")
