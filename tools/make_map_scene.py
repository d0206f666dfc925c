#!/usr/bin/env python3
"""Writes resources/scenes/mapa_planetario.json, the galaxy map, and
resources/scenes/tutorial_mapa_planetario.json, its guided twin.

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
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mesh_kit import Model, box, lathe, mix, move, slab, tube
from mesh_kit import ring as torus  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "resources", "scenes", "mapa_planetario.json")
OUT_TUTORIAL = os.path.join(ROOT, "resources", "scenes", "tutorial_mapa_planetario.json")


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


def textured(comps, texture):
    comps[1]["material"]["texture"] = texture
    return comps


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


def stretch_rect():
    return "stretch"


def text(name, t, anchor=(0.5, 0.5), pos=(0, 0), size=(300, 30), font=18, color="#FFFFFF", align="MiddleCenter",
         pivot=(0.5, 0.5), active=True, raycast=False):
    r = rect(stretch=True) if anchor == "stretch" else rect(anchor, pos, size, pivot)
    return obj(name, comps=[r,
                            {"type": "Text", "text": t, "fontSize": font, "color": rgba(color), "alignment": align,
                             "raycastTarget": raycast}], active=active)


HELP_EN = "Arrows: fly   Right mouse: look   {}Q / A: up / down   C: top view   Return: enter   Esc: menu"
HELP_ES = "Flechas: volar   Ratón derecho: mirar   {}Q / A: subir / bajar   C: vista superior   Intro: entrar   Esc: menú"


# Where the close-up's route message stands. (The guided map shows its own copy
# while the map canvas is off, centred above the planet.)
ROUTE_MESSAGE_POS = (-74, -50)
ROUTE_MESSAGE_SIZE = (520, 44)


def help_bar(name, turbo, active=True):
    """The map's help line; the turbo keys are named only once the ship owns TURBO I."""
    en = HELP_EN.format("Shift / T: turbo   " if turbo else "")
    es = HELP_ES.format("Mayús / T: turbo   " if turbo else "")
    return bilingual(text(name, en, (0.5, 0), (0, 14), (1200, 28), 16, "#B0BEC5", pivot=(0.5, 0), active=active), es)


def bilingual(label, es):
    """A fixed label that shows its Spanish text when the game speaks Spanish."""
    text_comp = next(c for c in label["components"] if c["type"] == "Text")
    label["components"].append({"type": "etiquetaIdioma", "en": text_comp["text"], "es": es})
    return label


def bilingual_button(b, es):
    bilingual(b["children"][0], es)
    return b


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
    out += galaxy_decor()
    return obj("fondoEstrellas", tag="estrellas", children=out, comps=[{"type": "activarObjetosGalaxia",
        "neblina1": ref("/fondoEstrellas/neblina1"), "neblina2": ref("/fondoEstrellas/neblina2"),
        "neblina3": ref("/fondoEstrellas/neblina3"), "neblina4": ref("/fondoEstrellas/neblina4"),
        "microbiosEspaciales": ref("/fondoEstrellas/microbiosEspaciales"),
        "estrellasFugaces": ref("/fondoEstrellas/estrellasFugaces"),
        "avionIndicador": ref("/fondoEstrellas/avionIndicador")}])


def galaxy_decor():
    """Nebulae, drifting specks, shooting stars, the milky band, a passing ship
    and a moon on its drawn orbit; the backdrop switches the first ones on."""
    out = []
    for i, (p, sc, c) in enumerate([((-420, 120, 700), 260, "#7C4DFF22"), ((520, -80, 820), 300, "#00B8D422"),
                                    ((-650, -160, 300), 220, "#FF408122"), ((380, 220, -500), 280, "#64FFDA1A")]):
        # A few big soft glows that drift very slowly.
        out.append(obj("neblina%d" % (i + 1), pos=p, active=False, comps=[
            {"type": "ParticleSystem", "emissionRate": 0.5, "startLifetime": 40, "startSpeed": 0.3,
             "startSize": sc, "shapeAngle": 180, "shapeRadius": sc * 0.6, "maxParticles": 8,
             "startColor": rgba(c[:7] + "30"), "endColor": rgba(c[:7] + "00"), "material": {"shader": "additive"}}]))
    out.append(obj("microbiosEspaciales", pos=(0, 0, 120), active=False, comps=[
        {"type": "ParticleSystem", "emissionRate": 12, "startLifetime": 9, "startSpeed": 1.5, "startSize": 0.35,
         "shapeAngle": 180, "shapeRadius": 120, "maxParticles": 140, "startColor": [0.6, 1, 0.8, 0.8],
         "endColor": [0.4, 0.8, 1, 0], "material": {"shader": "additive"}}]))
    out.append(obj("estrellasFugaces", pos=(0, 260, 500), rot=(120, 0, 0), active=False, comps=[
        {"type": "ParticleSystem", "emissionRate": 1.5, "startLifetime": 2.5, "startSpeed": 260, "startSize": 1.6,
         "shapeAngle": 40, "shapeRadius": 300, "maxParticles": 20, "startColor": [1, 1, 0.9, 1],
         "endColor": [0.6, 0.8, 1, 0], "material": {"shader": "additive"}}]))
    out.append(obj("viaLactea", pos=(0, 0, 950), rot=(-90, 0, 20), scale=[260, 1, 60], comps=[
        {"type": "MeshFilter", "mesh": "plane"},
        {"type": "MeshRenderer", "material": {"color": [0.7, 0.75, 1, 0.55], "shader": "additive",
                                               "texture": "fondos/estrellas", "textureScale": [4, 1]}},
        {"type": "moverFondoGalaxia", "velocidadFondo": 0.004}]))
    out.append(obj("avionIndicador", pos=(160, 30, 180), rot=(0, -90, 0), active=False,
                   comps=[{"type": "moverBarcoZembrio", "limiteX": -160}], children=[
        obj("cascoAvion", scale=0.8, comps=mesh({"file": "meshes/nave"}, "#FFFFFF")),
        obj("estelaAvion", pos=(0, 0, -1.3), comps=[
            {"type": "TrailRenderer", "time": 5, "startWidth": 0.6, "endWidth": 0, "startColor": [0.5, 0.9, 1, 0.9],
             "endColor": [0.5, 0.9, 1, 0], "material": {"shader": "additive"}}])]))
    out.append(obj("orbitaLunaFrostz", pos=(35, 8, 80), comps=[
        {"type": "moverOrbita", "orbitarObjeto": ref("/fondoEstrellas/orbitaLunaFrostz/lunaFrostz"),
         "xAxis": 14, "yAxis": 10, "periodoOrbita": 16}],
        children=[obj("lunaFrostz", scale=1.6, comps=mesh("sphere", "#ECEFF1")),
                  obj("trazoOrbita", rot=(90, 0, 0), comps=[
                      {"type": "LineRenderer", "useWorldSpace": False, "startWidth": 0.08, "endWidth": 0.08,
                       "startColor": [0.7, 0.9, 1, 0.45], "endColor": [0.7, 0.9, 1, 0.45],
                       "material": {"shader": "unlit"}},
                      {"type": "EllipseRenderer", "segmentos": 48, "xAxis": 14, "yAxis": 10}])]))
    return out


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


# The tag and hologram id of each planet.
PLANET_TAGS = {"mundoCrac": ("planetaCrac", 1), "mundoFrostz": ("planetaFrostz", 2), "mundoSand": ("planetaSand", 3),
               "mundoQueb": ("planetaQueb", 4), "mundoTorm": ("planetaTorm", 5), "mundoIncand": ("planetaIncand", 6),
               "mundoTutorial": ("planetaTutorial", 20)}


def place_info(direct, spin):
    """The map place: its hologram, entry arrow, the cockpit's enter button and readout."""
    return {"type": "textoInfoPlaneta", "entrarDirectoAlPlaneta": direct, "velocidadGiro": spin,
            "textPlaneta": ref("/canvasPlanetario/infoPlanetaVentana/textoHolograma"),
            "infoPlanetaVentana": ref("/canvasPlanetario/infoPlanetaVentana"),
            "holograma": ref("/FPSController/FirstPersonCharacter/holograma"),
            "entradaPlanetaSeleccionado": ref("/canvasPlanetario/botonEntrar"),
            "botonEntrarMundo": ref("/FPSController/FirstPersonCharacter/cabinaNave/botonEntrarMundo"),
            "moverCamara2": ref("/dualCruzGirarPlaneta"),
            "infoNavePantalla": ref("/canvasPlanetario/infoNavePantalla")}


def pole(name, y, color):
    # Standing on the rim, so a touch just above the planet's edge finds it.
    # The pole glows in its colour (coloresAlternosPolosPlaneta pulses its alpha).
    return obj(name, pos=(0, y, 0), scale=0.12, comps=mesh("sphere", color, "transparent") + [
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.6}, {"type": "recalcularLineas"},
        {"type": "coloresAlternosPolosPlaneta", "colorPolos": rgba(color)}])


# The planets, their poles and the route are on a layer of their own: the
# close-up camera shows only it and the route tracing ray sees only it.
CLOSE_UP_LAYER = 8


def with_layer(o, layer):
    if o.get("layer") is None:
        o["layer"] = layer
    for k in o.get("children", []):
        with_layer(k, layer)
    return o


def planet(name, pos, s, col, col2, ringc):
    tag, pid = PLANET_TAGS[name]
    # The body is 0.7 of the place's size, so that the close-up frames it with
    # both poles; the body and its poles carry the route.
    body = [obj("casquete", pos=(0, 0.32, 0), scale=[0.62, 0.2, 0.62], comps=mesh("sphere", col2)),
            obj("banda", pos=(0, -0.12, 0), scale=[1.01, 0.12, 1.01], comps=mesh("sphere", col2)),
            pole("poloNortePlaneta", 0.53, "#B3F5FF"),
            pole("poloSurPlaneta", -0.53, "#FFB3F0")]
    if ringc:
        anillo = ring("anillo", 0.85, 36, 0.06, ringc, tilt=(18, 0, 8), emission=None)
        anillo["components"] = [{"type": "girarAnillosPlanetas", "girarY": True}]
        body.append(anillo)
    superficie = textured(mesh("sphere", col), "fondos/planeta")
    cuerpo = with_layer(obj("superficie", scale=0.7, children=body, comps=superficie + [
        {"type": "SphereCollider", "isTrigger": True, "radius": 0.5}, {"type": "recalcularLineas"},
        {"type": "girarPlanetas", "desplazmiento": 0.02}]),
        CLOSE_UP_LAYER)
    # The zone (ignored by the tracing ray) records the planet as the world to
    # enter, for the skill gate.
    zona = obj("zonaEntradaMundo", tag="zonaEntradaMundo", comps=[
        {"type": "SphereCollider", "isTrigger": True, "radius": 1.0},
        {"type": "textoInfoPlaneta", "mundoSeleccionado": pid, "velocidadGiro": 0, "rotarPlaneta": False}])
    zona["layer"] = 2
    comps = [{"type": "SphereCollider", "isTrigger": True, "radius": 1.0},
             place_info(False, 4),
             {"type": "coloresDelPlaneta", "colorPlaneta1": c32(col), "colorPlaneta2": c32(col2)}]
    return obj(name, tag=tag, pos=pos, scale=s, comps=comps, children=[cuerpo, zona, solid_hull(0.4)])


