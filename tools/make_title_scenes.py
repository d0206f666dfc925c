#!/usr/bin/env python3
"""Writes the scenes a player meets first and last: resources/scenes/intro.json
(the intro), menuPrincipal.json (the title screen), escenaCargando.json (the
loading scene between the title, the galaxy map and the stages) and
escenaJuegoTerminado.json (the closing scene behind the wormhole).

Run it again after changing a layout: python3 tools/make_title_scenes.py
"""
import json
import math
import os
import random

from make_map_scene import obj, mesh, textured, rgba, ref, call, rect, text, panel, button, canvas, ring

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENES = os.path.join(ROOT, "resources", "scenes")

GOLD = "#FFC947"
BLUE = "#1E5FA8E6"
DARK = "#050A1AE0"
MODAL = "#050A1AFA"  # a panel that opens over the menu hides what lies under it
PLATE = "#040A1CB8"
EDGE = "#6FA8DC80"
GREEN = "#1F7A3AF0"
MENU_BLUE = "#163E74EE"


def camera(music=None, background=(0.01, 0.015, 0.04, 1)):
    comps = [{"type": "Camera", "fieldOfView": 55, "nearClipPlane": 0.3, "farClipPlane": 400,
              "backgroundColor": list(background)},
             {"type": "AudioListener"}]
    if music:
        comps.append({"type": "AudioSource", "clip": music, "loop": True, "playOnAwake": True, "volume": 0.6})
    return obj("Main Camera", tag="MainCamera", pos=(0, 0, -10), comps=comps)


def lights():
    return [obj("Directional Light", rot=(30, -50, 0), comps=[
                {"type": "Light", "lightType": "directional", "color": [1, 0.95, 0.88, 1], "intensity": 1.1}]),
            obj("luzRelleno", pos=(-12, 4, 2), comps=[
                {"type": "Light", "lightType": "point", "color": [0.35, 0.55, 1, 1], "intensity": 1.4, "range": 30}])]


def starfield(seed, count=220):
    rnd = random.Random(seed)
    out = []
    for i in range(count):
        z = rnd.uniform(60, 160)
        spread = z * 0.62
        p = (round(rnd.uniform(-spread * 1.9, spread * 1.9), 1), round(rnd.uniform(-spread, spread), 1), round(z, 1))
        s = round(rnd.uniform(0.18, 0.6) * z / 80, 2)
        tint = rnd.choice(["#FFFFFF", "#CFE3FF", "#FFF1D0", "#BFD4FF", "#FFD9D9"])
        out.append(obj("estrella%d" % i, pos=p, scale=s, comps=mesh("sphere", tint, "unlit")))
    return obj("fondoEstrellas", tag="estrellas", children=out)


def planet(name, pos, s, col, col2, ringc=None):
    kids = [obj("casquete", pos=(0, 0.3, 0), scale=[0.7, 0.22, 0.7], comps=mesh("sphere", col2)),
            obj("banda", pos=(0, -0.1, 0), scale=[1.01, 0.14, 1.01], comps=mesh("sphere", col2))]
    if ringc:
        kids.append(ring("anillo", 0.9, 48, 0.07, ringc, tilt=(16, 0, 10)))
    return obj(name, pos=pos, scale=s, comps=mesh("sphere", col), children=kids)


def ship(name, pos, rot, s=1.0):
    """A small fighter of primitives: fuselage, cockpit, swept wings, fins and a lit engine."""
    hull, trim, glow = "#B8C4D6", "#D8463A", "#7FE3FF"
    kids = [
        obj("fuselaje", rot=(90, 0, 0), scale=[0.55, 1.5, 0.55], comps=mesh("capsule", hull)),
        obj("morro", pos=(0, 0, 1.55), scale=[0.4, 0.4, 0.7], comps=mesh("sphere", trim)),
        obj("cabina", pos=(0, 0.3, 0.55), scale=[0.34, 0.26, 0.7], comps=mesh("sphere", "#1B3A5C", "lit",
                                                                             emission="#1E6FB0")),
        obj("alaIzquierda", pos=(-1.1, -0.05, -0.3), rot=(0, 22, -6), scale=[1.9, 0.08, 0.8], comps=mesh("cube", hull)),
        obj("alaDerecha", pos=(1.1, -0.05, -0.3), rot=(0, -22, 6), scale=[1.9, 0.08, 0.8], comps=mesh("cube", hull)),
        obj("puntaIzquierda", pos=(-2.0, -0.1, -0.65), scale=[0.14, 0.14, 0.9], comps=mesh("cube", trim)),
        obj("puntaDerecha", pos=(2.0, -0.1, -0.65), scale=[0.14, 0.14, 0.9], comps=mesh("cube", trim)),
        obj("aleta", pos=(0, 0.55, -1.1), rot=(-25, 0, 0), scale=[0.08, 0.7, 0.6], comps=mesh("cube", trim)),
        obj("motor", pos=(0, 0, -1.6), rot=(90, 0, 0), scale=[0.45, 0.2, 0.45], comps=mesh("cylinder", "#40474F")),
        obj("llama", pos=(0, 0, -1.95), scale=[0.36, 0.36, 0.6], comps=mesh("sphere", glow, "unlit")),
        obj("luzMotor", pos=(0, 0, -2.3), comps=[{"type": "Light", "lightType": "point", "color": [0.5, 0.9, 1, 1],
                                                   "intensity": 2.0, "range": 5}]),
    ]
    return obj(name, pos=pos, rot=rot, scale=s, children=kids)


