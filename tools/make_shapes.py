#!/usr/bin/env python3
"""Gives the ten enemy kinds and the nine asteroids their shapes (low-poly parts built from
the engine's primitives). Run by hand; the templates it edits are kept in the repository.

Enemies are turned (90, 0, 0) in the field, so a part's local x and y lie in the play plane
(y toward the top of the screen) and local z points down into the ground.
"""
import json
import math
import os

R = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def part(name, mesh, color, pos=(0, 0, 0), scale=(1, 1, 1), rot=(0, 0, 0), shader="lit"):
    return {"name": name, "position": list(pos), "rotation": list(rot), "scale": list(scale),
            "components": [{"type": "MeshFilter", "mesh": mesh},
                           {"type": "MeshRenderer", "material": {"color": list(color) + [1], "shader": shader}}]}


GLOW = "unlit"
ENEMIGOS = {
    1: [part("forma", "cube", (0.85, 0.15, 0.15), scale=(0.9, 1.5, 0.5)),
        part("alas", "cube", (0.55, 0.08, 0.08), (0, -0.2, 0), (2.8, 0.5, 0.15)),
        part("cabina", "sphere", (1.0, 0.85, 0.3), (0, 0.35, -0.25), (0.45, 0.45, 0.45), shader=GLOW)],
    2: [part("forma", "cylinder", (0.95, 0.5, 0.1), scale=(2.2, 0.12, 2.2), rot=(90, 0, 0)),
        part("cupula", "sphere", (0.6, 0.9, 1.0), (0, 0, -0.2), (0.9, 0.9, 0.6)),
        part("luces", "cylinder", (1.0, 0.95, 0.5), (0, 0, 0.05), (2.3, 0.04, 2.3), (90, 0, 0), shader=GLOW)],
    3: [part("forma", "capsule", (0.95, 0.85, 0.15), scale=(0.7, 0.9, 0.7)),
        part("vainaIzq", "capsule", (0.6, 0.5, 0.1), (-0.9, -0.2, 0), (0.35, 0.6, 0.35)),
        part("vainaDer", "capsule", (0.6, 0.5, 0.1), (0.9, -0.2, 0), (0.35, 0.6, 0.35))],
    4: [part("forma", "cylinder", (0.2, 0.8, 0.3), scale=(2.0, 0.1, 2.0), rot=(90, 0, 0)),
        part("nucleo", "sphere", (0.7, 1.0, 0.4), scale=(0.8, 0.8, 0.8), shader=GLOW)] +
       [part("pua%d" % i, "cube", (0.1, 0.45, 0.15), (1.1 * math.cos(a), 1.1 * math.sin(a), 0), (0.25, 0.25, 0.25),
             (0, 0, math.degrees(a) + 45)) for i, a in enumerate([k * math.pi / 2 for k in range(4)])],
    5: [part("forma", "cube", (0.1, 0.85, 0.9), scale=(0.5, 2.0, 0.4)),
        part("aletaIzq", "cube", (0.05, 0.5, 0.6), (-0.45, -0.7, 0), (0.8, 0.5, 0.1), (0, 0, 30)),
        part("aletaDer", "cube", (0.05, 0.5, 0.6), (0.45, -0.7, 0), (0.8, 0.5, 0.1), (0, 0, -30)),
        part("motor", "sphere", (0.6, 1.0, 1.0), (0, -1.0, 0), (0.3, 0.3, 0.3), shader=GLOW)],
    6: [part("forma", "sphere", (0.2, 0.35, 0.95), scale=(1.3, 1.3, 1.3)),
        part("anillo", "cylinder", (0.7, 0.8, 1.0), scale=(2.4, 0.05, 2.4), rot=(70, 0, 0))],
    7: [part("forma", "cube", (0.55, 0.2, 0.8), scale=(2.6, 0.9, 0.25)),
        part("aguijonIzq", "capsule", (0.35, 0.1, 0.5), (-0.9, -0.6, 0), (0.25, 0.5, 0.25)),
        part("aguijonDer", "capsule", (0.35, 0.1, 0.5), (0.9, -0.6, 0), (0.25, 0.5, 0.25)),
        part("ojo", "sphere", (1.0, 0.4, 1.0), (0, 0.2, -0.15), (0.4, 0.4, 0.4), shader=GLOW)],
    8: [part("forma", "cube", (0.95, 0.35, 0.65), scale=(2.2, 0.45, 0.35)),
        part("cruz", "cube", (0.95, 0.35, 0.65), scale=(0.45, 2.2, 0.35)),
        part("centro", "cylinder", (1.0, 0.8, 0.9), scale=(0.7, 0.2, 0.7), rot=(90, 0, 0), shader=GLOW)],
    9: [part("forma", "cube", (0.9, 0.95, 1.0), scale=(1.1, 1.1, 1.1), rot=(45, 45, 0)),
        part("cristalA", "sphere", (0.6, 0.9, 1.0), (0.9, 0.6, 0), (0.35, 0.35, 0.35), shader=GLOW),
        part("cristalB", "sphere", (0.6, 0.9, 1.0), (-0.9, -0.6, 0), (0.35, 0.35, 0.35), shader=GLOW)],
    10: [part("forma", "cube", (0.25, 0.22, 0.2), scale=(1.8, 1.6, 0.7)),
         part("blindaje", "cube", (0.85, 0.65, 0.15), (0, 0.2, -0.3), (1.2, 0.9, 0.2)),
         part("canonIzq", "cylinder", (0.5, 0.45, 0.4), (-0.75, -1.0, 0), (0.3, 0.6, 0.3)),
         part("canonDer", "cylinder", (0.5, 0.45, 0.4), (0.75, -1.0, 0), (0.3, 0.6, 0.3))],
}


def asteroide(n):
    # A lumpy rock: a core and a few offset, turned chunks, different for each template.
    rnd = __import__("random").Random(100 + n)
    partes = [part("forma", "sphere", (0.6, 0.5, 0.4), scale=(0.9, 0.75, 0.85))]
    for i in range(3 + n % 3):
        a = rnd.uniform(0, 2 * math.pi)
        r = rnd.uniform(0.2, 0.35)
        s = rnd.uniform(0.35, 0.6)
        partes.append(part("trozo%d" % i, "cube" if (i + n) % 2 else "sphere", (0.55, 0.47, 0.38),
                           (r * math.cos(a), rnd.uniform(-0.15, 0.15), r * math.sin(a)),
                           (s, s * rnd.uniform(0.6, 1.0), s * rnd.uniform(0.7, 1.0)),
                           (rnd.uniform(0, 90), rnd.uniform(0, 90), rnd.uniform(0, 90))))
    return partes


def poner(path, partes):
    full = os.path.join(R, path)
    d = json.load(open(full))
    d["children"] = [c for c in d.get("children", []) if not _es_forma(c)] + partes
    with open(full, "w") as f:
        f.write(json.dumps(d, indent=1, ensure_ascii=False) + "\n")


def _es_forma(c):
    # The children this script writes: meshes without behaviours.
    tipos = {x["type"] for x in c.get("components", [])}
    return tipos <= {"MeshFilter", "MeshRenderer"} and not c.get("children")


if __name__ == "__main__":
    for k, partes in ENEMIGOS.items():
        poner("enemigos/Enemigo%d.json" % k, partes)
    for n in range(9):
        poner("astre_%d.json" % n, asteroide(n))
    print("shapes written")