def solid_hull(radius):
    # What the cabin cannot fly through: a solid sphere inside the place's trigger,
    # so the place is touched (and its ENTER arrow shows) before the hull is met.
    return obj("cascoSolido", comps=[{"type": "SphereCollider", "isTrigger": False, "radius": radius}])


def spinning(o, station_name):
    # The command base turns its ring slowly; the lab's ring spins at a pace of its own.
    if station_name == "baseDeComandos":
        o["components"] = [{"type": "girarBaseComando", "rotarDireccionY": True}]
    else:
        o["components"] = [{"type": "girarSuPropioEje", "girarY": True, "velocidadGiroAleatorio": True}]
    return o


def station(name, tag, pos, s, body, accent, extra_kids=()):
    # The station's hull is modelled by tools/make_shapes.py (meshes/estacion_NAME).
    kids = [obj("nucleo", scale=[0.5, 0.5, 0.5], comps=mesh({"file": "meshes/estacion_" + name}, "#FFFFFF")),
            obj("torre", pos=(0, 0.45, 0), scale=[0.12, 0.5, 0.12], comps=mesh("cylinder", accent)),
            obj("antena", pos=(0, 0.78, 0), scale=0.09, comps=mesh("sphere", "#FFFFFF", "unlit")),
            spinning(ring("anilloEstacion", 0.7, 28, 0.08, accent, shader="lit"), name)]
    kids += list(extra_kids) + [solid_hull(0.55)]
    comps = [{"type": "SphereCollider", "isTrigger": True, "radius": 1.2}, place_info(True, 10)]
    return obj(name, tag=tag, pos=pos, scale=s, comps=comps, children=kids)


def places():
    out = [planet(*p) for p in PLANETS]
    out.append(station("baseDeComandos", "baseDeComandos", (-40, 4, 30), 5, "#90A4AE", "#42A5F5"))
    out.append(station("baseArmas", "baseArmas", (28, -3, 46), 5, "#8D6E63", "#FF7043"))
    hole = [obj("horizonte", scale=0.8, comps=mesh("sphere", "#05010A", "unlit")),
            ring("disco1", 0.75, 40, 0.1, "#B388FF", tilt=(70, 0, 0), emission="#7C4DFF"),
            ring("disco2", 0.95, 44, 0.07, "#EA80FC", tilt=(70, 0, 0)),
            ring("disco3", 1.15, 48, 0.05, "#82B1FF", tilt=(70, 0, 0))]
    out.append(obj("agujeroGusano", tag="agujeroGusano", pos=(0, 20, 320), scale=12, children=hole, comps=[
        {"type": "SphereCollider", "isTrigger": True, "radius": 1.0},
        place_info(True, 25)]))
    return out


# ---------------------------------------------------------------- cabin and cameras
def cabin():
    cockpit = obj("cabinaNave", tag="cabinaInterna", pos=(0, 0, 0), children=[
        obj("consola", pos=(0, -1.05, 1.5), rot=(-25, 0, 0), scale=[2.2, 0.12, 0.5], comps=mesh("cube", "#263238")),
        obj("marcoIzquierdo", pos=(-1.75, -0.2, 1.5), rot=(0, 0, 12), scale=[0.05, 1.8, 0.05],
            comps=mesh("cube", "#37474F")),
        obj("marcoDerecho", pos=(1.75, -0.2, 1.5), rot=(0, 0, -12), scale=[0.05, 1.8, 0.05],
            comps=mesh("cube", "#37474F")),
        obj("luzConsola1", pos=(-0.2, -0.95, 1.35), scale=0.06, comps=mesh("sphere", "#00E676", "unlit")),
        obj("luzConsola2", pos=(0.2, -0.95, 1.35), scale=0.06, comps=mesh("sphere", "#FF1744", "unlit")),
        obj("botonEntrarMundo", pos=(0, -0.88, 1.3), scale=[0.16, 0.05, 0.1], comps=mesh("cube", "#43A047", "unlit")),
        obj("botonTurbo", pos=(0.95, -0.9, 1.3), scale=[0.12, 0.05, 0.12], comps=mesh("cylinder", "#FF6D00", "unlit")),
        obj("palancaCambios", pos=(-0.95, -0.95, 1.2), children=[
            obj("vara", pos=(0, 0.15, 0), scale=[0.04, 0.3, 0.04], comps=mesh("cylinder", "#B0BEC5")),
            obj("pomo", pos=(0, 0.32, 0), scale=0.09, comps=mesh("sphere", "#212121")),
            obj("luzPalancaTurboTurbo", pos=(0, 0.32, 0), scale=0.11, active=False,
                comps=mesh("sphere", "#FF9100", "unlit"))]),
        obj("radar", pos=(0, -1.0, 1.45), rot=(-25, 0, 0), scale=[0.34, 0.01, 0.34],
            comps=textured(mesh("cylinder", "#1B5E20", "unlit"), "fondos/planeta") + [
                {"type": "girarMiniPlanetas"}]),
        obj("consolaPantalla", pos=(0, -0.99, 1.52), rot=(-25, 0, 0), scale=[1.2, 0.01, 0.16],
            comps=textured(mesh("cube", "#0D47A1", "unlit"), "fondos/estrellas") + [
                {"type": "girarPantallaConsola", "coordenadaX": True, "velocidadGiro": 0.004}]),
        obj("avionRadar", pos=(0, -0.985, 1.44), rot=(0, 0, 0), children=[
            obj("simbolo", rot=(-25, 0, 0), scale=[0.05, 0.01, 0.09], comps=mesh("cube", "#B9F6CA", "unlit"))]),
        obj("zapatoIzquierdo", pos=(-0.35, -1.5, 1.0), rot=(0, 90, 36), scale=[0.3, 0.05, 0.14],
            comps=mesh("cube", "#455A64")),
        obj("zapatoDerecho", pos=(0.35, -1.5, 1.0), rot=(321, 180, 0), scale=[0.14, 0.05, 0.3],
            comps=mesh("cube", "#455A64")),
        obj("luzcabina", pos=(0, 0.3, 0.5), active=False, comps=[
            {"type": "Light", "lightType": "point", "color": [1, 0.25, 0.2, 1], "intensity": 1.2, "range": 4}]),
    ])
    pantalla = obj("PantallaCoordenadaPlaneta", pos=(0.6, -0.95, 1.4), rot=(-25, 0, 0), scale=[0.45, 0.02, 0.18],
                   comps=textured(mesh("cube", "#00838F", "unlit"), "fondos/estrellas") +
                   [{"type": "girarRefreshPantallaCabina"}])
    aviso = obj("AvisoInfoPlaneta", pos=(-0.6, -0.95, 1.4), rot=(-25, 0, 0), scale=[0.45, 0.02, 0.18],
                comps=mesh("cube", "#F9A825", "unlit"))
    holo = obj("holograma", pos=(1.05, -0.55, 2.2), scale=0.22, active=False, children=[
        obj("esferaHolograma", comps=textured(mesh("sphere", "#00E5FF", "additive"), "fondos/planeta") +
            [{"type": "girarHologramaCabina"}]),
        ring("anilloHolograma", 0.75, 24, 0.05, "#18FFFF", tilt=(20, 0, 0)),
        obj("luzHolograma", comps=[{"type": "Light", "lightType": "point", "color": [0.2, 0.9, 1, 1],
                                     "intensity": 1.0, "range": 3}])])

    def streaks(name, z, yaw):
        return obj(name, pos=(0, 0, z), rot=(0, yaw, 0), active=False, comps=[
            {"type": "ParticleSystem", "emissionRate": 90, "startLifetime": 0.8, "startSpeed": 45,
             "startSize": 0.12, "shapeAngle": 35, "shapeRadius": 6, "maxParticles": 200,
             "startColor": [0.8, 0.9, 1, 1], "endColor": [0.5, 0.7, 1, 0], "material": {"shader": "unlit"}}])
    fps_cam = obj("FirstPersonCharacter", pos=(0, 0.6, 0), comps=[
        {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.1, "farClipPlane": 2500, "depth": 0,
         "backgroundColor": [0.01, 0.01, 0.04, 1]},
        {"type": "AudioListener"}], children=[cockpit, pantalla, aviso, holo,
                                              streaks("estrellasMovimiento", 40, 180),
                                              streaks("estrellasMovimientoAtras", -40, 0)])
    ship_model = obj("naveEntrada", pos=(0, -0.5, 2.5), active=False, children=[
        obj("casco", scale=0.3, comps=mesh({"file": "meshes/nave"}, "#FFFFFF")),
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
         "farClipPlane": 2500, "depth": -2, "backgroundColor": [0.01, 0.01, 0.04, 1],
         "cullingMask": 1 << CLOSE_UP_LAYER},
        {"type": "clickEnObjeto", "texto": ref("/canvasPlanetario/mensajeRuta"), "mascaraRayo": 1 << CLOSE_UP_LAYER}])
    top_cam = obj("camaraSuperior", pos=(0, 90, 0), rot=(90, 0, 0), comps=[
        {"type": "Camera", "enabled": False, "fieldOfView": 60, "nearClipPlane": 1, "farClipPlane": 2500,
         "depth": 3, "rect": [0.72, 0.62, 0.26, 0.34], "backgroundColor": [0.0, 0.02, 0.06, 1]}])
    cab = "/FPSController/FirstPersonCharacter/cabinaNave/"
    # The cabin moves by its character controller: it slides along the solid hulls of
    # the planets and stations, and its capsule is the body the places' triggers feel.
    return obj("FPSController", tag="navecapsula", pos=(0, 0, 0), comps=[
        {"type": "CharacterController", "radius": 1.0, "height": 2.0, "skinWidth": 0.08},
        {"type": "AudioSource", "clip": "turbo", "loop": True, "playOnAwake": False},
        {"type": "FirstPersonController", "m_WalkSpeed": 14, "m_RunSpeed": 45,
         "Limite": {"xMin": -150, "xMax": 150, "yMin": -80, "yMax": 80, "zMin": -80, "zMax": 400},
         "camara": ref("/FPSController/FirstPersonCharacter"),
         "paraEquisX": ref(PAUSE + "/opcionesGraficas/paraEquisX"),
         "paraEquisY": ref(PAUSE + "/opcionesGraficas/paraEquisY"),
         "imagenTurbo": ref("/canvasPlanetario/imagenTurbo"),
         "botonTurbo": ref(cab + "botonTurbo"),
         "luzPalancaTurboTurbo": ref(cab + "palancaCambios/luzPalancaTurboTurbo"),
         "palancaCambios": ref(cab + "palancaCambios"),
         "zapatoDerecho": ref(cab + "zapatoDerecho"), "zapatoIzquierdo": ref(cab + "zapatoIzquierdo"),
         "avionRadar": ref(cab + "avionRadar"), "luzcabina": ref(cab + "luzcabina"),
         "estrellasMovimiento": ref("/FPSController/FirstPersonCharacter/estrellasMovimiento"),
         "estrellasMovimientoAtras": ref("/FPSController/FirstPersonCharacter/estrellasMovimientoAtras"),
         "entornoGalaxia": ref("/fondoEstrellas"),
         "camTop": ref("/FPSController/camaraSuperior"),
         "infoNavePantalla": ref("/canvasPlanetario/infoNavePantalla"),
         "menuPausaPlanetas": ref("/canvasPausaMapa"),
         "DualTouchControls_nuevos": ref("/DualTouchControls_nuevos"),
         "canvasPlanetario": ref("/canvasPlanetario")}], children=[fps_cam, main_cam, planet_cam, top_cam])