def deep_space(seed, nebulae, count=240):
    """The backdrop of the title scenes: stars in three depths (faint far specks,
    the middle field and a few near bright stars with a halo), soft nebula glows,
    the milky band and a shooting star now and then."""
    rnd = random.Random(seed)
    stars = []
    for i in range(count):
        z = rnd.uniform(70, 170)
        spread = (z + 10) * 0.56
        p = (round(rnd.uniform(-spread * 1.9, spread * 1.9), 1), round(rnd.uniform(-spread, spread), 1), round(z, 1))
        if i % 3 == 0:  # the far field: tiny, dim and cool
            tint, s = rnd.choice(["#6F7FA8", "#8A96B8", "#7C8CC0"]), rnd.uniform(0.12, 0.22)
        else:
            tint, s = rnd.choice(["#FFFFFF", "#CFE3FF", "#FFF1D0", "#BFD4FF", "#FFD9D9"]), rnd.uniform(0.2, 0.5)
        stars.append(obj("estrella%d" % i, pos=p, scale=round(s * z / 80, 2), comps=mesh("sphere", tint, "unlit")))
    for i in range(14):  # the near bright ones, each with a soft halo
        z = rnd.uniform(45, 80)
        spread = (z + 10) * 0.56
        p = (round(rnd.uniform(-spread * 1.8, spread * 1.8), 1), round(rnd.uniform(-spread * 0.95, spread * 0.95), 1),
             round(z, 1))
        tint = rnd.choice(["#FFFFFF", "#E3EEFF", "#FFF4DA"])
        stars.append(obj("estrellaCercana%d" % i, pos=p, scale=round(rnd.uniform(0.35, 0.55), 2),
                         comps=mesh("sphere", tint, "unlit"), children=[
                             obj("halo", scale=3.2, comps=mesh("sphere", tint[:7] + "30", "additive")),
                             obj("destello", scale=[5, 0.1, 0.1], comps=mesh("cube", tint[:7] + "50", "additive")),
                             obj("destello2", scale=[0.1, 3.6, 0.1], comps=mesh("cube", tint[:7] + "40", "additive"))]))
    kids = [obj("bandaLactea", pos=(0, 0, 230), rot=(-90, 0, -18), scale=[70, 1, 14], comps=[
        {"type": "MeshFilter", "mesh": "plane"},
        {"type": "MeshRenderer", "material": {"color": [0.55, 0.6, 0.95, 0.45], "shader": "additive",
                                               "texture": "fondos/estrellas", "textureScale": [4, 1]}}])]
    for i, (pos, size, col) in enumerate(nebulae):
        kids.append(obj("nebulosa%d" % (i + 1), pos=pos, comps=[
            {"type": "ParticleSystem", "emissionRate": 0, "burstCount": 6, "duration": 24, "startLifetime": 48,
             "startSpeed": 0.15, "startSize": size, "shapeAngle": 180, "shapeRadius": size * 0.45,
             "maxParticles": 12, "startColor": rgba(col), "endColor": rgba(col[:7] + "00"),
             "material": {"shader": "additive"}}]))
    kids.append(obj("estrellasFugaces", pos=(-40, 60, 120), rot=(100, 60, 0), comps=[
        {"type": "ParticleSystem", "emissionRate": 0.35, "startLifetime": 1.6, "startSpeed": 70, "startSize": 0.9,
         "shapeAngle": 25, "shapeRadius": 40, "maxParticles": 4, "startColor": [1, 1, 0.92, 0.9],
         "endColor": [0.6, 0.8, 1, 0], "material": {"shader": "additive"}}]))
    return obj("fondoEstrellas", tag="estrellas", children=stars + kids)


def world(name, pos, s, col, col2, ringc=None, glow=None, spin=0.04, tilt=(0, 0, 0)):
    """A lit, textured planet with cloud bands, a thin atmosphere rim, an
    optional ring and a slow turn on its own axis."""
    kids = [obj("casquete", pos=(0, 0.3, 0), scale=[0.72, 0.24, 0.72], comps=mesh("sphere", col2)),
            obj("banda", pos=(0, -0.12, 0), scale=[1.01, 0.12, 1.01], comps=mesh("sphere", col2)),
            obj("banda2", pos=(0, 0.12, 0), scale=[1.008, 0.06, 1.008], comps=mesh("sphere", col2))]
    if glow:
        kids.append(obj("atmosfera", scale=1.08, comps=mesh("sphere", glow, "additive")))
    if ringc:
        kids.append(ring("anillo", 0.95, 64, 0.06, ringc, tilt=(14, 0, 12)))
        kids.append(ring("anilloInterior", 0.8, 56, 0.035, ringc[:7] + "AA", shader="transparent", tilt=(14, 0, 12)))
    return obj(name, pos=pos, rot=tilt, scale=s, comps=textured(mesh("sphere", col), "fondos/planeta") + [
        {"type": "girarSuPropioEje", "girarY": True, "velocidadGiro": spin, "deltaPasos": 0.2}], children=kids)


def asteroid(name, pos, s, seed, spin=(True, True, False)):
    """A lumpy rock: a squashed body with a few bumps, grey or sandy, turning
    slowly (it draws nothing from the game's random numbers, so voyages repeat)."""
    rnd = random.Random(seed)
    bumps = [obj("bulto%d" % i, pos=(round(rnd.uniform(-0.4, 0.4), 2), round(rnd.uniform(-0.3, 0.3), 2),
                                      round(rnd.uniform(-0.3, 0.3), 2)),
                 scale=[round(rnd.uniform(0.4, 0.7), 2), round(rnd.uniform(0.35, 0.6), 2), round(rnd.uniform(0.4, 0.7), 2)],
                 comps=mesh("sphere", "#6E655A")) for i in range(4)]
    return obj(name, pos=pos, rot=(rnd.uniform(0, 90), rnd.uniform(0, 90), 0), scale=[s * 1.3, s * 0.85, s],
               comps=mesh("sphere", rnd.choice(["#8A8070", "#9A8A6E", "#7E7A74"])) + [
                   {"type": "girarSuPropioEje", "girarX": spin[0], "girarY": spin[1], "girarZ": spin[2],
                    "velocidadGiro": 0.03, "deltaPasos": 0.4}],
               children=bumps)


