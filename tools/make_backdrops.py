#!/usr/bin/env python3
"""Writes the asteroid stage's destination backdrops, one per world of the galaxy
map, into resources/mundosPlanetas/mundo<World>.json.

Each is the world's planet as it grows on the horizon of the asteroid field: its
surface in the world's colours (the same as on the map), an atmosphere shell in
its own tint, the world's own feature (ice crust, dust ring, cloud bands, a lava
glow) and a point light that the stage turns up as the planet comes near.
Run by hand (python3 tools/make_backdrops.py); the files are kept in the repository.
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "mundosPlanetas")


def rgb(h, a=1.0):
    h = h.lstrip("#")
    return [round(int(h[i:i + 2], 16) / 255, 3) for i in (0, 2, 4)] + [a]


def esfera(nombre, escala, color, shader, textura=None, posicion=None, rotacion=None):
    mat = {"color": color, "shader": shader}
    if textura:
        mat["texture"] = textura
    o = {"name": nombre, "components": [{"type": "MeshFilter", "mesh": "sphere"},
                                         {"type": "MeshRenderer", "material": mat}]}
    if escala is not None:
        o["scale"] = escala
    if posicion:
        o["position"] = posicion
    if rotacion:
        o["rotation"] = rotacion
    return o


def anillo(color, escala, inclinacion):
    return {"name": "anillo", "rotation": [inclinacion, 0, 12], "scale": escala,
            "components": [{"type": "MeshFilter", "mesh": "cylinder"},
                           {"type": "MeshRenderer", "material": {"color": color, "shader": "transparent"}}]}


# world, surface colour, second colour, atmosphere tint, light colour, feature
MUNDOS = [
    ("mundoCrac", "#3FA34D", "#8C6A3C", "#9CFF9C", "#DFFFD0", "bosques"),
    ("mundoFrostz", "#BFE6FF", "#6FA8DC", "#E8F6FF", "#DDEEFF", "hielo"),
    ("mundoSand", "#E0B060", "#A8743A", "#FFD890", "#FFE8C0", "polvo"),
    ("mundoQueb", "#7A5A44", "#3E8E7E", "#C9A27A", "#F0E0C8", "anillo"),
    ("mundoTorm", "#5C6BC0", "#B0BEC5", "#9FA8DA", "#C8D0FF", "nubes"),
    ("mundoIncand", "#E65100", "#4E1A0A", "#FFB74D", "#FFB060", "lava"),
]


def backdrop(nombre, c1, c2, atm, luz, rasgo):
    hijos = [
        esfera("atmosfera", [1.07, 1.07, 1.07], rgb(atm, 0.2), "transparent"),
        # The second colour as a broad band around the equator.
        esfera("franja", [1.005, 0.45, 1.005], rgb(c2, 0.55), "transparent"),
    ]
    if rasgo == "hielo":
        hijos.append(esfera("casqueteNorte", [0.7, 0.3, 0.7], rgb("#FFFFFF", 0.85), "lit", posicion=[0, 0.42, 0]))
        hijos.append(esfera("casqueteSur", [0.7, 0.3, 0.7], rgb("#FFFFFF", 0.85), "lit", posicion=[0, -0.42, 0]))
    elif rasgo == "polvo":
        hijos.append(esfera("tormentaPolvo", [1.12, 1.02, 1.12], rgb("#E8C080", 0.16), "transparent"))
    elif rasgo == "anillo":
        hijos.append(anillo(rgb("#C9A27A", 0.45), [2.3, 0.01, 2.3], 18))
        hijos.append(anillo(rgb("#3E8E7E", 0.3), [1.8, 0.012, 1.8], 18))
    elif rasgo == "nubes":
        hijos.append(esfera("nubes", [1.04, 1.0, 1.04], rgb("#ECEFF1", 0.3), "transparent", rotacion=[0, 0, 14]))
        hijos.append(esfera("ojoTormenta", [0.28, 0.2, 0.1], rgb("#283593", 0.7), "lit", posicion=[0.25, 0.12, -0.46]))
    elif rasgo == "lava":
        hijos.append(esfera("resplandor", [1.14, 1.14, 1.14], rgb("#FF6D00", 0.22), "transparent"))
        hijos.append(esfera("rioLava", [1.01, 0.12, 1.01], rgb("#FFAB40", 0.8), "unlit", rotacion=[0, 0, -20]))
    elif rasgo == "bosques":
        hijos.append(esfera("continente", [0.5, 0.42, 0.3], rgb("#2E7D32", 0.9), "lit", posicion=[-0.2, 0.15, -0.36]))
    hijos.append({"name": "luzPlaneta", "position": [0.6, 1.5, 0.6],
                  "components": [{"type": "Light", "lightType": "point", "range": 30, "intensity": 1,
                                  "color": rgb(luz)}]})
    return {
        "name": nombre,
        "scale": [2, 2, 2],
        "components": [
            {"type": "MeshFilter", "mesh": "sphere"},
            {"type": "MeshRenderer", "material": {"color": rgb(c1), "shader": "lit", "texture": "fondos/planeta"}},
            # The place's own slow texture spin (the stage sets its pace); it does not turn.
            {"type": "textoInfoPlaneta", "velocidadGiro": 0, "rotarPlaneta": True},
        ],
        "children": hijos,
    }


if __name__ == "__main__":
    for m in MUNDOS:
        path = os.path.join(OUT, m[0] + ".json")
        with open(path, "w") as f:
            json.dump(backdrop(*m), f, indent=1)
            f.write("\n")
        print(path)