# ---------------------------------------------------------------- map canvas
def map_canvas():
    kids = [
        bilingual(text("tituloMapa", "GALAXY MAP", (0.5, 1), (0, -14), (600, 40), 30, "#9FD3FF", pivot=(0.5, 1)),
                  "MAPA GALÁCTICO"),
        help_bar("ayudaMapa", turbo=False),
        help_bar("ayudaMapaTurbo", turbo=True, active=False),
        button("botonEntrar", "ENTER", (1, 0), (-110, 60), (170, 56),
               [call("/FPSController/Main Camera", "presionarEntrada")], color="#2E7D32E6", font=24, active=False),
        panel("infoPlanetaVentana", (1, 1), (-264, -100), (360, 150), "#00354ACC", active=False, children=[
            text("textoHolograma", "", (0.5, 0.5), (0, 0), (340, 136), 16, "#B2EBF2", "MiddleLeft")]),
        text("infoNavePantalla", "", (1, 0), (-20, 100), (260, 54), 15, "#69F0AE", "LowerRight", pivot=(1, 0)),
        # The turbo button waits off screen until the ship owns TURBO I.
        obj("imagenTurbo", comps=[rect((0, 0), (330, 76), (84, 84)),
                                  {"type": "Image", "sprite": "imagenes/buttonAccelerator2"},
                                  {"type": "Button", "onClick": [call("/FPSController", "PlayTurboSound")]},
                                  {"type": "activarTurboConSkill",
                                   "ayudaSinTurbo": ref("/canvasPlanetario/ayudaMapa"),
                                   "ayudaConTurbo": ref("/canvasPlanetario/ayudaMapaTurbo")}]),
        # The route's messages, in two lines between the status panel and the place's window, above the pole.
        text("mensajeRuta", "", (0.5, 1), ROUTE_MESSAGE_POS, ROUTE_MESSAGE_SIZE, 17, "#FFE082", pivot=(0.5, 1)),
        text("informacionPlaneta", "", (0.5, 0.5), (0, 0), (10, 10), 12, active=False),
        panel("planetaSeleccionadoAJugar", (1, 0.5), (-185, -40), (330, 260), "#0A1A2ECC", active=False, children=[
            text("infoPlanetaEntrar", "", (0.5, 1), (0, -14), (300, 120), 17, "#E3F2FD", "UpperLeft",
                 pivot=(0.5, 1)),
            text("avisoTrazar", "Draw the route from pole to pole", (0.5, 0), (0, 96), (300, 24), 14, "#80DEEA"),
            text("anguloEntradaPlaneta", "", (0.5, 0), (0, 74), (300, 22), 14, "#FFCC80"),
            text("avisoNoEntrar", "", (0.5, 0), (0, 30), (310, 44), 15, "#FF8A80", active=False),
            button("botonJugar", "TRACE AND ENTER", (0.5, 0), (0, 40), (260, 48),
                   [call("/FPSController/Main Camera", "entrarAlPlanetaTrazado")], color="#2E7D32E6", font=18,
                   extra=[{"type": "mostrarBotonSkillsPlaneta"}])]),
        button("regresarAMenuPlaneta", "BACK", (0, 0), (90, 60), (150, 50),
               [call("/FPSController/Main Camera", "retornarControlMenuPlanetas")], color="#B71C1CE6",
               active=False),
    ]
    # The music button: the map's music and the pause sound, one stored switch for every scene.
    kids.append(obj("sonido", comps=[rect((1, 1), (-44, -44), (56, 56)), {"type": "Image", "sprite": "imagenes/sonidoOn"},
                                     {"type": "Button", "onClick": [call("/canvasPlanetario/sonido", "Sonido")]},
                                     {"type": "musicas", "conSonido": "imagenes/sonidoOn",
                                      "sinSonido": "imagenes/sonidoOff"}]))
    return canvas("canvasPlanetario", kids + [status_panel()], order=1)


# ---------------------------------------------------------------- pause and status menu
def pause_menu():
    resume = [call("/FPSController", "setPausaManual", False), call("/canvasPausaMapa", "setActive", False),
              call("/canvasPlanetario", "setActive", True), call("/DualTouchControls_nuevos", "setActive", True)]
    # The status panel is shared: the pause's DETAILS, the lab's and the command room's STATUS
    # buttons each move it onto their own canvas (posicionarCanvas) and show it.
    # Opaque: it opens over the lab's recipe rows and the room's buttons, which must not show through.
    status = panel("opcionesStatus", (0.5, 0.5), (80, 50), (660, 330), "#0B1E33FF", children=[
        text("status", "STATUS", (0.5, 1), (0, -18), (300, 30), 22, "#9FD3FF", pivot=(0.5, 1)),
        button("cerrarStatus", "X", (1, 1), (-26, -24), (40, 36), [call(PAUSE + "/opcionesStatus", "setActive", False)],
               color="#B71C1CE6", font=20),
        text("tituloHabilidades", "SKILLS", (0, 1), (24, -56), (300, 24), 17, "#FFE082", "MiddleLeft", pivot=(0, 1)),
        obj("listaHabilidades", comps=[rect((0.5, 0.5), (0, -10), (10, 10)),
                                       {"type": "skillsPowerUpsLista"},
                                       {"type": "posicionarSkillEnMenuStatus", "pos": [0, -10, 0]}])])
    # Behind the menu a field of stars drifts sideways.
    drift = obj("estrellasPausa", comps=[rect(stretch=True), {"type": "RawImage", "texture": "fondos/estrellas",
                                                          "color": rgba("#8FB4FF60"), "uvRect": [0, 0, 1.6, 0.9],
                                                          "raycastTarget": False},
                                         {"type": "moverFondoEstrellas2", "velocidadFondo": 0.02}])
    kids = [drift, panel("fondoPausa", (0.5, 0.5), (0, 0), (820, 600), "#020814DD"),
            text("tituloPausa", "PAUSE", (0.5, 1), (0, -40), (400, 40), 30, "#FFFFFF", pivot=(0.5, 1)),
            status, graphics_options()] + pause_extras() + [
            button("botonContinuar", "CONTINUE", (0.5, 0), (0, 70), (260, 52), resume, color="#2E7D32E6",
                   label_name="continuar")]
    kids.append(obj("menuOpcionesMapa", comps=[{"type": "menuOpciones"}]))
    return canvas("canvasPausaMapa", kids, order=8, active=False)


PAUSE = "/canvasPausaMapa"
PLACER = "/posicionarCanvas"


def show_status(placement):
    """Moves the shared status panel onto a canvas (by its placement) and shows it."""
    return [call(PLACER, placement), call(PAUSE + "/opcionesStatus", "setActive", True),
            call(PAUSE + "/opcionesStatus/listaHabilidades", "posicionarEnStats")]
GRAPHICS = [("stars", "revisaEstrellas"), ("lights", "revisaSol"), ("cockpit", "revisaCabina"),
            ("polvo_cosmic", "revisaPolvoCosmico"), ("fog", "revisaNeblina"), ("pointer", "revisaPointer")]


def graphics_options():
    """The graphics toggles (each hides its decor) and the cheat field."""
    rows = []
    for i, (key, op) in enumerate(GRAPHICS):
        y = -70 - 44 * i
        rows.append(text(key, key, (0, 1), (60, y), (260, 34), 19, "#E3F2FD", "MiddleLeft", pivot=(0, 0.5)))
        mark = PAUSE + "/opcionesGraficas/toggle_%s/marca" % key
        rows.append(obj("toggle_" + key, comps=[
            rect((0, 1), (340, y), (36, 36)), {"type": "Image", "color": rgba("#0C2748")},
            {"type": "Toggle", "isOn": True, "graphic": ref(mark),
             "onValueChanged": [call(PAUSE + "/menuOpcionesMapa", op)]}],
            children=[obj("marca", comps=[rect((0.5, 0.5), (0, 0), (24, 24)),
                                          {"type": "Image", "color": rgba("#FFC947"), "raycastTarget": False}])]))
    field = obj("InputFieldCheat", comps=[
        rect((1, 1), (-190, -120), (250, 44)), {"type": "Image", "color": rgba("#ECEFF1")},
        {"type": "InputField", "characterLimit": 24,
         "textComponent": ref(PAUSE + "/opcionesGraficas/InputFieldCheat/Text"),
         "placeholder": ref(PAUSE + "/opcionesGraficas/InputFieldCheat/Placeholder")}],
        children=[text("Text", "", stretch_rect(), (0, 0), (0, 0), 20, "#102030", "MiddleCenter"),
                  text("Placeholder", "...", stretch_rect(), (0, 0), (0, 0), 18, "#78909C", "MiddleCenter")])
    cheat = [text("cheats", "cheats", (1, 1), (-190, -76), (250, 30), 19, "#FFE082"),
             field,
             button("botonTruco", "OK", (1, 1), (-190, -178), (120, 44), [call(PAUSE + "/opcionesGraficas", "activarTrucos")],
                    color="#2E7D32E6")]
    return panel("opcionesGraficas", (0.5, 0.5), (0, -20), (760, 480), "#0B1E33E6", active=False,
                 extra=[{"type": "cheats"}, sound("pickup"), sound("sonidoNoHay")],
                 children=rows + cheat + look_sliders())