def menu_asteroid(a):
    """Menu rocks: tinted between grey and sand at random, turning on their axes."""
    spin = next(c for c in a["components"] if c["type"] == "girarSuPropioEje")
    a["components"].remove(spin)
    a["components"].append({"type": "menuPrincipalAsteroides", "girarX": spin["girarX"], "girarY": spin["girarY"],
                            "girarZ": spin["girarZ"], "velocidadGiro": 0.03, "deltaPasos": 0.4,
                            "CoordenadaActual": a["rotation"], "tamañoAsteroideAleatorio": False})
    return a


def flame_colours(s):
    """The engine flame of a ship steps through hot colours every half second."""
    llama = next(k for k in s["children"] if k["name"] == "llama")
    llama["components"].append({"type": "ramdonColor", "mesh": True, "bancoColores": [
        rgba("#7FE3FF"), rgba("#B3F0FF"), rgba("#5AB4FF"), rgba("#FFFFFF"), rgba("#9E8CFF")]})
    return s


def frame(w, h, color=GOLD, t=2, prefix="borde"):
    """Thin edges along a panel's sides (drawn over the panel's own colour)."""
    return [obj(prefix + "Superior", pos=(0, h / 2 - t / 2, 0), comps=[
                {"type": "RectTransform", "sizeDelta": [w, t]}, {"type": "Image", "color": rgba(color),
                                                                 "raycastTarget": False}]),
            obj(prefix + "Inferior", pos=(0, -h / 2 + t / 2, 0), comps=[
                {"type": "RectTransform", "sizeDelta": [w, t]}, {"type": "Image", "color": rgba(color),
                                                                 "raycastTarget": False}]),
            obj(prefix + "Izquierdo", pos=(-w / 2 + t / 2, 0, 0), comps=[
                {"type": "RectTransform", "sizeDelta": [t, h]}, {"type": "Image", "color": rgba(color),
                                                                 "raycastTarget": False}]),
            obj(prefix + "Derecho", pos=(w / 2 - t / 2, 0, 0), comps=[
                {"type": "RectTransform", "sizeDelta": [t, h]}, {"type": "Image", "color": rgba(color),
                                                                 "raycastTarget": False}])]


def plate(name, pos, size, color=PLATE, edge=EDGE):
    """A dark see-through plate that keeps a text readable over the backdrop."""
    return obj(name, pos=(pos[0], pos[1], 0), comps=[
        {"type": "RectTransform", "sizeDelta": list(size)}, {"type": "Image", "color": rgba(color),
                                                             "raycastTarget": False}],
        children=frame(size[0], size[1], edge, 1))


def styled(b, accent=GOLD):
    """A button of the title scenes: its colour with a lighter top edge and an
    accent bar under its label."""
    w, h = next(c for c in b["components"] if c["type"] == "RectTransform")["sizeDelta"]
    b["children"] += [
        obj("brillo", pos=(0, h / 2 - 1, 0), comps=[{"type": "RectTransform", "sizeDelta": [w, 2]},
                                                    {"type": "Image", "color": rgba("#FFFFFF40"),
                                                     "raycastTarget": False}]),
        obj("acento", pos=(0, -h / 2 + 1.5, 0), comps=[{"type": "RectTransform", "sizeDelta": [w, 3]},
                                                       {"type": "Image", "color": rgba(accent),
                                                        "raycastTarget": False}])]
    return b


def halo(name, pos, size, color):
    """A soft glow behind a button that pulses its alpha."""
    return obj(name, pos=(pos[0], pos[1], 0), comps=[
        {"type": "RectTransform", "sizeDelta": list(size)}, {"type": "Image", "color": rgba(color),
                                                             "raycastTarget": False},
        {"type": "alfaBotones", "valorAlfaFinal": 40, "deltatiempo": 0.08, "pasosAlfa": 0.05}])


def fitted(name, children, fit, order=5):
    """A canvas laid out in its own units whose scale factor follows the window
    width by one of the canvas fit tables (`fit`, the behaviour's name)."""
    lienzo = canvas(name, children, order=order, extra=[{"type": fit}])
    scaler = next(c for c in lienzo["components"] if c["type"] == "CanvasScaler")
    scaler["uiScaleMode"] = "ConstantPixelSize"
    return lienzo


def label(name, t, pos, size=(600, 40), font=20, color="#FFFFFF", align="MiddleCenter", active=True, comps=None):
    o = obj(name, pos=(pos[0], pos[1], 0), active=active, comps=[
        {"type": "RectTransform", "sizeDelta": list(size)},
        {"type": "Text", "text": t, "fontSize": font, "color": rgba(color), "alignment": align,
         "raycastTarget": False}] + (comps or []))
    return o


def en_idioma(en=None, es=None, clave=None):
    """A label that shows the player's language: a text key of the text table, or its two texts."""
    return {"type": "etiquetaIdioma", "clave": clave} if clave else {"type": "etiquetaIdioma", "en": en, "es": es}


def boton(name, t, pos, size, calls, color=BLUE, font=22, comps=None, active=True, kids=None, label_name=None,
          label_comps=None):
    """A button placed by its local position (so behaviours may move it)."""
    children = [obj(label_name or (name + "Texto"), comps=[
        rect(stretch=True), {"type": "Text", "text": t, "fontSize": font, "alignment": "MiddleCenter",
                             "color": [1, 1, 1, 1], "raycastTarget": False}] + (label_comps or []))]
    children += kids or []
    return obj(name, pos=(pos[0], pos[1], 0), active=active, comps=[
        {"type": "RectTransform", "sizeDelta": list(size)}, {"type": "Image", "color": rgba(color)},
        {"type": "Button", "onClick": calls}] + (comps or []), children=children)


def slide_x(target, start_x, step=24):
    return {"type": "moverLetras", "Horizontal": True, "izquierdaADerecha": start_x < target[0],
            "moverFinal": [target[0], target[1], 0], "pasosx": step}


