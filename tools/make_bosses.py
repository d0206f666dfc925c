#!/usr/bin/env python3
"""Writes the boss templates, their projectiles, the reward cubes and the boss
animator controllers under resources/. Run from the repository root."""
import json
import os

R = "resources"


def save(path, obj):
    full = os.path.join(R, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def mat(c, shader=None):
    m = {"color": list(c) + ([1] if len(c) == 3 else [])}
    if shader:
        m["shader"] = shader
    else:
        m["texture"] = "fondos/caparazon"  # lit hides show armour plates (tools/make_textures.py)
        m["textureScale"] = [3, 2]
    return m


def prim(name, mesh, pos, scale, color, rot=None, shader=None, children=None):
    o = {"name": name, "position": list(pos), "scale": list(scale),
         "components": [{"type": "MeshFilter", "mesh": mesh},
                        {"type": "MeshRenderer", "material": mat(color, shader)}]}
    if rot:
        o["rotation"] = list(rot)
    if children:
        o["children"] = children
    return o


def empty(name, pos, children=None, components=None, tag=None, rot=None):
    o = {"name": name, "position": list(pos)}
    if tag:
        o["tag"] = tag
    if rot:
        o["rotation"] = list(rot)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def trigger(radius):
    return [{"type": "SphereCollider", "isTrigger": True, "radius": radius},
            {"type": "Rigidbody", "isKinematic": True}]


# ---- Projectiles -------------------------------------------------------------

def projectile(path, name, tag, behaviour, fields, model):
    comps = [dict({"type": behaviour}, **fields)] + trigger(0.6)
    save(path, {"name": name, "tag": tag, "components": comps, "children": model})


RED_GLOW = (1.0, 0.25, 0.15)
projectile("enemigos/bosses/misilBoss", "misilBoss", "misilBoss", "proyectilBoss",
           {"clase": "misilBoss", "quitar_energia": 20, "velocidadProyectil": 0.01},
           [prim("cuerpo", "capsule", (0, 0, 0), (0.35, 0.8, 0.35), (0.85, 0.85, 0.9)),
            prim("punta", "sphere", (0, 0.75, 0), (0.4, 0.4, 0.4), RED_GLOW, shader="unlit"),
            prim("llama", "sphere", (0, -0.85, 0), (0.3, 0.5, 0.3), (1.0, 0.7, 0.2), shader="additive")])
for path in ("enemigos/bosses/aguijonDisparo", "enemigos/bosses/aguijonDisparo2"):
    projectile(path, os.path.basename(path), "aguijon", "lanzarAguijon", {},
               [prim("aguja", "capsule", (0, 0, 0), (0.18, 0.9, 0.18), (0.95, 0.9, 0.3), shader="unlit"),
                prim("halo", "sphere", (0, 0, 0), (0.6, 0.6, 0.6), (1.0, 0.8, 0.2, 0.35), shader="additive")])
projectile("enemigos/bosses/aguijonSinGiro", "aguijonSinGiro", "aguijon", "proyectilBoss",
           {"clase": "aguijonSinGiro", "quitar_energia": 10, "velocidadProyectil": 0.005},
           [prim("espina", "capsule", (0, 0, 0), (0.08, 0.3, 0.08), (0.6, 1.0, 0.5), shader="unlit")])
projectile("enemigos/bosses/laserCalabolla", "laserCalabolla", "aguijon", "proyectilBoss",
           {"clase": "laser", "quitar_energia": 10, "velocidadProyectil": 0.005},
           [prim("rayo", "capsule", (0, 0, 0), (0.08, 0.35, 0.08), (1.0, 0.1, 0.1), shader="unlit"),
            prim("brillo", "sphere", (0, 0, 0), (0.2, 0.45, 0.2), (1.0, 0.2, 0.2, 0.4), shader="additive")])
blade = []
for i, ang in enumerate((0, 120, 240)):
    blade.append(prim("hoja%d" % i, "cube", (0, 0, 0), (0.25, 0.06, 1.4), (0.8, 0.9, 1.0), rot=(0, ang, 0)))
blade.append(prim("eje", "sphere", (0, 0, 0), (0.4, 0.4, 0.4), (1.0, 0.4, 0.2), shader="unlit"))
save("hojillaTripleCircular", {
    "name": "hojillaTripleCircular", "tag": "hojillaTripleCircular", "scale": [1.5, 1.5, 1.5],
    "components": [{"type": "proyectilBoss", "clase": "hojilla", "quitar_energia": 10, "velocidadProyectil": 0.005}]
    + trigger(0.8),
    "children": [{"name": "giro", "components": [{"type": "Animator", "controller": "bosses/hojillaGiro"}],
                  "children": blade}]})
save("animations/bosses/hojillaGiro", {
    "states": {"girar": {"clip": "girar"}},
    "clips": {"girar": {"length": 0.5, "loop": True, "tracks": [
        {"path": "", "property": "rotation", "keys": [[0, 0, 0, 0], [0.25, 0, 180, 0], [0.5, 0, 360, 0]]}]}}})

# ---- Effects the death uses --------------------------------------------------

# The ground blast (PS_explosion_suelo) and the small blasts along the dying boss (explosionLogica)
# are written by tools/make_effects.py.
save("explotarObjetos", {
    "name": "explotarObjetos",
    # The burst throws coins that slow down sideways (each worth its size, 50).
    "components": [{"type": "explosionObjetos", "objetosAexplotar": "elementosCombinarTransparentes/monedaRafaga",
                    "cantidadAsacar": 9, "velocidadSalida": 6}]})

# ---- Reward cubes ------------------------------------------------------------

def cube(path, name, color):
    save(path, {
        "name": name, "tag": "cuboPoder",
        "components": [{"type": "girarCubo", "girarX": True, "girarY": True, "girarZ": False},
                       {"type": "AudioSource", "clip": "pickup", "playOnAwake": False},
                       {"type": "Light", "type_": "Point"} if False else
                       {"type": "Light", "color": list(color) + [1], "intensity": 2.5, "range": 9}]
        + trigger(1.6),
        "children": [prim("cubo", "cube", (0, 0, 0), (1.6, 1.6, 1.6), color),
                     prim("nucleo", "cube", (0, 0, 0), (1.0, 1.0, 1.0), (1, 1, 1), rot=(45, 45, 0), shader="unlit"),
                     prim("aura", "sphere", (0, 0, 0), (3.0, 3.0, 3.0), tuple(color) + (0.25,), shader="additive")]})


cube("enemigos/bosses/cubopoder2", "cubopoder2", (1.0, 0.8, 0.2))
cube("enemigos/bosses/cubopoder", "cubopoder", (0.4, 0.9, 1.0))

# ---- Bosses ------------------------------------------------------------------
# Each boss is laid out in stage coordinates (x across, z up the screen, y the
# height) inside its "modelo" child; bosses 3 to 6 enter turned 90 degrees about
# x, so their "modelo" turns back. Boss 1 enters far down-left and its model is
# placed back at the top of the field.

ENTRADA = {1: (-44.3, 0.0, -60.0)}
CENTRO = (-10.0, 1.0, 4.7)


def parts(color_cuerpo, head_pos, head_r, body_pos, body_r, tail_pos=None):
    p = [empty("cabeza", head_pos, tag="golpeCabezaBoss",
               components=[{"type": "golpeCabezaBossColores", "tipoBoss": 0},
                           {"type": "golpeCabezaBossColisionNave"}] + trigger(head_r)),
         empty("cuerpoContacto", body_pos, tag="golpeCuerpoBoss",
               components=[{"type": "ataqueBossCuerpo"},
                           {"type": "AudioSource", "clip": "click", "playOnAwake": False}] + trigger(body_r))]
    if tail_pos:
        p.append(empty("colaContacto", tail_pos, tag="golpeColaBoss",
                       components=[{"type": "ataqueBossCola"},
                                   {"type": "AudioSource", "clip": "click", "playOnAwake": False}] + trigger(1.4)))
    return p


def head_model(pos, r, color, eye=(1.0, 0.9, 0.2)):
    return prim("cabezaModelo", "sphere", pos, (r * 2, r * 1.5, r * 2), color, children=[
        prim("ojoA", "sphere", (0.28, 0.3, -0.35), (0.22, 0.22, 0.22), eye, shader="unlit"),
        prim("ojoB", "sphere", (-0.28, 0.3, -0.35), (0.22, 0.22, 0.22), eye, shader="unlit")])


def boss1():
    c, d = (0.75, 0.3, 0.2), (0.45, 0.15, 0.1)
    m = [prim("coraza", "sphere", (0, 0, 1.5), (6, 1.6, 5), c),
         head_model((0, 0.3, -1.6), 1.3, d),
         empty("pinzaDer", (3.2, 0, -2.2), children=[
             prim("brazo", "capsule", (0, 0, 0), (0.6, 1.5, 0.6), d, rot=(90, 0, 30)),
             empty("tornillo2", (0.6, 0, -1.4), children=[
                 prim("pinza", "sphere", (0, 0, 0), (1.2, 0.6, 1.5), c)])]),
         empty("pinzaIzq", (-3.2, 0, -2.2), children=[
             prim("brazo", "capsule", (0, 0, 0), (0.6, 1.5, 0.6), d, rot=(90, 0, -30)),
             empty("tornillo", (-0.6, 0, -1.4), children=[
                 prim("pinza", "sphere", (0, 0, 0), (1.2, 0.6, 1.5), c)])]),
         empty("cola", (0, 0.8, 4.2), children=[
             prim("seg%d" % i, "sphere", (0, 0.3 * i, 0.9 * i), (1.4 - 0.15 * i, 1.0, 1.2), c) for i in range(5)]
             + [prim("punta", "capsule", (0, 1.8, 4.6), (0.4, 0.9, 0.4), (1.0, 0.8, 0.3), rot=(60, 0, 0),
                     shader="unlit")])]
    for s in (-1, 1):
        for i in range(3):
            m.append(prim("pata%d%d" % (s, i), "capsule", (s * 3.4, -0.2, 0.3 + 1.3 * i), (0.25, 1.1, 0.25), d,
                          rot=(0, 0, s * 70)))
    return m, parts(c, (0, 0.3, -1.6), 1.6, (0, 0, 1.5), 3.0, (0, 1.5, 7.5))


def boss2():
    c, d, w = (0.95, 0.8, 0.15), (0.15, 0.12, 0.1), (0.8, 0.9, 1.0, 0.45)
    m = [prim("torax", "sphere", (0, 0, 0.5), (3, 2, 3), d),
         prim("abdomen", "sphere", (0, 0, 3.4), (3.2, 2.4, 4.4), c, children=[
             prim("franja%d" % i, "cylinder", (0, 0, -0.25 + 0.25 * i), (1.02, 0.08, 1.02), d, rot=(90, 0, 0))
             for i in range(3)]),
         head_model((0, 0.2, -1.6), 1.2, d, eye=(0.3, 1.0, 0.4)),
         prim("alaDer", "sphere", (3.0, 1.0, 1.0), (4.5, 0.2, 2.2), w, rot=(0, -20, 0), shader="transparent"),
         prim("alaIzq", "sphere", (-3.0, 1.0, 1.0), (4.5, 0.2, 2.2), w, rot=(0, 20, 0), shader="transparent"),
         empty("lanzaMisiles", (2.2, 0, -0.6), children=[
             prim("tubo", "cylinder", (0, 0, 0), (0.5, 0.9, 0.5), (0.5, 0.5, 0.55), rot=(90, 0, 0))]),
         empty("lanzaMisiles2", (-2.2, 0, -0.6), children=[
             prim("tubo", "cylinder", (0, 0, 0), (0.5, 0.9, 0.5), (0.5, 0.5, 0.55), rot=(90, 0, 0))]),
         empty("aguja", (0, 0, -3.0), children=[
             prim("aguijon", "capsule", (0, 0, 0), (0.3, 1.0, 0.3), (1.0, 0.95, 0.5), rot=(90, 0, 0), shader="unlit")])]
    return m, parts(c, (0, 0.2, -1.6), 1.4, (0, 0, 2.5), 2.6, (0, 0, 5.6))


def boss3():
    c, d = (0.2, 0.35, 0.7), (0.1, 0.15, 0.35)
    m = [prim("manto", "sphere", (0, 0, 1.0), (11, 1.0, 5), c),
         prim("lomo", "sphere", (0, 0.5, 1.0), (3.5, 1.5, 4), d),
         head_model((0, 0.3, -1.4), 1.2, d, eye=(0.4, 0.9, 1.0)),
         empty("lanzaMisiles", (4.2, 0.2, 0.2), children=[
             prim("tubo", "cylinder", (0, 0, 0), (0.6, 0.8, 0.6), (0.7, 0.7, 0.8), rot=(90, 0, 0))]),
         empty("lanzaMisiles2", (-4.2, 0.2, 0.2), children=[
             prim("tubo", "cylinder", (0, 0, 0), (0.6, 0.8, 0.6), (0.7, 0.7, 0.8), rot=(90, 0, 0))]),
         empty("tornillo2", (2.0, 0, -1.8)), empty("tornillo", (-2.0, 0, -1.8)),
         prim("colaLarga", "capsule", (0, 0, 5.2), (0.35, 3.0, 0.35), d, rot=(90, 0, 0))]
    return m, parts(c, (0, 0.3, -1.4), 1.4, (0, 0, 1.2), 3.2, (0, 0, 7.5))


def boss4():
    c, d = (0.55, 0.2, 0.55), (0.25, 0.08, 0.25)
    m = [head_model((0, 0.2, -2.2), 1.3, c, eye=(1.0, 0.3, 0.2)),
         prim("torax", "sphere", (0, 0, 0.2), (2.2, 1.8, 2.6), d),
         prim("abdomen", "sphere", (0, 0.2, 3.2), (3.4, 2.6, 4.0), c),
         prim("antenaDer", "capsule", (0.9, 0.5, -4.0), (0.15, 1.2, 0.15), d, rot=(70, 0, -25)),
         prim("antenaIzq", "capsule", (-0.9, 0.5, -4.0), (0.15, 1.2, 0.15), d, rot=(70, 0, 25)),
         empty("mandibulaDer", (1.3, 0, -3.3), children=[
             prim("m", "capsule", (0, 0, 0), (0.3, 0.9, 0.3), (0.9, 0.7, 0.2), rot=(90, 0, 40)),
             empty("tornillo2", (0.4, 0, -0.8))]),
         empty("mandibulaIzq", (-1.3, 0, -3.3), children=[
             prim("m", "capsule", (0, 0, 0), (0.3, 0.9, 0.3), (0.9, 0.7, 0.2), rot=(90, 0, -40)),
             empty("tornillo", (-0.4, 0, -0.8))])]
    for s in (-1, 1):
        for i in range(3):
            m.append(prim("pata%d%d" % (s, i), "capsule", (s * 2.2, -0.2, -0.6 + 0.9 * i), (0.2, 1.5, 0.2), d,
                          rot=(0, 20 * (i - 1), s * 75)))
    return m, parts(c, (0, 0.2, -2.2), 1.5, (0, 0, 1.8), 2.4, (0, 0, 5.0))


def boss5():
    c, d = (0.85, 0.4, 0.9, 0.75), (0.6, 0.2, 0.8)
    m = [prim("campana", "sphere", (0, 0.5, 0.5), (7, 3.0, 6), c, shader="transparent"),
         prim("nucleo", "sphere", (0, 0.5, 0.5), (2.4, 2.0, 2.4), (1.0, 0.6, 1.0), shader="unlit"),
         head_model((0, 0.4, -1.8), 1.0, d, eye=(0.5, 1.0, 1.0))]
    for i, x in enumerate((-2.6, -1.3, 0.0, 1.3, 2.6)):
        m.append(prim("tentaculo%d" % i, "capsule", (x, -0.3, -3.4 - 0.3 * abs(x)), (0.3, 1.8, 0.3), d,
                      rot=(90, 0, x * 6)))
    m.append(empty("lanzaMisiles", (3.4, 0, -1.0), children=[
        prim("brazo", "capsule", (0, 0, 0), (0.4, 1.4, 0.4), d),
        empty("lanzaMisilesExtremo", (0, 1.4, 0), children=[
            prim("boca", "sphere", (0, 0, 0), (0.6, 0.6, 0.6), (1, 0.5, 1), shader="unlit")])]))
    m.append(empty("lanzaMisiles2", (-3.4, 0, -1.0), children=[
        prim("brazo", "capsule", (0, 0, 0), (0.4, 1.4, 0.4), d),
        empty("lanzaMisiles2Extremo", (0, 1.4, 0), children=[
            prim("boca", "sphere", (0, 0, 0), (0.6, 0.6, 0.6), (1, 0.5, 1), shader="unlit")])]))
    return m, parts(c, (0, 0.4, -1.8), 1.3, (0, 0.5, 0.8), 3.2)


def boss6():
    c, d = (0.9, 0.35, 0.25), (0.55, 0.15, 0.12)
    m = [prim("manto", "capsule", (0, 0.3, 3.0), (3.0, 3.6, 2.4), c, rot=(90, 0, 0)),
         prim("aletaDer", "sphere", (1.6, 0.3, 5.6), (2.4, 0.3, 1.6), d, rot=(0, 30, 0)),
         prim("aletaIzq", "sphere", (-1.6, 0.3, 5.6), (2.4, 0.3, 1.6), d, rot=(0, -30, 0)),
         head_model((0, 0.3, -0.6), 1.4, c, eye=(1, 0.1, 0.1)),
         empty("ojo_der", (1.1, 0.9, -1.0), children=[
             prim("ojo", "sphere", (0, 0, 0), (0.8, 0.8, 0.8), (1.0, 0.05, 0.05), shader="unlit")]),
         empty("ojo_izq", (-1.1, 0.9, -1.0), children=[
             prim("ojo", "sphere", (0, 0, 0), (0.8, 0.8, 0.8), (1.0, 0.05, 0.05), shader="unlit")]),
         empty("aguijonazo_1", (2.6, 0, -2.4), children=[
             prim("brazo", "capsule", (0, 1.0, 0), (0.35, 1.2, 0.35), d)]),
         empty("aguijon_2", (-2.6, 0, -2.4), children=[
             prim("brazo", "capsule", (0, 1.0, 0), (0.35, 1.2, 0.35), d)])]
    for i, x in enumerate((-1.2, -0.4, 0.4, 1.2)):
        m.append(prim("tentaculo%d" % i, "capsule", (x, -0.2, -3.2), (0.25, 1.6, 0.25), d, rot=(90, 0, x * 10)))
    return m, parts(c, (0, 0.3, -0.6), 1.6, (0, 0.3, 3.0), 2.4)


# The attack timeline of each boss: per state (0: 6 s, 1 and 2: 2 s) the events
# and the motion of the model. Gaps between shots leave the player room.
TIMELINE = {
    1: {0: [(1.0, "golpeCola"), (2.0, "dispararTricetasDerecha"), (3.5, "dispararTricetasIzquierda"),
            (5.0, "golpeCola")],
        1: [(0.6, "dispararTricetasDerecha"), (1.2, "dispararTricetasIzquierda")],
        2: [(0.5, "apuntarConCola"), (1.0, "golpeCola")]},
    2: {0: [(1.0, "apuntarConMisiles2"), (3.0, "lanzarAguijon"), (4.5, "apuntarConMisiles2")],
        1: [(0.5, "lanzarAguijon"), (1.0, "lanzarAguijon2"), (1.5, "lanzarAguijon")],
        2: [(0.8, "apuntarConMisiles2")]},
    3: {0: [(1.0, "apuntarConMisiles2"), (2.5, "dispararTricetasDerecha"), (4.0, "dispararTricetasIzquierda"),
            (5.2, "apuntarConMisiles2")],
        1: [(0.7, "dispararTricetasDerecha"), (1.3, "dispararTricetasIzquierda")],
        2: [(0.6, "apuntarConMisiles2"), (1.4, "golpeCola")]},
    4: {0: [(1.0, "dispararTricetasDerecha"), (2.0, "dispararTricetasIzquierda"), (3.5, "golpeCola"),
            (4.5, "dispararTricetasDerecha"), (5.2, "dispararTricetasIzquierda")],
        1: [(0.5, "dispararTricetasDerecha"), (1.0, "dispararTricetasIzquierda"), (1.5, "dispararTricetasDerecha")],
        2: [(0.8, "golpeCola")]},
    5: {0: [(1.0, "apuntarConMisilesMedusa"), (3.0, "apuntarConMisilesMedusa"), (5.0, "apuntarConMisilesMedusa")],
        1: [(0.5, "apuntarConMisilesMedusa"), (1.5, "apuntarConMisilesMedusa")],
        2: [(1.0, "apuntarConMisilesMedusa")]},
    6: {0: [(1.0, "apuntarConMisiles3"), (2.5, "apuntarConAguijonesCalamar"), (3.5, "apuntarConAguijonesCalamar"),
            (5.0, "apuntarConMisiles3")],
        1: [(0.4, "apuntarConAguijonesCalamar"), (0.9, "apuntarConAguijonesCalamar"),
            (1.4, "apuntarConAguijonesCalamar")],
        2: [(0.6, "apuntarConMisiles3"), (1.4, "apuntarConMisiles3")]},
}

# Motion of the model per state: drift across (state 0), a lunge down (1), a sway (2).
def motion(n, estado, base):
    bx, by, bz = base
    if estado == 0:
        keys = [[0, bx, by, bz], [1.5, bx - 3, by, bz], [4.5, bx + 3, by, bz], [6, bx, by, bz]]
        length = 6
    elif estado == 1:
        keys = [[0, bx, by, bz], [0.8, bx, by, bz - 3.5], [2, bx, by, bz]]
        length = 2
    else:
        keys = [[0, bx, by, bz], [0.5, bx - 1.5, by, bz + 0.5], [1.5, bx + 1.5, by, bz + 0.5], [2, bx, by, bz]]
        length = 2
    if n >= 3:  # the turned bosses: the field's z is the model's local y
        keys = [[k[0], k[1], k[3], -k[2]] for k in keys]
    return length, [{"path": "modelo", "property": "position", "keys": keys}]


BOSSES = {1: boss1, 2: boss2, 3: boss3, 4: boss4, 5: boss5, 6: boss6}
for n, make in BOSSES.items():
    modelo, contacto = make()
    cabeza_modelo = next(o for o in modelo if o["name"] == "cabezaModelo")
    modelo.remove(cabeza_modelo)
    cabeza_modelo["position"] = [0, 0, 0]
    for p in contacto:
        if p["name"] == "cabeza":
            p["components"][0]["tipoBoss"] = n
            p["children"] = [cabeza_modelo]
    entrada = ENTRADA.get(n, CENTRO)
    girado = n >= 3
    base = (CENTRO[0] - entrada[0], 0.0, CENTRO[2] - entrada[2]) if n == 1 else (0.0, 0.0, 0.0)
    modelo_obj = empty("modelo", base, children=modelo + contacto, rot=(-90, 0, 0) if girado else None)
    states, clips, transitions = {}, {}, []
    for estado in (0, 1, 2):
        length, tracks = motion(n, estado, base)
        name = "estado%d" % estado
        clips[name] = {"length": length, "loop": True, "tracks": tracks,
                       "events": [{"time": t, "function": f} for t, f in TIMELINE[n][estado]]}
        states[name] = {"clip": name}
        transitions.append({"from": "any", "to": name, "conditions": [["estadoActual", "equals", estado]]})
    save("animations/bosses/boss%d" % n, {
        "parameters": {"estadoActual": {"type": "int", "default": 0}},
        "defaultState": "estado0", "states": states, "transitions": transitions, "clips": clips})
    comps = [{"type": "Class_boss_movimientos_disparos", "tipoBoss": n, "tiempoCadaDisparo": 1.0},
             {"type": "AudioSource", "clip": "explosion", "playOnAwake": False, "volume": 0.6},
             {"type": "Animator", "controller": "bosses/boss%d" % n}]
    if n == 2:
        comps.append({"type": "aguijonBoss2", "estado": "estado1"})
    save("enemigos/bosses/boss%d" % n, {"name": "boss%d" % n, "components": comps, "children": [modelo_obj]})