LOOK_SLIDERS = [("moverx", "paraEquisX", "XsensitivityM"), ("movery", "paraEquisY", "YsensitivityM")]


def look_sliders():
    """The look sensitivities of the cabin (the right mouse button's look), one slider an axis."""
    out = []
    for i, (key, name, op) in enumerate(LOOK_SLIDERS):
        y = -262 - 80 * i
        path = PAUSE + "/opcionesGraficas/" + name
        out.append(text(key, key, (1, 1), (-190, y), (250, 30), 17, "#E3F2FD"))
        out.append(obj(name, comps=[
            rect((1, 1), (-190, y - 34), (230, 18)),
            {"type": "Slider", "minValue": 0.5, "maxValue": 6.0, "value": 2.0,
             "fillRect": ref(path + "/Fill"), "handleRect": ref(path + "/Handle"),
             "onValueChanged": [call("/FPSController", op)]}],
            children=[obj("Fondo", comps=[rect(stretch=True), {"type": "Image", "color": rgba("#0C2748")}]),
                      obj("Fill", comps=[rect((0, 0), (0, 0), (0, 0)) | {"anchorMax": [0, 1]},
                                         {"type": "Image", "color": rgba("#4FC3F7"), "raycastTarget": False}]),
                      obj("Handle", comps=[rect((0, 0), (0, 0), (12, 8)) | {"anchorMax": [0, 1]},
                                           {"type": "Image", "color": rgba("#FFC947"), "raycastTarget": False}])]))
    return out


def pause_extras():
    show = lambda a, b: [call(PAUSE + "/" + a, "setActive", True), call(PAUSE + "/" + b, "setActive", False)]
    return [
        button("botonStatus", "DETAILS", (0.5, 1), (-130, -112), (200, 40),
               [call(PLACER, "ubicarCanvasopcionesStatusPausa")] + show("opcionesStatus", "opcionesGraficas") +
               [call(PAUSE + "/opcionesStatus/listaHabilidades", "posicionarEnStats")],
               label_name="info"),
        button("botonGraficos", "GRAPHICS", (0.5, 1), (130, -112), (200, 40), show("opcionesGraficas", "opcionesStatus"),
               label_name="graficos"),
        button("botonIrMenuMain", "TO TITLE", (0, 0), (130, 70), (220, 52), [call("/salirAplicacion", "irMenuMain")],
               color="#B71C1CE6", label_name="irMenuMain"),
    ]


# ---------------------------------------------------------------- weapons lab
def plated(comps, tiles):
    # Metal plates (fondos/placasMetal, tools/make_textures.py) repeated `tiles` times across.
    comps = textured(comps, "fondos/placasMetal")
    comps[1]["material"]["textureScale"] = list(tiles)
    return comps


# The lab's furniture is modelled as low-poly meshes with a colour per vertex
# (tools/mesh_kit.py, written to resources/meshes/lab_*.json).
STEEL, DSTEEL, TRIM, WARN = (0.55, 0.6, 0.66), (0.22, 0.25, 0.3), (1.0, 0.55, 0.12), (0.95, 0.78, 0.1)
SCREEN, SCREEN_HI = (0.03, 0.12, 0.2), (0.25, 0.9, 1.0)


def lab_mesh(name, model, pos, rot=None, shader="lit", color="#FFFFFF", scale=None, comps=()):
    return obj(name, pos=pos, rot=rot, scale=scale,
               comps=mesh({"file": model.write("lab_" + name)}, color, shader) + list(comps))


def workbench():
    m = Model()
    m.add(box(0, 1.0, 0, 10, 0.25, 3, DSTEEL)).add(box(0, 1.14, 0, 9.8, 0.04, 2.8, STEEL))
    m.add(box(0, 1.0, -1.52, 10.1, 0.3, 0.06, TRIM))
    for x in (-4.7, 4.7):
        for z in (-1.3, 1.3):
            m.add(box(x, 0.45, z, 0.25, 0.9, 0.25, DSTEEL))
    m.add(box(0, 0.25, 0, 9.4, 0.08, 2.6, DSTEEL))
    for x in (-3.2, 3.2):  # drawers
        m.add(box(x, 0.7, -1.25, 2.4, 0.45, 0.5, STEEL)).add(box(x, 0.7, -1.52, 0.6, 0.08, 0.05, TRIM))
    m.add(lathe([(0, 0.9), (0.15, 0.9), (0.2, 0.7), (0.3, 0.0)], 16, [DSTEEL, STEEL, (0.2, 0.8, 1.0)], axis="y")
          .transformed(move(0, 1.16, 0)))  # the hologram projector
    return m


def canister():
    m = lathe([(0, 0.34), (0.2, 0.34), (0.25, 0.26), (2.0, 0.26), (2.05, 0.34), (2.3, 0.34), (2.4, 0.0)], 10,
              [DSTEEL, STEEL, (0.7, 0.8, 0.85), STEEL, DSTEEL, TRIM], axis="y")
    for k in range(3):  # the cage round the glass
        a = 2 * math.pi * k / 3
        m.add(box(0.3 * math.cos(a), 1.15, 0.3 * math.sin(a), 0.05, 1.8, 0.05, DSTEEL))
    return m


def fabricator():
    m = Model()
    m.add(box(0, 2.4, 0, 4.2, 4.8, 3.0, DSTEEL)).add(box(0, 4.95, 0, 4.4, 0.3, 3.2, TRIM))
    m.add(box(0, 2.6, -1.52, 3.0, 2.4, 0.05, (0.1, 0.1, 0.12)))  # window frame
    m.add(box(0, 0.6, -1.6, 3.6, 1.0, 0.2, STEEL))
    for k in range(4):  # vents
        m.add(box(-1.2 + 0.8 * k, 4.3, -1.52, 0.5, 0.12, 0.04, (0.1, 0.1, 0.1)))
    for x in (-1.5, 0.0, 1.5):  # pipes up into the ceiling
        m.add(tube((x, 5.1, 0.6), (x, 11.0, 0.6), [0.25, 0.25], [(0.32, 0.35, 0.4)], sides=8))
        m.add(torus(0.3, 0.06, 10, 3, TRIM).transformed(move(x, 6.5, 0.6)))
    m.add(tube((2.1, 1.5, -0.6), (3.6, 1.5, 1.8), [0.22, 0.22], [STEEL], sides=8))
    return m


def glow_panel(w, h, seed, bars=True):
    """A screen face: a dark glass with a glowing chart (bars or a trace) and a header line."""
    rnd = random.Random(seed)
    m = Model().add(box(0, 0, 0, w + 0.3, h + 0.3, 0.2, DSTEEL)).add(box(0, 0, -0.11, w, h, 0.02, SCREEN))
    m.add(box(0, h / 2 - 0.25, -0.13, w * 0.85, 0.08, 0.02, SCREEN_HI))
    n = 9 if bars else 14
    for k in range(n):
        x = -w / 2 + w * (k + 0.5) / n * 0.9 + w * 0.05
        if bars:
            bh = rnd.uniform(0.2, h * 0.6)
            m.add(box(x, -h / 2 + 0.2 + bh / 2, -0.13, w / n * 0.55, bh, 0.02, mix((0.2, 0.6, 1.0), TRIM, k / n)))
        else:
            y = rnd.uniform(-h / 4, h / 6)
            m.add(box(x, y, -0.13, w / n * 0.9, 0.07, 0.02, (0.3, 1.0, 0.5)))
    return m


def missile_rack():
    m = Model()
    m.add(box(0, 0, 0.2, 5.0, 6.0, 0.3, DSTEEL))
    for y in (-2.2, -0.6, 1.0, 2.6):
        m.add(box(0, y, -0.2, 5.0, 0.15, 0.9, STEEL))
    for y in (-1.9, -0.3, 1.3):
        for k in range(2):
            x = -1.1 + 2.2 * k
            body = lathe([(-1.0, 0.0), (-0.75, 0.16), (0.7, 0.16), (0.9, 0.1)], 8,
                         [(0.9, 0.2, 0.15), (0.85, 0.87, 0.9), DSTEEL], axis="x")
            fins = slab([(0.55, 0.0), (0.9, 0.35), (0.95, 0.0)], 0.03, TRIM, plane="xy")
            body.add(fins).add(fins.transformed(lambda p: (p[0], -p[1], p[2])))
            m.add(body.transformed(move(x, y + 0.25, -0.25)))
    return m


def crates():
    m = Model()
    for (x, y, z, s, c) in ((0, 0.6, 0, 1.2, (0.45, 0.5, 0.3)), (1.35, 0.6, 0.2, 1.2, (0.4, 0.45, 0.5)),
                            (0.6, 1.8, 0.1, 1.2, (0.45, 0.5, 0.3)), (-0.9, 0.45, -1.1, 0.9, (0.55, 0.4, 0.25))):
        m.add(box(x, y, z, s, s, s, c)).add(box(x, y, z - s / 2 - 0.01, s * 0.7, s * 0.12, 0.02, WARN))
    return m


def hazard_floor():
    m = Model()
    for k in range(10):
        m.add(slab([(-2.5 + 0.5 * k, 0), (-2.2 + 0.5 * k, 0), (-2.0 + 0.5 * k, 0.6), (-2.3 + 0.5 * k, 0.6)], 0.02,
                   WARN if k % 2 == 0 else (0.1, 0.1, 0.1)))
    return m


def reactor():
    m = lathe([(0, 1.4), (0.5, 1.4), (0.7, 1.0), (5.8, 1.0), (6.0, 1.4), (6.5, 1.4), (6.6, 0.0)], 14,
              [DSTEEL, STEEL, (0.35, 0.4, 0.45), STEEL, DSTEEL, TRIM], axis="y")
    for k in range(4):
        m.add(torus(1.08, 0.1, 16, 4, TRIM).transformed(move(0, 1.5 + 1.2 * k, 0)))
    return m


def command_desk():
    """The command base's desk: a curved console with a ring of glowing keys round the star chart."""
    m = Model()
    m.add(lathe([(0, 0.0), (0.1, 2.6), (1.0, 2.8), (1.1, 2.9), (1.2, 0.0)], 16,
                [DSTEEL, DSTEEL, STEEL, TRIM], axis="y"))
    for k in range(12):
        a = 2 * math.pi * (k + 0.5) / 12
        m.add(box(2.3 * math.cos(a), 1.22, 2.3 * math.sin(a), 0.45, 0.05, 0.3, (0.3, 0.8, 1.0) if k % 3 else TRIM))
    return m