def slide_y(target, step=10):
    return {"type": "moverLetras", "Vertical": True, "deArribaAbajo": True, "moverFinal": [target[0], target[1], 0],
            "pasosy": step}


# ---------------------------------------------------------------- intro
def title_lights():
    """A warm key light from the upper left, a cool rim from behind the right
    and a faint violet fill, so the meshes read as round and apart."""
    return [obj("Directional Light", rot=(24, -58, 0), comps=[
                {"type": "Light", "lightType": "directional", "color": [1, 0.93, 0.84, 1], "intensity": 1.15}]),
            obj("luzContraluz", rot=(-20, 140, 0), comps=[
                {"type": "Light", "lightType": "directional", "color": [0.45, 0.65, 1, 1], "intensity": 0.55}]),
            obj("luzRelleno", pos=(-12, 4, 2), comps=[
                {"type": "Light", "lightType": "point", "color": [0.55, 0.45, 1, 1], "intensity": 1.1, "range": 30}])]


def intro():
    # Laid out for about 930 x 520 units (the fit gives 1.38 at 1280 pixels wide).
    lienzo = fitted("canvasIntro", [
        label("tituloIntro", "ASTROVOYAGE", (0, 170), (860, 90), 72, GOLD, comps=[]),
        plate("lineaTitulo", (0, 124), (480, 2), GOLD, GOLD),
        label("lemaIntro", "A JOURNEY ACROSS THE GALAXY", (0, 98), (860, 30), 17, "#9EC9FF",
              comps=[en_idioma(clave="lemaJuego")]),
        plate("placaHistoria", (0, -60), (860, 118)),
        label("historiaIntro", "The last ship of the fleet sets out to chart six worlds, gather their elements "
              "and reach the wormhole at the edge of the galaxy.", (0, -60), (800, 100), 17, "#E6EDF8",
              comps=[en_idioma(clave="historiaIntro")]),
        halo("haloEmpezar", (0, -185), (376, 70), "#2A9E55"),
        styled(boton("botonEmpezar", "TAP TO START", (0, -185), (360, 56),
                     [call("/controlIntro", "empezarPrimeraVez")], color=GREEN, font=22,
                     label_comps=[en_idioma(clave="empezarIntro"),
                                  {"type": "alfaLetras", "valorAlfaFinal": 120, "deltatiempo": 0.08,
                                   "pasosAlfa": 0.06}]), "#9CFFB8"),
    ], "resolucionDeRefenteciaChanger3")
    return {"objects": [
        {"template": "interfaz/objetoIdioma", "name": "objetoIdioma"},
        obj("controlIntro", comps=[{"type": "entrarAmenuPlaneta"}, {"type": "cambiar_escena"}]),
        camera("music", (0.004, 0.006, 0.02, 1)),
        *title_lights(),
        deep_space(11, [((-70, 30, 150), 90, "#7C4DFF26"), ((80, -30, 170), 110, "#00B8D41E"),
                        ((10, 55, 190), 80, "#FF408118")]),
        world("planetaIntro", (-36, -24, 58), 26, "#C45A2A", "#6E2A12", "#F0B070", glow="#FF8A5030", tilt=(12, 0, 14)),
        world("lunaIntro", (62, 30, 90), 6, "#A59C90", "#6F675C", glow="#FFFFFF14", spin=0.06),
        asteroid("asteroideIntro1", (-19.5, 1.5, 16), 1.0, 1),
        asteroid("asteroideIntro2", (25.5, -5.5, 22), 1.5, 2, (False, True, True)),
        asteroid("asteroideIntro3", (32, 17, 38), 0.9, 3),
        ship("naveIntro", (2.4, 0.9, 4.2), (-14, 212, 20), 0.62),
        lienzo,
    ]}


# ---------------------------------------------------------------- title
MENU_X = -390
MENU = [  # object, label name, text, y, call
    ("juegoNuevo", "juegoNuevoTexto", "NEW GAME", 90, [call("/iniciarJuego", "validarCargaPrevia")]),
    ("cargarJuego", "cargarJuegoTexto", "LOAD GAME", 25, [call("/iniciarJuego", "cargarJuego")]),
    ("tutorial", "tutorialTexto", "TUTORIAL", -40, [call("/iniciarJuego", "regresarTiempoNormal"),
                                                    call("/iniciarJuego", "irAltutorial")]),
    ("opciones", "opcionesTexto", "OPTIONS", -105, [call("/canvasPanelesMenu/menuOpciones", "activarMenu")]),
    ("creditos", "creditosTexto", "CREDITS", -170, [call("/canvasPanelesMenu/panelCreditos", "activarMenu")]),
    ("salir", "salirTexto", "QUIT", -235, [call("/salirAplicacion", "salirJuego")]),
]


