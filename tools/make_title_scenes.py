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

from make_map_scene import obj, mesh, rgba, ref, call, rect, text, panel, button, canvas, ring

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENES = os.path.join(ROOT, "resources", "scenes")

GOLD = "#FFC947"
BLUE = "#1E5FA8E6"
DARK = "#050A1AE0"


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
def intro():
    lienzo = canvas("canvasIntro", [
        label("tituloIntro", "ASTROVOYAGE", (0, 150), (900, 90), 72, GOLD),
        label("lemaIntro", "A JOURNEY ACROSS THE GALAXY  -  UN VIAJE POR LA GALAXIA", (0, 80), (900, 30), 18,
              "#9EC9FF"),
        label("historiaIntro", "The last ship of the fleet sets out to chart six worlds, gather their elements "
              "and reach the wormhole at the edge of the galaxy.\n\nLa última nave de la flota parte a explorar seis "
              "mundos, reunir sus elementos y alcanzar el agujero de gusano al borde de la galaxia.", (0, -120),
              (900, 130), 17, "#DDE6F5"),
        boton("botonEmpezar", "TAP TO START  /  TOCA PARA EMPEZAR", (0, -240), (520, 60),
              [call("/controlIntro", "empezarPrimeraVez")], color="#2A7A3AE6", font=22),
    ], order=5)
    return {"objects": [
        obj("controlIntro", comps=[{"type": "entrarAmenuPlaneta"}]),
        camera("music"),
        *lights(),
        starfield(11),
        planet("planetaIntro", (-16, -9, 40), 22, "#C45A2A", "#6E2A12", "#F0B070"),
        ship("naveIntro", (3.5, 0.2, 6), (-12, 205, 18), 0.9),
        lienzo,
    ]}


# ---------------------------------------------------------------- title
MENU_X = -390
MENU = [  # object, label name, text, y, call
    ("juegoNuevo", "juegoNuevoTexto", "NEW GAME", 90, [call("/iniciarJuego", "validarCargaPrevia")]),
    ("cargarJuego", "cargarJuegoTexto", "LOAD GAME", 25, [call("/iniciarJuego", "cargarJuego")]),
    ("tutorial", "tutorialTexto", "TUTORIAL", -40, [call("/iniciarJuego", "irAltutorial")]),
    ("opciones", "opcionesTexto", "OPTIONS", -105, [call("/canvasMenuPrincipal/menuOpciones", "activarMenu")]),
    ("creditos", "creditosTexto", "CREDITS", -170, [call("/canvasMenuPrincipal/panelCreditos", "activarMenu")]),
    ("salir", "salirTexto", "QUIT", -235, [call("/salirAplicacion", "salirJuego")]),
]


def title_menu():
    kids = []
    for i, (name, _lbl, t, y, calls) in enumerate(MENU):
        start = -900 - 120 * i
        extra = []
        if name == "juegoNuevo":
            extra = [obj("dificultad", pos=(250, 0, 0), comps=[
                {"type": "RectTransform", "sizeDelta": [170, 48]}, {"type": "Image", "color": rgba("#0C2748E6")},
                {"type": "Dropdown", "options": ["NORMAL", "HARD", "EXTREME"],
                 "captionText": ref("/canvasMenuPrincipal/letrasMenuPrincipal/juegoNuevo/dificultad/etiqueta")}],
                children=[obj("etiqueta", comps=[rect(stretch=True), {
                    "type": "Text", "text": "NORMAL", "fontSize": 18, "alignment": "MiddleCenter",
                    "color": rgba(GOLD), "raycastTarget": False}])])]
        b = boton(name, t, (start, y), (300, 52), calls, comps=[slide_x((MENU_X, y), start)], kids=extra)
        # The label the menu translation looks up carries the object's own name.
        b["children"][0]["name"] = name
        kids.append(b)
    return obj("letrasMenuPrincipal", active=False, comps=[{"type": "RectTransform", "sizeDelta": [1280, 720]}],
               children=kids)


def language_panel():
    return obj("menuidiomas", pos=(0, 0, 0), comps=[
        {"type": "RectTransform", "sizeDelta": [560, 300]}, {"type": "Image", "color": rgba(DARK)}], children=[
        label("tituloIdiomas", "CHOOSE YOUR LANGUAGE  -  ELIGE TU IDIOMA", (0, 95), (540, 40), 20, GOLD),
        boton("botonEspanol", "ESPAÑOL", (-130, -10), (220, 70), [call("/idiomaElegido", "idiomaSeleccionadoEs")],
              font=26),
        boton("botonIngles", "ENGLISH", (130, -10), (220, 70), [call("/idiomaElegido", "idiomaSeleccionadoEn")],
              font=26),
        label("notaIdiomas", "you can change it on every visit of the title\npuedes cambiarlo en cada visita al título",
              (0, -105), (540, 44), 15, "#9EC9FF"),
    ])