def side_console():
    m = Model().add(box(0, 0.6, 0, 2.4, 1.2, 1.2, DSTEEL)).add(box(0, 1.5, 0.25, 2.4, 0.9, 0.3, STEEL))
    m.add(box(0, 1.55, 0.08, 2.0, 0.6, 0.04, SCREEN)).add(box(0, 1.55, 0.05, 1.6, 0.08, 0.02, SCREEN_HI))
    for k in range(5):
        m.add(box(-0.8 + 0.4 * k, 1.22, -0.3, 0.22, 0.05, 0.22, (0.3, 1.0, 0.5) if k % 2 else TRIM))
    return m


def lab_room():
    floor = obj("suelo", pos=(0, -2, 0), scale=[30, 0.2, 30], comps=plated(mesh("cube", "#78909C"), (8, 8)))
    back = obj("paredFondo", pos=(0, 4, 12), scale=[30, 12, 0.4], comps=plated(mesh("cube", "#546E7A"), (8, 3)))
    left = obj("paredIzquierda", pos=(-14, 4, 0), scale=[0.4, 12, 30], comps=plated(mesh("cube", "#5D6F78"), (8, 3)))
    right = obj("paredDerecha", pos=(14, 4, 0), scale=[0.4, 12, 30], comps=plated(mesh("cube", "#5D6F78"), (8, 3)))
    kids = [floor, back, left, right,
            lab_mesh("mesaTrabajo", workbench(), (0, -1.9, 6)),
            obj("holograma", pos=(0, 0.6, 6), scale=0.55, comps=mesh({"file": "meshes/nave"}, "#4FC3F7B0", "additive")
                + [{"type": "girarSuPropioEje", "girarY": True, "velocidadGiro": 0.6}]),
            obj("hazHolograma", pos=(0, -0.3, 6), scale=[1.2, 1.4, 1.2], comps=mesh("cylinder", "#29B6F630", "additive")),
            lab_mesh("fabricador", fabricator(), (-10, -1.9, 5), rot=(0, 35, 0)),
            obj("ventanaFabricador", pos=(-10, -1.9, 5), rot=(0, 35, 0), children=[
                obj("brillo", pos=(0, 2.6, -1.56), scale=[2.8, 2.2, 0.02], comps=mesh("cube", "#FF8A3D", "unlit"))]),
            lab_mesh("cajas", crates(), (-11.5, -1.9, -1.5), rot=(0, 20, 0)),
            lab_mesh("franjasPeligro", hazard_floor(), (-9.2, -1.88, 1.4), rot=(0, 35, 0)),
            lab_mesh("reactor", reactor(), (10, -1.9, 6)),
            obj("nucleoReactor", pos=(10, 1.4, 6), scale=[1.7, 5.0, 1.7], comps=mesh("cylinder", "#7CFFB0", "unlit")),
            obj("auraReactor", pos=(10, 1.4, 6), scale=[3.2, 6.4, 3.2], comps=mesh("sphere", "#3DFF9A30", "additive")),
            lab_mesh("pantallaGrande", glow_panel(7, 3.4, 1), (0, 5.2, 11.7), shader="unlit"),
            lab_mesh("pantallaIzq", glow_panel(3.4, 2.2, 2, bars=False), (-6.5, 4.6, 11.7), shader="unlit"),
            lab_mesh("pantallaDer", glow_panel(3.4, 2.2, 3), (6.5, 4.6, 11.7), shader="unlit"),
            lab_mesh("pantallaLateral", glow_panel(4.5, 2.6, 4, bars=False), (-13.7, 3.4, 3.5), rot=(0, -90, 0),
                     shader="unlit")]
    for i, c in enumerate(["#FF7043", "#42A5F5", "#66BB6A", "#FFCA28", "#AB47BC"]):
        kids.append(obj("tubo%d" % i, pos=(-4 + 2 * i, -0.75, 6.6), children=[
            obj("marco", comps=mesh({"file": canister().write("lab_canister")}, "#FFFFFF")),
            obj("liquido", pos=(0, 1.15, 0), scale=[0.42, 0.85, 0.42], comps=mesh("cylinder", c, "unlit"))]))
    for x in (-9, 9):
        kids.append(lab_mesh("estante%d" % (x > 0), missile_rack(), (x, 1.2, 10.8)))
    for x in (-6, 0, 6):
        kids.append(obj("lampara%d" % (x // 6 + 1), pos=(x, 9.4, 3), scale=[4, 0.15, 0.6],
                        comps=mesh("cube", "#FFF3D6", "unlit")))
    kids.append(obj("lamparaLab", pos=(0, 7, 2), comps=[
        {"type": "Light", "lightType": "point", "color": [1, 0.9, 0.8, 1], "intensity": 1.6, "range": 30}]))
    kids.append(obj("luzReactor", pos=(9, 1.5, 4), comps=[
        {"type": "Light", "lightType": "point", "color": [0.4, 1, 0.7, 1], "intensity": 1.0, "range": 9}]))
    kids.append(obj("luzFabricador", pos=(-8.5, 1.0, 2.5), comps=[
        {"type": "Light", "lightType": "point", "color": [1, 0.6, 0.3, 1], "intensity": 1.0, "range": 8}]))
    kids.append(obj("CameraRoomLabs", pos=(0, 3, -8), rot=(12, 0, 0), comps=[
        {"type": "Camera", "enabled": False, "fieldOfView": 60, "depth": -2, "farClipPlane": 200,
         "backgroundColor": [0.05, 0.06, 0.08, 1]}]))
    return obj("baseArmasRoom", pos=(0, -1000, 0), children=kids)


MANDO = "/salaMando/CameraLoadSave/canvasMando"


def command_room():
    kids = [obj("sueloMando", pos=(0, -2, 0), scale=[24, 0.2, 24], comps=plated(mesh("cube", "#607D8B"), (6, 6))),
            obj("paredMando", pos=(0, 4, 12), scale=[24, 12, 0.4], comps=plated(mesh("cube", "#455A64"), (6, 3))),
            obj("paredMandoIzq", pos=(-12, 4, 0), scale=[0.4, 12, 24], comps=plated(mesh("cube", "#4E5F68"), (6, 3))),
            obj("paredMandoDer", pos=(12, 4, 0), scale=[0.4, 12, 24], comps=plated(mesh("cube", "#4E5F68"), (6, 3))),
            lab_mesh("mesaMando", command_desk(), (0, -1.9, 6)),
            lab_mesh("pantallaMando", glow_panel(11, 4.6, 11, bars=False), (0, 4.4, 11.7), shader="unlit"),
            lab_mesh("pantallaMandoIzq", glow_panel(3.6, 2.6, 12), (-8, 3.6, 11.7), shader="unlit"),
            lab_mesh("pantallaMandoDer", glow_panel(3.6, 2.6, 13), (8, 3.6, 11.7), shader="unlit"),
            obj("galaxiaMando", pos=(0, 0.9, 6), scale=[2.4, 0.08, 2.4],
                comps=mesh("sphere", "#7E57C2A0", "additive") +
                [{"type": "girarSuPropioEje", "girarY": True, "velocidadGiro": 0.3}]),
            lab_mesh("consolaMandoIzq", side_console(), (-9.5, -1.9, 4), rot=(0, -60, 0)),
            lab_mesh("consolaMandoDer", side_console(), (9.5, -1.9, 4), rot=(0, 60, 0)),
            obj("lamparaMando", pos=(0, 6, 2), comps=[
                {"type": "Light", "lightType": "point", "color": [0.8, 0.9, 1, 1], "intensity": 1.4, "range": 30}])]
    cam = obj("CameraLoadSave", pos=(0, 3, -8), rot=(10, 0, 0), comps=[
        {"type": "Camera", "fieldOfView": 60, "depth": -2, "farClipPlane": 200,
         "backgroundColor": [0.03, 0.05, 0.1, 1]}])
    exit_canvas = canvas("canvasMando", [
        text("tituloMando", "COMMAND BASE", (0.5, 1), (0, -20), (600, 40), 30, "#9FD3FF", pivot=(0.5, 1)),
        button("botonSalvar", "SAVE", (0.5, 0.5), (-230, 60), (220, 60),
               [call("/iniciarJuegoMapa", "salvarJuego")], color="#1565C0E6", font=24, label_name="salvar"),
        button("botonCargar", "LOAD", (0.5, 0.5), (0, 60), (220, 60),
               [call("/iniciarJuegoMapa", "cargarJuegoDesdeMenuPlanetario")], color="#1565C0E6", font=24,
               label_name="cargar"),
        # The library hides the room's own canvas while it is open: only one canvas shows.
        button("botonLibreria", "LIBRARY", (0.5, 0.5), (230, 60), (220, 60), [
            call("/CanvasLibreria", "setActive", True), call("/CameraLibreria", "setActive", True),
            call("/CanvasLibreria", "ponerEnLayer", 17), call(MANDO, "setActive", False)],
               color="#6A1B9AE6", font=24, label_name="libreria"),
        # The route training room: the game is saved first, and its way back brings the map in again.
        button("botonPracticaRuta", "ROUTE TRAINING", (0.5, 0.5), (0, 156), (320, 56),
               [call("/iniciarJuegoMapa", "salvarJuego"), call("/menutodos", "irEscena", "practicaRuta")],
               color="#2E7D32E6", font=22),
        relic_shelf(),
        bilingual_button(button("botonStatusMando", "STATUS", (1, 1), (-120, -34), (190, 44),
                                show_status("ubicarCanvasopcionesStatusLoadSave"), color="#00838FE6", font=20),
                         "ESTADO"),
        button("salirMando", "BACK TO SPACE", (0.5, 0), (0, 60), (260, 56), [
            call("/FPSController/Main Camera", "retornarControlMenuPlanetas"),
            call("/FPSController/Main Camera", "desactivarModelosTemporalmente", True),
            call("/salaMando/CameraLoadSave", "setActive", False)], color="#B71C1CE6")], order=6,
        extra=[{"type": "salvarCargar"}])
    cam["children"] = [exit_canvas]
    return obj("salaMando", pos=(0, -2000, 0), children=kids + [cam])


def relic_shelf():
    colors = ["#FF7043", "#66BB6A", "#42A5F5", "#FFCA28", "#AB47BC", "#EF5350"]
    kids = [text("reliquiasNombre", "RELICS", (0.5, 1), (0, -14), (560, 28), 20, "#FFE082", pivot=(0.5, 1))]
    # Two columns of three, so the shelf stays low, below where STATUS opens its panel.
    for i, c in enumerate(colors):
        x, y = 24 + 290 * (i // 3), -56 - 26 * (i % 3)
        kids.append(panel("gema%d" % (i + 1), (0, 1), (x, y), (16, 16), c))
        kids.append(text("reliquia%d" % (i + 1), "- - -", (0, 1), (x + 20, y), (240, 24), 17, "#CFD8DC",
                         "MiddleLeft", pivot=(0, 0.5)))
    # Opaque, so the room's table does not show through the shelf.
    return panel("estanteReliquias", (0.5, 0.5), (0, -182), (580, 140), "#0A121CFF", children=kids,
                 extra=[{"type": "traducirReliquias"}])


LIB = "/CanvasLibreria"
MANDO = "/salaMando/CameraLoadSave/canvasMando"


def library():
    """The library screen: what every destructible thing yields. Its models are
    drawn by the library camera (layer 17) over the scroll view."""
    content = obj("ContenidoLibreria", comps=[
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [720, 2400]}])
    # The view itself is left clear: the library camera paints it, models included.
    view = obj("vistaLibreria", comps=[
        rect((0.5, 0.5), (0, -30), (720, 520)), {"type": "Image", "color": rgba("#00000000")},
        {"type": "Mask", "showMaskGraphic": False},
        {"type": "ScrollRect", "content": ref(LIB + "/vistaLibreria/ContenidoLibreria"), "horizontal": False,
         "vertical": True, "scrollSensitivity": 60}], children=[content])
    frame = "#0A1A2EF2"
    kids = [panel("marcoArriba", (0.5, 0.5), (0, 280), (780, 100), frame),
            panel("marcoAbajo", (0.5, 0.5), (0, -310), (780, 40), frame),
            panel("marcoIzquierda", (0.5, 0.5), (-375, -30), (30, 520), frame),
            panel("marcoDerecha", (0.5, 0.5), (375, -30), (30, 520), frame),
            panel("bordeVista", (0.5, 0.5), (0, 231), (720, 3), "#CE93D8"),
            text("nombreLibreria", "library", (0.5, 0.5), (0, 282), (600, 44), 32, "#CE93D8"),
            view,
            button("cerrarLibreria", "X", (0.5, 0.5), (360, 300), (52, 52), [
                call(LIB, "ponerEnLayer", 0), call("/CameraLibreria", "setActive", False),
                call(LIB, "mostrarMenuInvLoSa"), call(LIB, "setActive", False)], color="#B71C1CE6", font=26)]
    return canvas("CanvasLibreria", kids, order=7, active=False, extra=[
        # Closing the library brings the command base's save and load menu back.
        {"type": "mostrarInvetario", "regresarAMenuSalvarCargar": ref(MANDO)},
        {"type": "cargarLibreria", "camaraLibreria": ref("/CameraLibreria"),
         "vistaLibreria": ref(LIB + "/vistaLibreria")}])


def library_camera():
    return obj("CameraLibreria", active=False, comps=[
        {"type": "Camera", "orthographic": True, "orthographicSize": 260, "nearClipPlane": 1, "farClipPlane": 1000,
         "depth": 40, "clearFlags": "solidcolor", "backgroundColor": [0.03, 0.05, 0.11, 1],
         "cullingMask": 1 << 17}], children=[
        # On the models' layer, so the library camera's light reaches them.
        with_layer(obj("luzLibreria", rot=(30, 25, 0), comps=[{"type": "Light", "lightType": "directional",
                                                               "color": [1, 0.97, 0.92, 1], "intensity": 1.3}]),
                   17)])


LAB = "/canvasLabweapons"


def sound(clip):
    return {"type": "AudioSource", "clip": clip, "playOnAwake": False}


def notice(name, text_name, ok_calls, active=False, size=(520, 150), pos=(150, 0)):
    return panel(name, (0.5, 0.5), pos, size, "#4A1414FF", active=active, extra=[sound("sonidoNoHay")],
                 children=[text(text_name, "", (0.5, 1), (0, -16), (size[0] - 30, 80), 20, "#FFCDD2", pivot=(0.5, 1)),
                           button("ok" + name, "OK", (0.5, 0), (0, 34), (140, 44), ok_calls, color="#B03030FF")])


SELL = LAB + "/paginaVender"
SALE = SELL + "/CanvasAvisoVender/avisoVender"


def sale_dialog():
    """The sale dialog over the sell page: the question, the amount with its
    running total, yes and no, and the wrong-amount warning on top."""
    field = obj("entradaVenderElementos", comps=[
        rect((0.5, 0.5), (0, 8), (200, 46)), {"type": "Image", "color": rgba("#ECEFF1")},
        {"type": "InputField", "characterLimit": 9,
         "textComponent": ref(SALE + "/entradaVenderElementos/Text"),
         "placeholder": ref(SALE + "/entradaVenderElementos/Placeholder"),
         "onValueChanged": [call(SALE, "getTotal", component="venderElementos")]}],
        children=[text("Text", "", stretch_rect(), (0, 0), (0, 0), 24, "#102030", "MiddleCenter"),
                  bilingual(text("Placeholder", "amount", stretch_rect(), (0, 0), (0, 0), 20, "#78909C",
                                 "MiddleCenter"), "cantidad")])
    dialog = panel("avisoVender", (0.5, 0.5), (0, 10), (580, 290), "#10263CFF",
                   extra=[{"type": "venderElementos", "infoCashPowerups2": ref(LAB + "/dineroRestante")}], children=[
        text("quieresVender", "", (0.5, 1), (0, -16), (550, 66), 22, "#FFFFFF", pivot=(0.5, 1)),
        field,
        text("total", "", (0.5, 0.5), (0, -42), (520, 32), 20, "#FFE082"),
        button("botonSiVender", "YES", (0.5, 0), (-90, 30), (150, 50),
               [call(SALE, "validarVenderElementos", component="venderElementos")], color="#2E7D32FF",
               extra=[sound("pickup")], label_name="si2"),
        button("botonNoVender", "NO", (0.5, 0), (90, 30), (150, 50),
               [call(SALE, "quitarAviso", component="venderElementos"),
                call(SELL + "/CanvasAvisoVender", "setActive", False)], color="#B03030FF", label_name="no2"),
        notice("aviso2", "textoAviso2", [call(SALE, "quitarAviso", component="venderElementos")], pos=(0, 5),
               size=(500, 130))])
    # A dim backdrop over the box keeps its cells from taps while the dialog asks.
    return obj("CanvasAvisoVender", active=False, comps=[rect(stretch=True), {"type": "Image", "color": rgba("#000000A6")}],
               children=[dialog])


def sell_page():
    """The lab's sell page, in the pages' place: the element box in sell mode
    (one cell per element owned), the line that tells what to do and how many
    are owned, and the sale dialog."""
    box = obj("cajaVenderElementos", comps=[
        rect((0, 1), (20, -14), (390, 430), pivot=(0, 1)),
        {"type": "cajaElementos", "tipoCaja": 1, "menuOpcionesGraficas": "cajaVenderElementos",
         "horizontal": 45, "vertical": -42}])
    kids = [
        panel("fondoCajaVender", (0, 1), (14, -10), (400, 450), "#13263AE6", pivot=(0, 1)),
        box,
        panel("separadorVender", (0, 1), (428, -20), (3, 430), "#FFB74D66", pivot=(0, 1)),
        bilingual(text("tituloVender", "YOUR ELEMENTS", (0, 1), (450, -30), (260, 30), 20, "#FFB74D", "MiddleLeft",
                       pivot=(0, 1)), "TUS ELEMENTOS"),
        bilingual(text("info", "Tap an element to sell it", (0, 1), (450, -80), (260, 90), 18, "#E3F2FD",
                       "UpperLeft", pivot=(0, 1)), "Toca un elemento para venderlo"),
        sale_dialog(),
    ]
    return obj("paginaVender", active=False, comps=[rect((0.5, 0.5), (150, -10), (720, 470)),
                                                    {"type": "Image", "color": rgba("#0B1622F5")}], children=kids)


def lab_canvas():
    pages = []
    for n in range(1, 6):
        pages.append(obj("contenidoPowerupsComb%d" % n, comps=[
            {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5],
             "anchoredPosition": [0, -300], "sizeDelta": [700, 620]},
            {"type": "leerItemsLabxlsx", "numeroPanelCargarElementos": n}]))
    scroll = obj("Scroll View", comps=[
        rect((0.5, 0.5), (150, -10), (720, 470)),
        {"type": "Image", "color": rgba("#0B1622D9")},
        {"type": "Mask", "showMaskGraphic": True},
        {"type": "ScrollRect", "content": ref(LAB + "/Scroll View/contenidoPowerupsComb1"), "horizontal": False,
         "vertical": True, "scrollSensitivity": 40}], children=pages)
    pager = [
        button("menuAtras", "<", (0.5, 1), (-120, -95), (70, 44), [call(LAB, "menuAtras")], font=26),
        button("menuPrimera", "1", (0.5, 1), (-40, -95), (70, 44), [call(LAB, "activarSiempreMenu1")], font=22),
        button("menuAdelante", ">", (0.5, 1), (40, -95), (70, 44), [call(LAB, "menuAdelante")], font=26),
    ]
    yes_no = panel("dialogoSiNo", (0.5, 0.5), (150, 0), (560, 190), "#10263CFF",
                   extra=[{"type": "comprarPowerUps"}], children=[
        text("comprar", "", (0.5, 1), (0, -18), (520, 70), 22, "#FFFFFF", pivot=(0.5, 1)),
        button("si", "YES", (0.5, 0), (-90, 36), (150, 50), [call(LAB + "/dialogoSiNo/si", "siComprar",
                                                                  component="aceptarCompraPowerUps")],
               color="#2E7D32FF", extra=[{"type": "aceptarCompraPowerUps",
                                          "objskillsPowerups": ref(LAB + "/skillsLab")},
                                         sound("pickup")]),
        button("no", "NO", (0.5, 0), (90, 36), (150, 50), [call(LAB + "/dialogoSiNo", "noComprar")],
               color="#B03030FF")])
    field = obj("entradaComprarElementos", comps=[
        rect((0.5, 0.5), (0, 10), (200, 46)), {"type": "Image", "color": rgba("#ECEFF1")},
        {"type": "InputField", "characterLimit": 12,
         "textComponent": ref(LAB + "/dialogoComprarSpecials/entradaComprarElementos/Text"),
         "placeholder": ref(LAB + "/dialogoComprarSpecials/entradaComprarElementos/Placeholder"),
         "onValueChanged": [call(LAB + "/dialogoComprarSpecials/si3", "obtenerTotal")]}],
        children=[text("Text", "", stretch_rect(), (0, 0), (0, 0), 24, "#102030", "MiddleCenter"),
                  text("Placeholder", "amount", stretch_rect(), (0, 0), (0, 0), 20, "#78909C", "MiddleCenter")])
    specials = panel("dialogoComprarSpecials", (0.5, 0.5), (150, 0), (560, 280), "#10263CFF", active=False, children=[
        text("comprar3", "", (0.5, 1), (0, -16), (520, 50), 22, "#FFFFFF", pivot=(0.5, 1)),
        field,
        text("total3", "", (0.5, 0.5), (0, -40), (520, 34), 18, "#B3E5FC"),
        button("si3", "YES", (0.5, 0), (-90, 30), (150, 50), [
            call(LAB + "/dialogoComprarSpecials/si3", "siComprar", component="aceptarCompraPowerUps")],
               color="#2E7D32FF", extra=[{"type": "aceptarCompraPowerUps"}, sound("pickup")]),
        button("no3", "NO", (0.5, 0), (90, 30), (150, 50), [
            call(LAB + "/dialogoComprarSpecials", "setActive", False)], color="#B03030FF"),
        notice("aviso3", "faltan3", [call(LAB + "/dialogoComprarSpecials/aviso3", "setActive", False)],
               pos=(0, 0))])
    capacity = panel("noExcederCapacidad", (0.5, 0.5), (150, 0), (520, 150), "#4A1414FF", children=[
        text("faltan4", "", (0.5, 1), (0, -16), (490, 80), 20, "#FFCDD2", pivot=(0.5, 1)),
        obj("aviso4", comps=[sound("sonidoNoHay")]),
        button("okCapacidad", "OK", (0.5, 0), (0, 34), (140, 44),
               [call(LAB + "/noExcederCapacidad", "setActive", False)], color="#B03030FF")])
    sell = button("menuVender", "SELL", (0.5, 1), (175, -95), (150, 44), [call(LAB, "mostrarVender")],
                  color="#EF6C00E6", font=20, label_name="textoMenuVender")
    bilingual(sell["children"][0], "VENDER")
    status = button("botonStatusLab", "STATUS", (0.5, 1), (-260, -95), (150, 44),
                    show_status("ubicarCanvasopcionesStatus"), color="#00838FE6", font=20)
    bilingual(status["children"][0], "ESTADO")
    kids = [
        panel("marcoLab", (0.5, 0.5), (150, -10), (740, 600), "#00000066"),
        text("infoCombinatoriaPowerups", "", (0.5, 1), (150, -16), (600, 40), 28, "#FFB74D", pivot=(0.5, 1)),
        text("infoCashPowerups", "CASH", (0.5, 1), (420, -80), (220, 18), 13, "#81C784", "MiddleLeft"),
        # The lab's money label: purchases write it, sales repaint it (updateCash).
        obj("dineroRestante", comps=text("dineroRestante", "", (0.5, 1), (420, -102), (220, 28), 20, "#A5D6A7",
                                         "MiddleLeft")["components"] + [{"type": "updateCash"}]),
        # The load carried against the ship's capacity (purchases add to it).
        obj("cargaLab", comps=text("cargaLab", "", (0.5, 1), (420, -128), (220, 24), 16, "#FFE082",
                                   "MiddleLeft")["components"] + [{"type": "mostrarCargaLab"}]),
        # The owned skills, left of the pages (three columns of 13 at 0.55 scale).
        text("tituloSkillsLab", "SKILLS", (0, 1), (20, -70), (200, 26), 18, "#80DEEA", "MiddleLeft", pivot=(0, 1)),
        obj("skillsLab", scale=0.55, comps=[rect((0, 0.5), (36, -10), (10, 10)), {"type": "skillsPowerups",
            "contenidoPowerupsComb1": ref(LAB + "/Scroll View/contenidoPowerupsComb1"),
            "contenidoPowerupsComb2": ref(LAB + "/Scroll View/contenidoPowerupsComb2"),
            "contenidoPowerupsComb3": ref(LAB + "/Scroll View/contenidoPowerupsComb3")}]),
    ] + pager + [sell, status, scroll, sell_page(), yes_no, specials, capacity,
                 notice("aviso", "faltan", [call(LAB + "/dialogoSiNo", "incompletoOk")]),
                 button("salirLab", "BACK TO SPACE", (1, 0), (-140, 40), (240, 52), [
                     call("/FPSController/Main Camera", "retornarControlMenuPlanetas"),
                     call("/FPSController/Main Camera", "desactivarModelosTemporalmente", True)],
                        color="#B71C1CE6")]
    return canvas("canvasLabweapons", kids, order=5, extra=[{"type": "controlaMenusWeaponsLab"}])


