#!/usr/bin/env python3
"""Writes resources/scenes/mapa_planetario.json: the galaxy map.

The map is a field of places (six planets, the command base, the weapons lab
and the wormhole) on a star backdrop, the map cabin with its cameras, the
entry controller on the main camera, the map canvas, and the weapons lab room
with its canvas of five lab pages, dialogs and notices.

Run it again after changing the layout: python3 tools/make_map_scene.py
"""
import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "resources", "scenes", "mapa_planetario.json")


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, tag=None, active=True, template=None):
    o = {}
    if template:
        o["template"] = template
    o["name"] = name
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if pos is not None:
        o["position"] = list(pos)
    if rot is not None:
        o["rotation"] = list(rot)
    if scale is not None:
        o["scale"] = list(scale) if isinstance(scale, (list, tuple)) else [scale] * 3
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def mesh(kind, color, shader="lit", emission=None):
    mat = {"color": color, "shader": shader}
    if emission:
        mat["colors"] = {"_EmissionColor": emission}
    return [{"type": "MeshFilter", "mesh": kind}, {"type": "MeshRenderer", "material": mat}]


def rgba(hexcolor):
    """A UI colour as [r, g, b, a] from "#RRGGBB" or "#RRGGBBAA"."""
    h = hexcolor.lstrip("#")
    vals = [int(h[i:i + 2], 16) / 255 for i in range(0, len(h), 2)]
    if len(vals) == 3:
        vals.append(1.0)
    return [round(v, 3) for v in vals]


def ref(path):
    return {"$ref": path}


def call(target, op, arg=None, component=None):
    c = {"target": ref(target), "operation": op}
    if component:
        c["component"] = component
    if arg is not None:
        c["argument"] = arg
    return c


# ---------------------------------------------------------------- UI helpers
def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 30), pivot=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "anchoredPosition": list(pos), "sizeDelta": list(size), "pivot": list(pivot)}


def text(name, t, anchor=(0.5, 0.5), pos=(0, 0), size=(300, 30), font=18, color="#FFFFFF", align="MiddleCenter",
         pivot=(0.5, 0.5), active=True, raycast=False):
    return obj(name, comps=[rect(anchor, pos, size, pivot),
                            {"type": "Text", "text": t, "fontSize": font, "color": rgba(color), "alignment": align,
                             "raycastTarget": raycast}], active=active)


def panel(name, anchor, pos, size, color, children=None, active=True, pivot=(0.5, 0.5), extra=None):
    comps = [rect(anchor, pos, size, pivot), {"type": "Image", "color": rgba(color)}]
    if extra:
        comps += extra
    return obj(name, comps=comps, children=children, active=active)


def button(name, label, anchor, pos, size, calls, color="#1E5FA8E6", font=20, extra=None, active=True,
           label_name="Text"):
    comps = [rect(anchor, pos, size), {"type": "Image", "color": rgba(color)}, {"type": "Button", "onClick": calls}]
    if extra:
        comps += extra
    return obj(name, comps=comps, active=active, children=[
        obj(label_name, comps=[rect(stretch=True), {"type": "Text", "text": label, "fontSize": font,
                                                    "alignment": "MiddleCenter", "color": [1, 1, 1, 1],
                                                    "raycastTarget": False}])])