def dialog():
    return obj("DisplayDialog", pos=(0, 0, 0), active=False, comps=[
        {"type": "RectTransform", "sizeDelta": [640, 300]}, {"type": "Image", "color": rgba("#1A0A0AF0")}], children=[
        label("DialogTitulo", "WARNING!", (0, 110), (600, 40), 26, "#FF7043", comps=[en_idioma(clave="mensajeTitulo")]),
        label("Dialogmensaje", "", (0, 20), (580, 120), 18, "#FFFFFF"),
        boton("DialogYes", "YES", (-120, -100), (180, 56), [call("/iniciarJuego", "entrarPrimeraJuego")],
              color="#2A7A3AE6"),
        boton("DialogNo", "NO", (120, -100), (180, 56), [call("/canvasMenuPrincipal/DisplayDialog", "setActive",
                                                               False)], color="#8A2A2AE6"),
    ])


def toggle(name, y, calls=None):
    o = obj(name, pos=(120, y, 0), comps=[
        {"type": "RectTransform", "sizeDelta": [44, 44]}, {"type": "Image", "color": rgba("#0C2748")},
        {"type": "Toggle", "isOn": True,
         "graphic": ref("/canvasMenuPrincipal/menuOpciones/%s/marca" % name),
         "onValueChanged": calls or []}], children=[
        obj("marca", comps=[{"type": "RectTransform", "sizeDelta": [28, 28]},
                            {"type": "Image", "color": rgba(GOLD)}])])
    return o


def options_panel():
    return obj("menuOpciones", pos=(-1500, 0, 0), comps=[
        {"type": "RectTransform", "sizeDelta": [560, 360]}, {"type": "Image", "color": rgba(DARK)},
        {"type": "moverMenuOpciones"}], children=[
        label("tituloOpciones", "OPTIONS", (0, 135), (500, 40), 28, GOLD, comps=[en_idioma(clave="Opciones")]),
        label("sonidoMusica", "BGM - music", (-90, 40), (300, 40), 22, align="MiddleLeft"),
        toggle("Toggle_sonidoMusica", 40, [call("/canvasMenuPrincipal/menuOpciones", "musicasCheckBox")]),
        label("sonidoFx", "fx sound", (-90, -30), (300, 40), 22, align="MiddleLeft"),
        toggle("Toggle_sonidoFx", -30),
        boton("botonAtras", "BACK", (0, -130), (220, 54), [call("/canvasMenuPrincipal/menuOpciones",
                                                                 "desactivarMenu")], label_name="atras"),
    ])


CREDITOS_EN = ("Design, code and art: the Astrovoyage team\nEngine: our own, on SDL2 and OpenGL\n"
               "Music and sounds: made for this game\n\nThank you for playing!")
CREDITOS_ES = ("Diseño, código y arte: el equipo de Astrovoyage\nMotor: el nuestro, sobre SDL2 y OpenGL\n"
               "Música y sonidos: hechos para este juego\n\n¡Gracias por jugar!")


def credits_panel():
    return obj("panelCreditos", pos=(-1500, 0, 0), comps=[
        {"type": "RectTransform", "sizeDelta": [620, 400]}, {"type": "Image", "color": rgba(DARK)},
        {"type": "creditosLetras"}], children=[
        label("tituloCreditos", "ASTROVOYAGE", (0, 150), (560, 40), 30, GOLD),
        label("textoCreditos", CREDITOS_EN, (0, 20), (560, 200), 19, comps=[en_idioma(CREDITOS_EN, CREDITOS_ES)]),
        boton("botonAtras2", "BACK", (0, -150), (220, 54), [call("/canvasMenuPrincipal/panelCreditos",
                                                                  "desactivarMenu")], label_name="atras2"),
    ])