def title_menu():
    kids = []
    for i, (name, _lbl, t, y, calls) in enumerate(MENU):
        start = -900 - 120 * i
        extra = []
        if name == "juegoNuevo":
            extra = [obj("dificultad", pos=(250, 0, 0), comps=[
                {"type": "RectTransform", "sizeDelta": [170, 52]}, {"type": "Image", "color": rgba("#0B2142F0")},
                {"type": "Dropdown", "options": ["NORMAL", "HARD", "EXTREME"],
                 "captionText": ref("/canvasMenuPrincipal/letrasMenuPrincipal/juegoNuevo/dificultad/etiqueta")},
                # Its open list in the menu's own colours.
                {"type": "DropdownStyle", "itemColor": rgba("#0B2142F8"), "selectedItemColor": rgba("#1E5FA8F8"),
                 "itemTextColor": rgba("#E3F2FD"), "itemFontSize": 18, "centred": True},
                {"type": "etiquetaIdioma", "en": "NORMAL|HARD|EXTREME", "es": "NORMAL|DIFÍCIL|EXTREMO"}],
                children=[obj("etiqueta", comps=[rect(stretch=True), {
                    "type": "Text", "text": "NORMAL", "fontSize": 18, "alignment": "MiddleCenter",
                    "color": rgba(GOLD), "raycastTarget": False}]), *frame(170, 52, "#FFC94799", 1)])]
        b = styled(boton(name, t, (start, y), (300, 52), calls, color=MENU_BLUE, comps=[slide_x((MENU_X, y), start)],
                         kids=extra))
        # The label the menu translation looks up carries the object's own name.
        b["children"][0]["name"] = name
        kids.append(b)
    # A band of slowly drifting stars behind the buttons.
    tira = obj("tiraMenu", pos=(MENU_X, -72, 0), comps=[
        {"type": "RectTransform", "sizeDelta": [340, 420]},
        {"type": "RawImage", "texture": "fondos/estrellas", "color": rgba("#B3D4FFB0"), "uvRect": [0, 0, 1.2, 1.5],
         "raycastTarget": False},
        {"type": "girarTiraMenu", "coordenadaY": True, "velocidadGiro": 0.003}],
        children=frame(340, 420, "#6FA8DC50", 1))
    return obj("letrasMenuPrincipal", active=False, comps=[{"type": "RectTransform", "sizeDelta": [1280, 720]}],
               children=[tira] + kids)


def language_panel():
    return obj("menuidiomas", pos=(0, 0, 0), comps=[
        {"type": "RectTransform", "sizeDelta": [560, 300]}, {"type": "Image", "color": rgba(DARK)}], children=[
        *frame(560, 300, EDGE),
        plate("cabeceraIdiomas", (0, 95), (556, 52), "#0E2A55C0", GOLD),
        label("tituloIdiomas", "CHOOSE YOUR LANGUAGE  -  ELIGE TU IDIOMA", (0, 95), (540, 40), 20, GOLD),
        obj("brilloIdiomas", pos=(0, 66, 0), comps=[
            {"type": "RectTransform", "sizeDelta": [556, 4]},
            {"type": "RawImage", "color": rgba(GOLD), "raycastTarget": False},
            {"type": "transparenciar", "rawImage": True, "bancoColores": [rgba(GOLD), rgba("#64B5FF")]}]),
        styled(boton("botonEspanol", "ESPAÑOL", (-130, -10), (220, 70), [call("/idiomaElegido", "idiomaSeleccionadoEs")],
                     color=MENU_BLUE, font=26)),
        styled(boton("botonIngles", "ENGLISH", (130, -10), (220, 70), [call("/idiomaElegido", "idiomaSeleccionadoEn")],
                     color=MENU_BLUE, font=26)),
        label("notaIdiomas", "you can change it on every visit of the title\npuedes cambiarlo en cada visita al título",
              (0, -105), (540, 44), 15, "#9EC9FF"),
    ])


def dialog():
    return obj("DisplayDialog", pos=(0, 0, 0), active=False, comps=[
        {"type": "RectTransform", "sizeDelta": [640, 300]}, {"type": "Image", "color": rgba("#1A0A0AFA")},
        {"type": "destruirObjeto"}], children=[
        *frame(640, 300, "#FF704399"),
        label("DialogTitulo", "WARNING!", (0, 110), (600, 40), 26, "#FF7043", comps=[en_idioma(clave="mensajeTitulo")]),
        label("Dialogmensaje", "", (0, 20), (580, 120), 18, "#FFFFFF"),
        styled(boton("DialogYes", "YES", (-120, -100), (180, 56), [call("/iniciarJuego", "entrarPrimeraJuego")],
                     color=GREEN), "#9CFFB8"),
        styled(boton("DialogNo", "NO", (120, -100), (180, 56), [call("/canvasPanelesMenu/DisplayDialog",
                                                                      "desactivarObjetoEnEscena")], color="#8A2A2AE6"), "#FFAB91"),
    ])


def toggle(name, y, calls=None):
    o = obj(name, pos=(120, y, 0), comps=[
        {"type": "RectTransform", "sizeDelta": [44, 44]}, {"type": "Image", "color": rgba("#0C2748")},
        {"type": "Toggle", "isOn": True,
         "graphic": ref("/canvasPanelesMenu/menuOpciones/%s/marca" % name),
         "onValueChanged": calls or []}], children=[
        obj("marca", comps=[{"type": "RectTransform", "sizeDelta": [28, 28]},
                            {"type": "Image", "color": rgba(GOLD)}])])
    return o


def options_panel():
    return obj("menuOpciones", pos=(-1500, 0, 0), comps=[
        {"type": "RectTransform", "sizeDelta": [560, 360]}, {"type": "Image", "color": rgba(MODAL)},
        {"type": "moverMenuOpciones"}], children=[
        *frame(560, 360, EDGE),
        label("tituloOpciones", "OPTIONS", (0, 135), (500, 40), 28, GOLD, comps=[en_idioma(clave="Opciones")]),
        label("sonidoMusica", "BGM - music", (-90, 40), (300, 40), 22, align="MiddleLeft"),
        toggle("Toggle_sonidoMusica", 40, [call("/canvasPanelesMenu/menuOpciones", "musicasCheckBox")]),
        label("sonidoFx", "fx sound", (-90, -30), (300, 40), 22, align="MiddleLeft"),
        toggle("Toggle_sonidoFx", -30),
        styled(boton("botonAtras", "BACK", (0, -130), (220, 54), [call("/canvasPanelesMenu/menuOpciones",
                                                                        "desactivarMenu")], color=MENU_BLUE,
                     label_name="atras")),
    ])


CREDITOS_EN = ("Design, code and art: the Astrovoyage team\nEngine: our own, on SDL2 and OpenGL\n"
               "Music and sounds: made for this game\n\nThank you for playing!")
CREDITOS_ES = ("Diseño, código y arte: el equipo de Astrovoyage\nMotor: el nuestro, sobre SDL2 y OpenGL\n"
               "Música y sonidos: hechos para este juego\n\n¡Gracias por jugar!")