def canvas(name, children, order=0, extra=None, active=True):
    comps = [{"type": "Canvas", "sortingOrder": order},
             {"type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}]
    if extra:
        comps += extra
    return obj(name, comps=comps, children=children, active=active)


# ---------------------------------------------------------------- backdrop
def stars():
    rnd = random.Random(7)
    out = []
    for i in range(260):
        # Evenly spread directions on a large shell around the map.
        z = rnd.uniform(-1, 1)
        a = rnd.uniform(0, 2 * math.pi)
        r = math.sqrt(1 - z * z)
        d = rnd.uniform(800, 1000)
        p = (round(d * r * math.cos(a), 1), round(d * z * 0.7, 1), round(d * r * math.sin(a), 1))
        s = round(rnd.uniform(1.2, 3.6), 2)
        tint = rnd.choice(["#FFFFFF", "#CFE3FF", "#FFF1D0", "#BFD4FF", "#FFD9D9"])
        out.append(obj("estrella%d" % i, pos=p, scale=s, comps=mesh("sphere", tint, "unlit")))
    return obj("fondoEstrellas", children=out)


def ring(name, radius, count, thickness, color, tilt=(0, 0, 0), shader="unlit", emission=None, y=0.0):
    parts = []
    for i in range(count):
        a = 2 * math.pi * i / count
        parts.append(obj("%s%d" % (name, i), pos=(round(radius * math.cos(a), 3), y, round(radius * math.sin(a), 3)),
                         rot=(0, round(-math.degrees(a), 2), 0), scale=[thickness, thickness * 0.35,
                                                                        round(2 * math.pi * radius / count * 1.1, 3)],
                         comps=mesh("cube", color, shader, emission)))
    return obj(name, rot=tilt, children=parts)


PLANETS = [
    # name, position, scale, colour, colour 2, ring colour (or None)
    ("mundoCrac", (-30, 0, 55), 9, "#3FA34D", "#8C6A3C", None),
    ("mundoFrostz", (35, 8, 80), 11, "#BFE6FF", "#6FA8DC", "#E8F6FF"),
    ("mundoSand", (-70, -6, 120), 10, "#E0B060", "#A8743A", None),
    ("mundoQueb", (75, -4, 150), 12, "#7A5A44", "#3E8E7E", "#C9A27A"),
    ("mundoTorm", (-40, 10, 200), 13, "#5C6BC0", "#B0BEC5", None),
    ("mundoIncand", (40, -8, 250), 14, "#E65100", "#4E1A0A", "#FFB74D"),
]


def c32(hexcolor):
    h = hexcolor.lstrip("#")
    return {"r": int(h[0:2], 16), "g": int(h[2:4], 16), "b": int(h[4:6], 16), "a": 255}


def planet(name, pos, s, col, col2, ringc):
    kids = [obj("superficie", comps=mesh("sphere", col)),
            obj("casquete", pos=(0, 0.32, 0), scale=[0.62, 0.2, 0.62], comps=mesh("sphere", col2)),
            obj("banda", pos=(0, -0.12, 0), scale=[1.01, 0.12, 1.01], comps=mesh("sphere", col2))]
    if ringc:
        kids.append(ring("anillo", 0.85, 36, 0.06, ringc, tilt=(18, 0, 8), emission=None))
    comps = [{"type": "SphereCollider", "isTrigger": True, "radius": 1.0},
             {"type": "lugarMapa", "entrarDirectoAlPlaneta": False},
             {"type": "coloresDelPlaneta", "colorPlaneta1": c32(col), "colorPlaneta2": c32(col2)}]
    return obj(name, tag=name, pos=pos, scale=s, comps=comps, children=kids)


def station(name, tag, pos, s, body, accent, extra_kids=()):
    kids = [obj("nucleo", scale=[0.5, 0.5, 0.5], comps=mesh("cube", body)),
            obj("torre", pos=(0, 0.45, 0), scale=[0.12, 0.5, 0.12], comps=mesh("cylinder", accent)),
            obj("antena", pos=(0, 0.78, 0), scale=0.09, comps=mesh("sphere", "#FFFFFF", "unlit")),
            ring("anilloEstacion", 0.7, 28, 0.08, accent, shader="lit")]
    kids += list(extra_kids)
    comps = [{"type": "SphereCollider", "isTrigger": True, "radius": 1.2},
             {"type": "lugarMapa", "entrarDirectoAlPlaneta": True, "velocidadGiro": 10}]
    return obj(name, tag=tag, pos=pos, scale=s, comps=comps, children=kids)


def places():
    out = [planet(*p) for p in PLANETS]
    out.append(station("baseDeComandos", "baseDeComandos", (-30, 4, 42), 5, "#90A4AE", "#42A5F5"))
    out.append(station("baseArmas", "baseArmas", (28, -3, 46), 5, "#8D6E63", "#FF7043", [
        obj("brazoIzquierdo", pos=(-0.55, 0, 0), scale=[0.5, 0.12, 0.12], comps=mesh("cube", "#BCAAA4")),
        obj("brazoDerecho", pos=(0.55, 0, 0), scale=[0.5, 0.12, 0.12], comps=mesh("cube", "#BCAAA4")),
        obj("panelIzquierdo", pos=(-0.9, 0, 0), scale=[0.3, 0.02, 0.5], comps=mesh("cube", "#1565C0")),
        obj("panelDerecho", pos=(0.9, 0, 0), scale=[0.3, 0.02, 0.5], comps=mesh("cube", "#1565C0"))]))
    hole = [obj("horizonte", scale=0.8, comps=mesh("sphere", "#05010A", "unlit")),
            ring("disco1", 0.75, 40, 0.1, "#B388FF", tilt=(70, 0, 0), emission="#7C4DFF"),
            ring("disco2", 0.95, 44, 0.07, "#EA80FC", tilt=(70, 0, 0)),
            ring("disco3", 1.15, 48, 0.05, "#82B1FF", tilt=(70, 0, 0))]
    out.append(obj("agujeroGusano", tag="agujeroGusano", pos=(0, 20, 320), scale=12, children=hole, comps=[
        {"type": "SphereCollider", "isTrigger": True, "radius": 1.0},
        {"type": "lugarMapa", "entrarDirectoAlPlaneta": True, "velocidadGiro": 25}]))
    return out


# ---------------------------------------------------------------- cabin and cameras
def cabin():
    cockpit = obj("cabinaNave", pos=(0, 0, 0), children=[
        obj("consola", pos=(0, -1.05, 1.5), rot=(-25, 0, 0), scale=[2.2, 0.12, 0.5], comps=mesh("cube", "#263238")),
        obj("marcoIzquierdo", pos=(-1.75, -0.2, 1.5), rot=(0, 0, 12), scale=[0.05, 1.8, 0.05],
            comps=mesh("cube", "#37474F")),
        obj("marcoDerecho", pos=(1.75, -0.2, 1.5), rot=(0, 0, -12), scale=[0.05, 1.8, 0.05],
            comps=mesh("cube", "#37474F")),
        obj("luzConsola1", pos=(-0.2, -0.95, 1.35), scale=0.06, comps=mesh("sphere", "#00E676", "unlit")),
        obj("luzConsola2", pos=(0.2, -0.95, 1.35), scale=0.06, comps=mesh("sphere", "#FF1744", "unlit")),
    ])
    pantalla = obj("PantallaCoordenadaPlaneta", pos=(0.6, -0.95, 1.4), rot=(-25, 0, 0), scale=[0.45, 0.02, 0.18],
                   comps=mesh("cube", "#00838F", "unlit"))
    aviso = obj("AvisoInfoPlaneta", pos=(-0.6, -0.95, 1.4), rot=(-25, 0, 0), scale=[0.45, 0.02, 0.18],
                comps=mesh("cube", "#F9A825", "unlit"))
    fps_cam = obj("FirstPersonCharacter", pos=(0, 0.6, 0), comps=[
        {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 2500, "depth": 0,
         "backgroundColor": [0.01, 0.01, 0.04, 1]},
        {"type": "AudioListener"}], children=[cockpit, pantalla, aviso])
    ship_model = obj("naveEntrada", pos=(0, -0.5, 2.5), active=False, children=[
        obj("casco", scale=[0.35, 0.2, 0.9], comps=mesh("capsule", "#B8C4D6")),
        obj("alas", pos=(0, -0.05, -0.1), scale=[1.2, 0.05, 0.4], comps=mesh("cube", "#5A7BA8")),
        obj("llama", pos=(0, 0, -0.55), scale=0.18, comps=mesh("sphere", "#FF8A1E", "unlit"))])
    main_cam = obj("Main Camera", tag="MainCamera", pos=(0, 0.6, 0), comps=[
        {"type": "Camera", "enabled": False, "fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 2500,
         "depth": -1, "backgroundColor": [0.01, 0.01, 0.04, 1]},
        {"type": "AudioSource", "clip": "turbo", "playOnAwake": False},
        {"type": "FollowTargetPlaneta",
         "moverNave": ref("/FPSController/Main Camera/naveEntrada"),
         "planetaSeleccionadoAJugar": ref("/canvasPlanetario/planetaSeleccionadoAJugar"),
         "regresarAMenuPlaneta": ref("/canvasPlanetario/regresarAMenuPlaneta"),
         "cabinaNave": ref("/FPSController/FirstPersonCharacter/cabinaNave"),
         "camaraNaveFPS": ref("/FPSController/FirstPersonCharacter"),
         "camaraPlaneta": ref("/FPSController/camaraPlaneta"),
         "AvisoInfoPlaneta": ref("/FPSController/FirstPersonCharacter/AvisoInfoPlaneta"),
         "PantallaCoordenadaPlaneta": ref("/FPSController/FirstPersonCharacter/PantallaCoordenadaPlaneta"),
         "dualCruz": ref("/dualCruz"),
         "dualCruzGirarPlaneta": ref("/dualCruzGirarPlaneta"),
         "informacionPlaneta": ref("/canvasPlanetario/informacionPlaneta"),
         "infoPlanetaEntrar": ref("/canvasPlanetario/planetaSeleccionadoAJugar/infoPlanetaEntrar"),
         "pasarObjetosParametros": ref("/pasarObjetosParametros"),
         "anguloCamaraX": 0, "valorNumerico": 5}],
        children=[ship_model])
    planet_cam = obj("camaraPlaneta", pos=(0, 0.6, 0), comps=[
        {"type": "Camera", "enabled": False, "orthographic": True, "orthographicSize": 6, "nearClipPlane": 0.1,
         "farClipPlane": 2500, "depth": -2, "backgroundColor": [0.01, 0.01, 0.04, 1]}])
    return obj("FPSController", tag="navecapsula", pos=(0, 0, 0), comps=[
        {"type": "Rigidbody", "isKinematic": True, "useGravity": False},
        {"type": "SphereCollider", "isTrigger": True, "radius": 1.0},
        {"type": "AudioSource", "clip": "music", "loop": True, "playOnAwake": False},
        {"type": "vueloCabinaMapa"}], children=[fps_cam, main_cam, planet_cam])


# ---------------------------------------------------------------- map canvas
def map_canvas():
    kids = [
        text("tituloMapa", "GALAXY MAP", (0.5, 1), (0, -14), (600, 40), 30, "#9FD3FF", pivot=(0.5, 1)),
        text("ayudaMapa", "Arrows: fly   Shift: faster   Q / A: up / down   Return: enter the place",
             (0.5, 0), (0, 14), (1100, 28), 16, "#B0BEC5", pivot=(0.5, 0)),
        button("botonEntrar", "ENTER", (1, 0), (-110, 60), (170, 56),
               [call("/FPSController/Main Camera", "presionarEntrada")], color="#2E7D32E6", font=24),
        text("informacionPlaneta", "", (0.5, 0.5), (0, 0), (10, 10), 12, active=False),
        panel("planetaSeleccionadoAJugar", (0, 0.5), (180, 0), (330, 260), "#0A1A2ECC", active=False, children=[
            text("infoPlanetaEntrar", "", (0.5, 1), (0, -14), (300, 150), 17, "#E3F2FD", "UpperLeft",
                 pivot=(0.5, 1)),
            button("botonJugar", "TRACE AND ENTER", (0.5, 0), (0, 40), (260, 48),
                   [call("/FPSController/Main Camera", "entrarAlPlanetaTrazado")], color="#2E7D32E6", font=18)]),
        button("regresarAMenuPlaneta", "BACK", (0, 0), (90, 60), (150, 50),
               [call("/FPSController/Main Camera", "retornarControlMenuPlanetas")], color="#B71C1CE6",
               active=False),
    ]
    return canvas("canvasPlanetario", kids, order=1)


# ---------------------------------------------------------------- weapons lab
def lab_room():
    floor = obj("suelo", pos=(0, -2, 0), scale=[30, 0.2, 30], comps=mesh("cube", "#37474F"))
    back = obj("paredFondo", pos=(0, 4, 12), scale=[30, 12, 0.4], comps=mesh("cube", "#263238"))
    left = obj("paredIzquierda", pos=(-14, 4, 0), scale=[0.4, 12, 30], comps=mesh("cube", "#2E3B42"))
    right = obj("paredDerecha", pos=(14, 4, 0), scale=[0.4, 12, 30], comps=mesh("cube", "#2E3B42"))
    bench = obj("mesaTrabajo", pos=(0, -0.8, 6), scale=[10, 0.4, 3], comps=mesh("cube", "#6D4C41"))
    kids = [floor, back, left, right, bench]
    for i, c in enumerate(["#FF7043", "#42A5F5", "#66BB6A", "#FFCA28", "#AB47BC"]):
        kids.append(obj("tubo%d" % i, pos=(-4 + 2 * i, 0.6, 6), scale=[0.5, 1.6, 0.5],
                        comps=mesh("cylinder", c, "lit", emission=c)))
    for x in (-9, 9):
        kids.append(obj("estante%d" % (x > 0), pos=(x, 1.5, 10), scale=[5, 6, 1.2], comps=mesh("cube", "#455A64")))
        for k in range(3):
            kids.append(obj("misilExpuesto%d%d" % (x > 0, k), pos=(x - 1.5 + 1.5 * k, 2.5, 9.3), rot=(0, 0, 90),
                            scale=[0.3, 0.9, 0.3], comps=mesh("capsule", "#CFD8DC")))
    kids.append(obj("lamparaLab", pos=(0, 7, 2), comps=[
        {"type": "Light", "lightType": "point", "color": [1, 0.9, 0.8, 1], "intensity": 1.6, "range": 30}]))
    kids.append(obj("CameraRoomLabs", pos=(0, 3, -8), rot=(12, 0, 0), comps=[
        {"type": "Camera", "enabled": False, "fieldOfView": 60, "depth": -2, "farClipPlane": 200,
         "backgroundColor": [0.05, 0.06, 0.08, 1]}]))
    return obj("baseArmasRoom", pos=(0, -1000, 0), children=kids)


def command_room():
    kids = [obj("sueloMando", pos=(0, -2, 0), scale=[24, 0.2, 24], comps=mesh("cube", "#263238")),
            obj("mesaMando", pos=(0, -0.5, 6), scale=[8, 1, 2], comps=mesh("cube", "#1565C0")),
            obj("pantallaMando", pos=(0, 3, 10), scale=[12, 5, 0.3], comps=mesh("cube", "#0D47A1", "unlit")),
            obj("lamparaMando", pos=(0, 6, 2), comps=[
                {"type": "Light", "lightType": "point", "color": [0.8, 0.9, 1, 1], "intensity": 1.4, "range": 30}])]
    cam = obj("CameraLoadSave", pos=(0, 3, -8), rot=(10, 0, 0), comps=[
        {"type": "Camera", "fieldOfView": 60, "depth": -2, "farClipPlane": 200,
         "backgroundColor": [0.03, 0.05, 0.1, 1]}])
    exit_canvas = canvas("canvasMando", [
        text("tituloMando", "COMMAND BASE", (0.5, 1), (0, -20), (600, 40), 30, "#9FD3FF", pivot=(0.5, 1)),
        button("salirMando", "BACK TO SPACE", (0.5, 0), (0, 60), (260, 56), [
            call("/FPSController/Main Camera", "retornarControlMenuPlanetas"),
            call("/FPSController/Main Camera", "desactivarModelosTemporalmente", True),
            call("/salaMando/CameraLoadSave", "setActive", False)], color="#B71C1CE6")], order=6)
    cam["children"] = [exit_canvas]
    return obj("salaMando", pos=(0, -2000, 0), children=kids + [cam])


def lab_canvas():
    # Filled in by the lab pages; the room's exit sits here.
    kids = [
        text("tituloLab", "WEAPONS LAB", (0.5, 1), (0, -12), (600, 40), 30, "#FFB74D", pivot=(0.5, 1)),
        button("salirLab", "BACK TO SPACE", (1, 0), (-140, 40), (240, 52), [
            call("/FPSController/Main Camera", "retornarControlMenuPlanetas"),
            call("/FPSController/Main Camera", "desactivarModelosTemporalmente", True)], color="#B71C1CE6"),
    ]
    return canvas("canvasLabweapons", kids, order=5)


def scene():
    objects = [
        obj("objetoIdioma", template="interfaz/objetoIdioma"),
        obj("pasarObjetosParametros", template="pasarObjetosParametros"),
        obj("Sol", rot=(35, -40, 0), comps=[{"type": "Light", "lightType": "directional",
                                              "color": [1, 0.96, 0.9, 1], "intensity": 1.0}]),
        obj("luzRelleno", rot=(-30, 140, 0), comps=[{"type": "Light", "lightType": "directional",
                                                     "color": [0.45, 0.55, 0.9, 1], "intensity": 0.35}]),
        stars(),
    ] + places() + [
        cabin(),
        obj("trazadorRutaEntradaMapa", tag="trazadorRutaEntradaMapa", comps=[
            {"type": "LineRenderer", "startWidth": 0.05, "endWidth": 0.05, "startColor": [0.2, 1, 1, 1],
             "endColor": [1, 0.3, 1, 1], "material": {"shader": "unlit"}}]),
        canvas("dualCruz", [], order=2),
        obj("dualCruzGirarPlaneta", active=False),
        canvas("DualTouchControls_nuevos", [], order=2),
        map_canvas(),
        lab_room(),
        lab_canvas(),
        command_room(),
    ]
    return {"objects": objects}


if __name__ == "__main__":
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(OUT, ROOT))