STATUS = ["Lives", "Energy", "Shield", "continuesjuego", "cantidadDisparos", "loadcapacity", "Cash", "Missiles",
          "Bombs", "Turbo", "NextLevel", "luck", "CriticalHit", "Level", "Kills", "Velocity", "Attack", "Exp",
          "SpecialsPowers", "torrent", "cosmic", "diffusion", "enigma", "rex", "constriction", "stellar",
          "dispersal", "devastation", "extinction"]


def status_panel():
    lines = []
    for i, name in enumerate(STATUS):
        colour = "#FFD54F" if name in ("Cash", "Missiles", "Bombs", "loadcapacity") else "#CFD8DC"
        if name == "SpecialsPowers":
            colour = "#80DEEA"
        lines.append(text(name, "", (0, 1), (12, -6 - 13 * i), (250, 13), 12, colour, "MiddleLeft", pivot=(0, 1)))
    # Its 29 lines, high in the top-left corner: below it the guided map's
    # arrow points down at the stick's ring with room to spare.
    box = panel("panelEstado", (0, 1), (10, -12), (286, 390), "#0A121CB3", pivot=(0, 1), children=lines)
    # On the map canvas: shown in free flight, hidden with it in the rooms.
    box["components"].append({"type": "panelEstadoMapa"})
    return box