def credits_panel():
    return obj("panelCreditos", pos=(-1500, 0, 0), comps=[
        {"type": "RectTransform", "sizeDelta": [620, 400]}, {"type": "Image", "color": rgba(MODAL)},
        {"type": "creditosLetras"}], children=[
        *frame(620, 400, EDGE),
        label("tituloCreditos", "ASTROVOYAGE", (0, 150), (560, 40), 30, GOLD),
        label("textoCreditos", CREDITOS_EN, (0, 20), (560, 200), 19, comps=[en_idioma(CREDITOS_EN, CREDITOS_ES)]),
        styled(boton("botonAtras2", "BACK", (0, -150), (220, 54), [call("/canvasPanelesMenu/panelCreditos",
                                                                         "desactivarMenu")], color=MENU_BLUE,
                     label_name="atras2")),
    ])


def title():
    titulo = obj("titulo", pos=(0, 470, 0), comps=[
        {"type": "RectTransform", "sizeDelta": [900, 100]},
        {"type": "Text", "text": "ASTROVOYAGE", "fontSize": 76, "color": rgba(GOLD), "alignment": "MiddleCenter",
         "raycastTarget": False}, slide_y((0, 250), 12)], children=[
        plate("lineaTitulo", (0, -40), (460, 2), GOLD, GOLD),
        label("lemaTitulo", "A JOURNEY ACROSS THE GALAXY", (0, -62), (700, 30), 18, "#9EC9FF",
              comps=[en_idioma(clave="lemaJuego")])])
    lienzo = canvas("canvasMenuPrincipal", [
        titulo,
        title_menu(),
        language_panel(),
        obj("versionJuego", pos=(420, -335, 0), comps=[
            {"type": "RectTransform", "sizeDelta": [420, 30]},
            {"type": "Text", "text": "", "fontSize": 14, "color": rgba("#8FA3C0"), "alignment": "MiddleRight",
             "raycastTarget": False}, {"type": "versionJuego"}]),
    ], order=5)
    # The dialog and the two panels, laid out for about 850 x 480 units (the fit gives 1.5 at 1280 pixels wide).
    paneles = fitted("canvasPanelesMenu", [dialog(), options_panel(), credits_panel()],
                     "resolucionDeRefenteciaChanger2", order=6)
    return {"objects": [
        obj("enviarAIntro", comps=[{"type": "enviarAIntro"}]),
        obj("limpiezaObjetos", comps=[{"type": "limpiezaObjetos"}]),
        {"template": "interfaz/objetoIdioma", "name": "objetoIdioma"},
        {"template": "pasarObjetosParametrosMenuPrincipal", "name": "pasarObjetosParametrosMenuPrincipal",
         "tag": "pasarObjetosParametrosMenuPrincipal"},
        obj("pasarParametrosObjetosIdiomas", comps=[{"type": "pasarParametrosObjetosIdiomas", "languaje": "es"}]),
        obj("idiomaElegido", comps=[{"type": "idiomaPantallaPrincipal"}]),
        obj("menuprincipal", comps=[{"type": "traducirMenuPrincipal"}]),
        obj("iniciarJuego", comps=[{"type": "iniciarJuegoPrimeraVez"}, {"type": "regresarTiempo"},
                                   {"type": "AudioSource", "clip": "sonidoNoHay", "playOnAwake": False}]),
        obj("salirAplicacion", comps=[{"type": "salirAplicacion"}]),
        camera("music", (0.004, 0.006, 0.02, 1)),
        *title_lights(),
        deep_space(5, [((60, 10, 160), 120, "#2979FF22"), ((-80, 40, 180), 100, "#AA00FF1C"),
                       ((-20, -50, 150), 90, "#00E5FF14")]),
        world("planetaTitulo", (24, -12, 40), 22, "#3E7FC4", "#1E4E7A", "#BFE6FF", glow="#64B5FF30", tilt=(10, 0, 12)),
        world("lunaTitulo", (-62, 34, 100), 7, "#B0A89A", "#7D756A", glow="#FFFFFF12", spin=0.06),
        asteroid("asteroideTitulo1", (-24, -13, 26), 1.2, 4),
        asteroid("asteroideTitulo2", (30, 15, 34), 0.9, 5, (False, True, True)),
        flame_colours(ship("naveTitulo", (8.5, 2.6, 5), (-8, 238, 16), 0.7)),
        lienzo,
        paneles,
    ]}