def title():
    titulo = obj("titulo", pos=(0, 470, 0), comps=[
        {"type": "RectTransform", "sizeDelta": [900, 100]},
        {"type": "Text", "text": "ASTROVOYAGE", "fontSize": 76, "color": rgba(GOLD), "alignment": "MiddleCenter",
         "raycastTarget": False}, slide_y((0, 250), 12)], children=[
        label("lemaTitulo", "A JOURNEY ACROSS THE GALAXY", (0, -58), (700, 30), 18, "#9EC9FF",
              comps=[en_idioma("A JOURNEY ACROSS THE GALAXY", "UN VIAJE POR LA GALAXIA")])])
    lienzo = canvas("canvasMenuPrincipal", [
        titulo,
        title_menu(),
        language_panel(),
        dialog(),
        options_panel(),
        credits_panel(),
        obj("versionJuego", pos=(420, -335, 0), comps=[
            {"type": "RectTransform", "sizeDelta": [420, 30]},
            {"type": "Text", "text": "", "fontSize": 14, "color": rgba("#8FA3C0"), "alignment": "MiddleRight",
             "raycastTarget": False}, {"type": "versionJuego"}]),
    ], order=5)
    return {"objects": [
        obj("enviarAIntro", comps=[{"type": "enviarAIntro"}]),
        obj("limpiezaObjetos", comps=[{"type": "limpiezaObjetos"}]),
        {"template": "interfaz/objetoIdioma", "name": "objetoIdioma"},
        {"template": "pasarObjetosParametrosMenuPrincipal", "name": "pasarObjetosParametrosMenuPrincipal",
         "tag": "pasarObjetosParametrosMenuPrincipal"},
        obj("pasarParametrosObjetosIdiomas", comps=[{"type": "pasarParametrosObjetosIdiomas", "languaje": "es"}]),
        obj("idiomaElegido", comps=[{"type": "idiomaPantallaPrincipal"}]),
        obj("menuprincipal", comps=[{"type": "traducirMenuPrincipal"}]),
        obj("iniciarJuego", comps=[{"type": "iniciarJuegoPrimeraVez"},
                                   {"type": "AudioSource", "clip": "sonidoNoHay", "playOnAwake": False}]),
        obj("salirAplicacion", comps=[{"type": "salirAplicacion"}]),
        camera("music"),
        *lights(),
        starfield(5),
        planet("planetaTitulo", (17, -6, 34), 20, "#3E7FC4", "#1E4E7A", "#BFE6FF"),
        planet("lunaTitulo", (-22, 12, 60), 5, "#B0A89A", "#7D756A"),
        ship("naveTitulo", (6.2, 2.6, 9), (-14, 205, 24), 0.8),
        lienzo,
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
    lienzo = canvas("canvasCarga", [
        label("tituloCarga", "ASTROVOYAGE", (0, 250), (800, 60), 44, GOLD),
        label("loading", "Loading", (0, 60), (600, 50), 34),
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
        obj("imagenesPlanetas", children=pics, comps=[{"type": "RectTransform", "sizeDelta": [1280, 720]}]),
        label("numeroEnCanvasFlotando", "", (0, 0), (200, 40), 26, GOLD, active=False),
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
    ], order=5)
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
    kids.append(obj("luzAgujero", comps=[{"type": "Light", "lightType": "point", "color": [0.7, 0.4, 1, 1],
                                          "intensity": 2.2, "range": 60}]))
    return obj(name, pos=pos, scale=s, children=kids)


def ending():
    relics = []
    colors = ["#FF7043", "#66BB6A", "#42A5F5", "#FFCA28", "#AB47BC", "#EF5350"]
    for i, c in enumerate(colors):
        relics.append(obj("reliquia%d" % (i + 1), pos=(-150 + 60 * i, 0, 0), rot=(0, 0, 45), comps=[
            {"type": "RectTransform", "sizeDelta": [30, 30]}, {"type": "Image", "color": rgba(c)}]))
    lienzo = canvas("canvasFinal", [
        label("tituloFinal", "ASTROVOYAGE", (0, 250), (900, 80), 64, GOLD),
        label("finJuegoContinuara", "to be continue? \n end part 1", (0, 90), (900, 140), 40, "#E1BEE7",
              comps=[{"type": "finJuegoContinuara", "idioma": "en"}]),
        obj("reliquias", pos=(0, -140, 0), comps=[{"type": "RectTransform", "sizeDelta": [400, 60]}], children=relics),
        boton("botonTitulo", "to title", (0, -230), (320, 64), [call("/salirAplicacion", "irMenuMain")],
              color="#2A7A3AE6", font=26, label_name="totitle"),
        obj("sonido", pos=(580, -300, 0), comps=[
            {"type": "RectTransform", "sizeDelta": [64, 64]}, {"type": "Image", "sprite": "imagenes/sonidoOn"},
            {"type": "Button", "onClick": [call("/canvasFinal/sonido", "Sonido")]},
            {"type": "sonidos", "sonido": False, "conSonido": "imagenes/sonidoOn", "sinSonido": "imagenes/sonidoOff"}]),
    ], order=5)
    # The label under the button carries the "to title" text in the player's language.
    lienzo["children"][3]["children"][0]["components"].append({"type": "totitle", "idioma": "en"})
    cam = camera(None, (0.01, 0.0, 0.03, 1))
    cam["components"].append({"type": "AudioSource", "clip": "music", "playOnAwake": False, "volume": 0.6})
    cam["components"].append({"type": "activarAudio"})
    return {"objects": [
        {"template": "interfaz/objetoIdioma", "name": "objetoIdioma"},
        # Empty: it takes the stored language when created, for the fixed labels.
        obj("pasarParametrosObjetosIdiomas", comps=[{"type": "pasarParametrosObjetosIdiomas", "languaje": ""}]),
        obj("salirAplicacion", comps=[{"type": "salirAplicacion"}]),
        cam,
        *lights(),
        starfield(17),
        wormhole("agujeroFinal", (0, 2, 70), 16),
        planet("planetaFinal", (-24, -12, 48), 9, "#6A1B9A", "#311B92", "#CE93D8"),
        ship("naveFinal", (-6.4, -1.2, 12), (-10, 22, -12), 0.8),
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