def scene():
    objects = [
        obj("objetoIdioma", template="interfaz/objetoIdioma"),
        obj("pasarObjetosParametros", template="pasarObjetosParametros"),
        # On the close-up layer so that the close-up camera is lit too (every other camera sees it).
        with_layer(obj("Sol", tag="sol", rot=(35, -40, 0), comps=[{"type": "Light", "lightType": "directional",
                                                        "color": [1, 0.96, 0.9, 1], "intensity": 1.0}]),
                   CLOSE_UP_LAYER),
        with_layer(obj("luzRelleno", rot=(-30, 140, 0), comps=[{"type": "Light", "lightType": "directional",
                                                               "color": [0.45, 0.55, 0.9, 1], "intensity": 0.35}]),
                   CLOSE_UP_LAYER),
        stars(),
    ] + places() + [
        cabin(),
        with_layer(obj("trazadorRutaEntradaMapa", tag="trazadorRutaEntradaMapa", comps=[
            {"type": "LineRenderer", "startWidth": 0.12, "endWidth": 0.12, "startColor": [0.2, 1, 1, 1],
             "endColor": [1, 0.3, 1, 1], "material": {"shader": "unlit"}}]), CLOSE_UP_LAYER),
        canvas("dualCruz", [], order=2),
        obj("dualCruzGirarPlaneta", active=False, children=[
            obj("girarPlaneta", comps=[{"type": "MoverPlanetasMenu",
                                        "camaraPlaneta": ref("/FPSController/camaraPlaneta"),
                                        "anguloEntradaPlaneta": ref(
                                            "/canvasPlanetario/planetaSeleccionadoAJugar/anguloEntradaPlaneta")}])]),
        pause_menu(),
        obj("traducirMenuPlanetas", comps=[{"type": "traducirMenuPlanetas"}]),
        canvas("DualTouchControls_nuevos", map_stick(), order=2),
        map_canvas(),
        lab_room(),
        lab_canvas(),
        command_room(),
        library(),
        library_camera(),
        obj("iniciarJuegoMapa", comps=[{"type": "iniciarJuegoPrimeraVez"}, sound("sonidoNoHay")]),
        obj("menutodos", comps=[{"type": "menutodos"}]),
        obj("salirAplicacion", comps=[{"type": "salirAplicacion"}]),
        # The shared status panel's placer: onto the lab, the pause options or the command room.
        obj("posicionarCanvas", comps=[{"type": "posicionarCanvas",
                                        "opcionesStatus": ref(PAUSE + "/opcionesStatus"),
                                        "CanvasInventarioLabs": ref(LAB),
                                        "menuOpcionesGraficas": ref(PAUSE),
                                        "salvarCargar": ref(MANDO)}]),
    ]
    return {"objects": objects}


# ---------------------------------------------------------------- the guided twin
TUT = "/canvasTutorial"


def find(objs, path):
    """The object at a slash path in a list of scene objects."""
    head, _, rest = path.strip("/").partition("/")
    for o in objs:
        if o.get("name") == head:
            return find(o.get("children", []), rest) if rest else o
    raise KeyError(path)


def component(o, kind):
    return next(c for c in o["components"] if c["type"] == kind)


def step_call(n):
    # A control that finishes tutorial step n only.
    return call(TUT, "realizartutorialEn", n)


def hand():
    """The bobbing hand of the route steps, seen by the close-up camera."""
    skin = "#FFD7B5"
    kids = [obj("palma", scale=[0.9, 1.0, 0.35], comps=mesh("cube", skin)),
            obj("indice", pos=(0, 1.0, 0), scale=[0.25, 1.1, 0.25], comps=mesh("capsule", skin)),
            obj("pulgar", pos=(0.55, 0.1, 0), rot=(0, 0, -40), scale=[0.22, 0.6, 0.22], comps=mesh("capsule", skin)),
            obj("puno", pos=(-0.1, -0.1, 0.05), scale=[0.8, 0.5, 0.4], comps=mesh("sphere", "#F2C29B"))]
    # Points down at the pole.
    return with_layer(obj("manoplaArriba", pos=(-12.5, 0, 70), rot=(0, 0, 180), scale=0.55, children=kids,
                          comps=[{"type": "manoArribaAbajo"}]), CLOSE_UP_LAYER)


def camera_arrow():
    """The 3D arrow over the place the player must fly to."""
    kids = [obj("astil", pos=(0, 1.6, 0), scale=[0.5, 1.4, 0.5], comps=mesh("cylinder", "#FF3D3D", "unlit")),
            obj("punta1", pos=(0, 0.35, 0), rot=(0, 0, 45), scale=[1.1, 1.1, 0.5], comps=mesh("cube", "#FF1744", "unlit")),
            obj("anilloFlecha", pos=(0, -0.6, 0), scale=[1.6, 0.08, 1.6], comps=mesh("cylinder", "#FFEB3B", "unlit"))]
    return obj("flechaApuntaCamara", scale=2.2, children=kids, comps=[{"type": "flechaindicadora3d"}])