# ---------------------------------------------------------------- loading
def loading():
    pics = []
    colors = [("#3FA34D", "#8C6A3C"), ("#BFE6FF", "#6FA8DC"), ("#E0B060", "#A8743A"), ("#E65100", "#4E1A0A")]
    # Each bonus picture is a round, shaded planet with a ring across it.
    for i, (c1, c2) in enumerate(colors):
        pics.append(obj("imagenPlaneta%d" % i, pos=(-2000, 0, 0), comps=[
            {"type": "RectTransform", "sizeDelta": [90, 90]},
            {"type": "Image", "sprite": "imagenes/stick", "color": rgba(c1)},
            {"type": "Button", "onClick": [call("/controlCarga", "darBonus")]}], children=[
            obj("banda", comps=[{"type": "RectTransform", "sizeDelta": [136, 12]},
                                {"type": "Image", "color": rgba(c2 + "D0"), "raycastTarget": False}])]))
    # Laid out for 1280 x 720 units; the fit that follows the window width (0.9 at 1280 pixels wide)
    # keeps some room around it.
    lienzo = fitted("canvasCarga", [
        label("tituloCarga", "ASTROVOYAGE", (0, 250), (800, 60), 44, GOLD),
        # The spinner: a window on a stream of stars that runs past above the loading label.
        obj("ventanaRueda", pos=(0, 135, 0), comps=[
            {"type": "RectTransform", "sizeDelta": [520, 64]},
            {"type": "Image", "color": rgba("#0B1A33C8"), "raycastTarget": False}],
            children=frame(520, 64, "#6FA8DC90", 1)),
        obj("ruedaCarga", pos=(0, 135, 0), comps=[
            {"type": "RectTransform", "sizeDelta": [516, 60]},
            {"type": "RawImage", "texture": "fondos/estrellas", "color": rgba("#DDEEFFFF"), "uvRect": [0, 0, 0.55, 0.064],
             "raycastTarget": False},
            {"type": "girarLoading", "coordenadaX": True, "velocidadGiro": 0.02}]),
        label("loading", "Loading", (0, 60), (360, 50), 34),
        label("porcentajeCarga", "0%", (0, 0), (300, 60), 40, GOLD),
        label("tips", "", (0, -200), (1000, 90), 20, "#DDE6F5"),
        obj("menuscores", pos=(470, 220, 0), comps=[
            {"type": "RectTransform", "sizeDelta": [260, 130]}, {"type": "Image", "color": rgba(DARK)}], children=[
            label("bomba", "bombs", (-40, 30), (160, 34), 20, align="MiddleLeft"),
            label("letrasMenuBombas", "0", (80, 30), (80, 34), 22, GOLD),
            label("misiles", "missiles", (-40, -25), (160, 34), 20, align="MiddleLeft"),
            label("letrasMenuMisiles", "0", (80, -25), (80, 34), 22, GOLD),
            label("notaBonus", "tap the planets!", (0, -75), (240, 24), 14, "#9EC9FF",
                  comps=[{"type": "etiquetaIdioma", "en": "tap the planets!", "es": "¡toca los planetas!"}]),
        ]),
        # The pictures pop up at x -200 to 300 and y 0 to -350 from this holder. Held at the left and
        # scaled down, that field (rings included) lies in the empty band left of the star window, the
        # labels and the tips, above the tips and below the title, clear of the CONTINUE button (at 195,
        # -290) and of the bombs and missiles panel, and on the screen at the fitted widths (1420 to 1480
        # units). The floating bonus text rises from the tapped picture, so it hangs on the same holder.
        obj("imagenesPlanetas", pos=(-520, 185, 0), scale=0.65,
            children=pics + [label("numeroEnCanvasFlotando", "", (0, 0), (200, 40), 26, GOLD, active=False)],
            comps=[{"type": "RectTransform", "sizeDelta": [1280, 720]}]),
        # The banner at the top of the screen (a house ad on the desktop), shown once it has loaded.
        obj("bannerCasa", pos=(0, 335, 0), active=False, comps=[
            {"type": "RectTransform", "sizeDelta": [728, 50]}, {"type": "Image", "color": rgba("#10263CF0")}],
            children=[
                obj("bordeBanner", pos=(0, -24, 0), comps=[{"type": "RectTransform", "sizeDelta": [728, 2]},
                                                            {"type": "Image", "color": rgba(GOLD)}]),
                obj("iconoBanner", pos=(-330, 0, 0), comps=[
                    {"type": "RectTransform", "sizeDelta": [40, 40]},
                    {"type": "Image", "sprite": "elementosCombinarTransparentes/imagenesElementos/elementoOro"}]),
                label("textoBanner", "ASTROVOYAGE  -  THE WEAPONS LAB  /  EL LABORATORIO DE ARMAS", (20, 0), (640, 40),
                      17, "#FFE082"),
                label("marcaBanner", "AD", (340, 12), (40, 18), 11, "#9EC9FF")]),
        boton("quitarPantallaCarga", "CONTINUE  >", (2000, -290), (300, 64),
              [call("/controlCarga", "quitarlaPantallaCarga")], color="#2A7A3AE6", font=24,
              label_comps=[{"type": "etiquetaIdioma", "en": "CONTINUE  >", "es": "CONTINUAR  >"}]),
    ], "resolucionDeRefenteciaChanger5")
    pic_refs = [ref("/canvasCarga/imagenesPlanetas/imagenPlaneta%d" % i) for i in range(len(colors))]
    return {"objects": [
        {"template": "interfaz/objetoIdioma", "name": "objetoIdioma"},
        obj("controlCarga", comps=[{"type": "nowLoading", "imagenesPlanetas": pic_refs}]),
        # The banner at the top of the screen, with the game's own ad identifiers.
        obj("bannerCarga", comps=[{"type": "cargarBanner", "idsPublicador": True,
                                   "vistaBanner": ref("/canvasCarga/bannerCasa")}]),
        camera(None, (0.0, 0.0, 0.02, 1)),
        *lights(),
        starfield(3, 160),
        planet("planetaCarga", (0, -30, 60), 34, "#5C6BC0", "#B0BEC5"),
        lienzo,
    ]}


# ---------------------------------------------------------------- closing scene
def wormhole(name, pos, s):
    kids = [obj("horizonte", scale=0.8, comps=mesh("sphere", "#05010A", "unlit"))]
    for i, (r, col) in enumerate([(0.75, "#B388FF"), (0.95, "#EA80FC"), (1.15, "#82B1FF"), (1.4, "#7C4DFF")]):
        kids.append(ring("disco%d" % i, r, 48, 0.08 - 0.012 * i, col, tilt=(68, 0, 8)))
    kids.append(obj("resplandor", scale=1.9, comps=mesh("sphere", "#7C4DFF1C", "additive")))
    kids.append(obj("remolino", rot=(-22, 0, 0), comps=[
        {"type": "ParticleSystem", "emissionRate": 14, "startLifetime": 2.4, "startSpeed": -0.45, "startSize": 0.07,
         "shapeAngle": 180, "shapeRadius": 1.2, "maxParticles": 60, "startColor": [0.85, 0.6, 1, 0.9],
         "endColor": [0.4, 0.6, 1, 0], "material": {"shader": "additive"}}]))
    kids.append(obj("luzAgujero", comps=[{"type": "Light", "lightType": "point", "color": [0.7, 0.4, 1, 1],
                                          "intensity": 2.2, "range": 60}]))
    return obj(name, pos=pos, scale=s, children=kids, comps=[
        {"type": "girarSuPropioEje", "girarZ": True, "velocidadGiro": 0.02, "deltaPasos": 0.3}])


def ending():
    relics = []
    colors = ["#FF7043", "#66BB6A", "#42A5F5", "#FFCA28", "#AB47BC", "#EF5350"]
    for i, c in enumerate(colors):
        relics.append(obj("reliquia%d" % (i + 1), pos=(-150 + 60 * i, 0, 0), rot=(0, 0, 45), comps=[
            {"type": "RectTransform", "sizeDelta": [30, 30]}, {"type": "Image", "color": rgba(c)}]))
    # Laid out for about 930 x 520 units (the fit gives 1.38 at 1280 pixels wide).
    lienzo = fitted("canvasFinal", [
        label("tituloFinal", "ASTROVOYAGE", (0, 212), (860, 80), 58, GOLD),
        plate("lineaFinal", (0, 176), (420, 2), GOLD, GOLD),
        plate("placaFinal", (0, 82), (600, 136), "#06021299", "#B388FF90"),
        label("finJuegoContinuara", "to be continue? \n end part 1", (0, 82), (860, 126), 36, "#E1BEE7",
              comps=[{"type": "finJuegoContinuara", "idioma": "en"}]),
        plate("placaReliquias", (0, -62), (420, 64), "#06021299", "#B388FF60"),
        obj("reliquias", pos=(0, -62, 0), comps=[{"type": "RectTransform", "sizeDelta": [400, 60]}], children=relics),
        halo("haloTitulo", (0, -162), (296, 80), "#2A9E55"),
        # The way back to the title first lets go of the carried planet and its carrier.
        styled(boton("botonTitulo", "to title", (0, -162), (280, 64),
                     [call("/borrarObjetos", "borradoGameobjectInnecesarios"), call("/salirAplicacion", "irMenuMain")],
                     color=GREEN, font=26, label_name="totitle"), "#9CFFB8"),
        # The shared buttons: straight back to the galaxy map (the ship as the wormhole
        # flight saved it), and out of the game.
        styled(boton("botonMapa", "TO THE GALAXY", (-270, -162), (210, 56), [call("/menutodos", "irMenuPlanetario")],
                     color=BLUE, font=20, label_comps=[en_idioma(en="TO THE GALAXY", es="A LA GALAXIA")]), "#9FD3FF"),
        styled(boton("botonSalirJuego", "EXIT GAME", (270, -162), (210, 56), [call("/menutodos", "irSalirJuego")],
                     color="#8E1B1BE6", font=20, label_comps=[en_idioma(en="EXIT GAME", es="SALIR DEL JUEGO")]), "#FF9E9E"),
        obj("sonido", pos=(410, -205, 0), comps=[
            {"type": "RectTransform", "sizeDelta": [64, 64]}, {"type": "Image", "sprite": "imagenes/sonidoOn"},
            {"type": "Button", "onClick": [call("/canvasFinal/sonido", "Sonido")]},
            {"type": "sonidos", "sonido": False, "conSonido": "imagenes/sonidoOn", "sinSonido": "imagenes/sonidoOff"}]),
    ], "resolucionDeRefenteciaChanger4")
    # The label under the button carries the "to title" text in the player's language.
    boton_titulo = next(c for c in lienzo["children"] if c["name"] == "botonTitulo")
    boton_titulo["children"][0]["components"].append({"type": "totitle", "idioma": "en"})
    cam = camera(None, (0.01, 0.0, 0.03, 1))
    cam["components"].append({"type": "AudioSource", "clip": "music", "playOnAwake": False, "volume": 0.6})
    cam["components"].append({"type": "activarAudio"})
    return {"objects": [
        {"template": "interfaz/objetoIdioma", "name": "objetoIdioma"},
        # Empty: it takes the stored language when created, for the fixed labels.
        obj("pasarParametrosObjetosIdiomas", comps=[{"type": "pasarParametrosObjetosIdiomas", "languaje": ""}]),
        obj("salirAplicacion", comps=[{"type": "salirAplicacion"}]),
        obj("borrarObjetos", comps=[{"type": "borrarObjetosInnesarios"}]),
        obj("menutodos", comps=[{"type": "menutodos"}]),
        cam,
        *title_lights(),
        deep_space(17, [((0, 5, 150), 130, "#7C4DFF26"), ((-70, -30, 170), 100, "#F5005718"),
                        ((70, 30, 170), 100, "#2979FF1C")]),
        wormhole("agujeroFinal", (0, 4, 70), 17),
        world("planetaFinal", (-34, -15, 52), 11, "#6A1B9A", "#311B92", "#CE93D8", glow="#EA80FC30", tilt=(10, 0, -8)),
        world("lunaFinal", (40, 20, 80), 4, "#90A4AE", "#546E7A", glow="#FFFFFF12", spin=0.06),
        # The closing scene's rocks take a random tint (past the voyage, so its runs repeat).
        menu_asteroid(asteroid("asteroideFinal1", (17, -8, 24), 1.1, 6)),
        menu_asteroid(asteroid("asteroideFinal2", (-21, 10, 32), 0.8, 7, (False, True, True))),
        ship("naveFinal", (-8.6, -3.0, 12), (-8, 40, -14), 0.8),
        lienzo,
    ]}


if __name__ == "__main__":
    for name, scene in (("intro", intro()), ("menuPrincipal", title()), ("escenaCargando", loading()),
                        ("escenaJuegoTerminado", ending())):
        path = os.path.join(SCENES, name + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(scene, f, ensure_ascii=False, indent=1)
            f.write("\n")
        print("wrote", os.path.relpath(path, ROOT))