def tutorial_canvas():
    dlg = panel("dialogo", (0.5, 0.5), (0, 150), (830, 170), "#08203ADD", children=[
        # Leaves the right end free for OK, which step 14 moves beside the text.
        text("tutorialTexto", "", (0.5, 0.5), (-70, 0), (660, 150), 19, "#E3F2FD", "MiddleCenter"),
        button("tutorialok", "OK", (0.5, 0), (330, 10), (110, 46), [call(TUT, "realizartutorial")],
               color="#2E7D32F0", font=22)])
    # The climbing press zone of the route steps: a pulsing box that lets the
    # touch through to the planet under it.
    zona = obj("zonapresion", comps=[rect((0.5, 0.5), (0, 0), (70, 46)),
                                     {"type": "Image", "color": rgba("#FF5252AA"), "raycastTarget": False},
                                     {"type": "alfaBotones", "conteoAlfa": 0.7}])
    flecha = obj("flechaindicadora", comps=[rect((0.5, 0.5), (0, 0), (56, 84)),
                                           {"type": "RawImage", "texture": "imagenes/flechaTutorial",
                                            "raycastTarget": False},
                                           {"type": "flechaindicadora"}])
    kids = [
        # The look pad: drag here (the right mouse button) to look around. It stands above the
        # cabin's speed readout in the bottom-right corner. This canvas keeps one pixel a unit at
        # any window size while the map canvas grows with the window, so the pad's foot is held
        # at a quarter of the window's height, which stays above the readout's top (about 0.21
        # of the height in a 16:9 window, 0.25 at 21:9).
        obj("TurnAndLookTouchpad", comps=[rect((1, 0.25), (-60, 16), (380, 200), pivot=(1, 0)),
                                          {"type": "Image", "color": rgba("#80D8FF33"), "raycastTarget": False}],
            children=[text("ayudaMirar", "", (0.5, 0.5), (0, 0), (360, 40), 15, "#B3E5FC")]),
        text("infoRoutePivote", "", (0.5, 1), (0, -60), (900, 50), 18, "#FFE082", pivot=(0.5, 1)),
        obj("moverCamara (2)", active=False, comps=[rect((0, 0), (430, 110), (180, 70)),
                                                  {"type": "Image", "color": rgba("#1565C066"),
                                                   "raycastTarget": False}],
            children=[text("girarTexto", "<  TURN  >", (0.5, 0.5), (0, 0), (170, 60), 22, "#90CAF9")]),
        panel("ventanaAviso", (0.5, 0.5), (0, 0), (10, 10), "#00000000", active=False),
        obj("guiaZonaPresion", comps=[rect((0.5, 0.5), (0, 0), (0, 0))], children=[zona]), dlg, flecha]
    return canvas("canvasTutorial", kids, order=9, extra=[
        {"type": "bienvenidoZembrio"}, {"type": "resolucionDeRefenteciaChangerTutorial"}])


def stick():
    # Drawn as the map's own stick (the round ring and knob), so the guided map looks the same.
    base = obj("baseJoystickTutorial", comps=[rect((0, 0), (150, 150), (170, 170)),
                                            {"type": "Image", "sprite": "imagenes/fondoStick",
                                             "color": [0.55, 0.85, 1, 0.6], "raycastTarget": False}],
               children=[obj("moverJoystickTutorial", comps=[rect((0.5, 0.5), (0, 0), (84, 84)),
                                                             {"type": "Image", "sprite": "imagenes/stick",
                                                              "color": [0.75, 0.95, 1, 0.85]},
                                                             {"type": "palancaTutorial", "radio": 55}])])
    return base


def map_stick():
    """The cabin's on-screen stick, bottom left (the guided map has none)."""
    base = {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [150, 170],
            "pivot": [0.5, 0.5]}
    return [obj("fondoStickMapa", comps=[dict(base, sizeDelta=[170, 170]),
                                         {"type": "Image", "sprite": "imagenes/fondoStick",
                                          "color": [0.55, 0.85, 1, 0.6], "raycastTarget": False}]),
            obj("MobileJoystickMapa", comps=[dict(base, sizeDelta=[96, 96]),
                                             {"type": "Image", "sprite": "imagenes/stick", "color": [0.75, 0.95, 1, 0.85]},
                                             {"type": "JoystickPlanetario", "horizontalAxisName": "Horizontal3",
                                              "verticalAxisName": "Vertical3"}])]


def tutorial_scene():
    sc = scene()
    objs = sc["objects"]
    find(objs, "/DualTouchControls_nuevos").pop("children", None)
    # The tutorial keeps its pilot on the map: no route training room.
    mando = find(objs, "/salaMando/CameraLoadSave/canvasMando")
    mando["children"] = [k for k in mando["children"] if k["name"] != "botonPracticaRuta"]
    # Its own label translator, which also puts the welcome text on the dialog.
    component(find(objs, "/traducirMenuPlanetas"), "traducirMenuPlanetas")["type"] = "traducirMenuPlanetasTutoriales"
    # A new pilot starts with the elements of TURBO I (iron and copper).
    carrier = find(objs, "/pasarObjetosParametros")
    counts = [0] * 25
    for k in (4, 7):  # element ids 5 and 8
        counts[k] = 6
    carrier["components"] = [{"type": "itemsNave", "cantElementos": counts}]
    # The tutorial planet, between the cabin and the lab, with its pole guide.
    tut = planet("mundoTutorial", (-12, 2, 70), 9, "#26A69A", "#004D40", "#80CBC4")
    find(tut["children"], "superficie")["children"] += [
        with_layer(obj("poloSurPlanetaGuia", pos=(0, -0.53, 0)), CLOSE_UP_LAYER),
        with_layer(obj("poloNortePlanetaGuia", pos=(0, 0.53, 0)), CLOSE_UP_LAYER)]
    objs.append(tut)
    # Controls that finish one step each.
    mc = "/canvasPlanetario"
    component(find(objs, mc + "/botonEntrar"), "Button")["onClick"] += [step_call(6), step_call(13)]
    component(find(objs, LAB + "/dialogoSiNo/si"), "Button")["onClick"].append(step_call(10))
    component(find(objs, LAB + "/salirLab"), "Button")["onClick"].append(step_call(12))
    lab = find(objs, LAB)
    # The page-one arrow "<" stands under TOOLBOX, clear of the three buttons (the steps' dialog
    # comes down over their right ends at 1280 x 720, so they stay at the left edge).
    lab["children"] += [
        button("irMenuLabPowerups", "POWER-UPS", (0, 1), (110, -130), (190, 46),
               [call(LAB, "activarSiempreMenu1"), step_call(9)], color="#6A1B9AE6", font=18),
        button("cajaelementosquimicos", "ELEMENTS", (0, 1), (110, -185), (190, 46), [step_call(8)],
               color="#00838FE6", font=18),
        button("cajadeherramientas", "TOOLBOX", (0, 1), (110, -240), (190, 46), [step_call(11)],
               color="#EF6C00E6", font=18),
        button("atras", "<", (0, 1), (40, -295), (50, 46), [call(LAB, "activarSiempreMenu1")], font=22),
        panel("topeTapadoInventarios", (0.5, 0.5), (150, 230), (740, 14), "#263238FF"),
        panel("topeTapadoAbajoInventarios", (0.5, 0.5), (150, -250), (740, 14), "#263238FF"),
    ]
    # The map's extra controls, shown once the tutorial ends.
    find(objs, mc)["children"] += [
        button("menu", "MENU", (0, 1), (70, -30), (120, 40), [
            call("/canvasPausaMapa", "setActive", True), call("/DualTouchControls_nuevos", "setActive", False),
            call(mc, "setActive", False), call("/FPSController", "setPausaManual", True)], font=16),
        text("SeleccionarCamara (1)", "C: TOP VIEW", (1, 1), (-90, -30), (170, 30), 15, "#B0BEC5"),
        text("CameraTop", "RIGHT MOUSE: LOOK", (1, 1), (-90, -56), (200, 30), 15, "#B0BEC5"),
    ]
    find(objs, "/DualTouchControls_nuevos")["children"] = [stick()]
    objs += [tutorial_canvas(), camera_arrow(), hand()]
    return sc


# Labels of the map and the tutorial map in the player's language: the object
# (a text, or a button whose label it holds) and its Spanish text, or a text key.
ESPANOL = {
    "botonEntrar": "ENTRAR", "avisoTrazar": "Traza la ruta de polo a polo", "botonJugar": "TRAZAR Y ENTRAR",
    "regresarAMenuPlaneta": {"clave": "atras"}, "tituloHabilidades": "HABILIDADES",
    "tituloSkillsLab": "HABILIDADES", "tituloPausa": {"clave": "pausa"}, "botonContinuar": "CONTINUAR",
    "tituloMando": "BASE DE COMANDOS", "botonPracticaRuta": {"clave": "practicaRuta"}, "salirMando": "VOLVER AL ESPACIO", "salirLab": "VOLVER AL ESPACIO",
    "si": {"clave": "si"}, "si3": {"clave": "si"}, "entradaComprarElementos/Placeholder": "cantidad", "girarTexto": "<  GIRAR  >",
    "irMenuLabPowerups": "MEJORAS", "cajaelementosquimicos": "ELEMENTOS", "cajadeherramientas": "HERRAMIENTAS",
    "menu": "MENÚ", "SeleccionarCamara (1)": "C: VISTA SUPERIOR", "CameraTop": "RATÓN DERECHO: MIRAR",
}


def en_idioma(node, parent=""):
    """Gives the labels named in ESPANOL their Spanish text (once; labels already bilingual are left)."""
    if isinstance(node, dict):
        es = ESPANOL.get(parent + "/" + str(node.get("name")), ESPANOL.get(node.get("name")))
        if es is not None:
            label = node
            if not any(c.get("type") == "Text" for c in node.get("components", [])) and node.get("children"):
                label = node["children"][0]
            comps = label.get("components", [])
            if not any(c.get("type") == "etiquetaIdioma" for c in comps):
                if isinstance(es, dict):
                    comps.append({"type": "etiquetaIdioma", "clave": es["clave"]})
                else:
                    bilingual(label, es)
        for v in node.values():
            en_idioma(v, node.get("name", parent))
    elif isinstance(node, list):
        for v in node:
            en_idioma(v, parent)
    return node


def write(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print("wrote", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    write(OUT, en_idioma(scene()))
    write(OUT_TUTORIAL, en_idioma(tutorial_scene()))
