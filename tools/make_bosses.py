#!/usr/bin/env python3
"""Writes the boss templates and their meshes (resources/meshes/boss*.json, built
with tools/mesh_kit.py), their projectiles, the reward cubes and the boss animator
controllers under resources/. Run from the repository root."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mesh_kit import Model, blob, box, chain, lathe, mirror_x, mirrored_x, move, ring, rot_x, shade, slab, tube  # noqa: E402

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

# ---- Boss models -------------------------------------------------------------
# Every boss is modelled in stage coordinates (x across, y the height, z up the
# screen: the head at -z faces the player) as low-poly meshes with a colour per
# vertex (tools/mesh_kit.py), one mesh per part that moves. Each boss wears the
# colours of its world: the desert scorpion, the frost hornet, the lava manta,
# the marsh ant, the crystal jellyfish and the storm squid. Bosses 3 to 6 enter
# turned 90 degrees about x, so their "modelo" child turns back; boss 1 enters
# far down-left and its model is placed back at the top of the field. The parts
# the code looks up (pivots, launchers, contact triggers) keep their names.

def along_z(profile, sides, cols, z0=0.0, **kw):
    return lathe([(z0 + t, r) for t, r in profile], sides, cols, **kw)


def mesh_obj(name, model, file, pos=(0, 0, 0), rot=None, shader="lit", children=None, alpha=1.0):
    path = model.write(file)
    o = {"name": name, "position": list(pos),
         "components": [{"type": "MeshFilter", "mesh": {"file": path}},
                        {"type": "MeshRenderer", "material": {"color": [1, 1, 1, alpha], "shader": shader}}]}
    if rot:
        o["rotation"] = list(rot)
    if children:
        o["children"] = children
    return o


def glow_ball(name, pos, r, color, shader="unlit"):
    return prim(name, "sphere", pos, (r, r, r), color, shader=shader)


def halo(name, pos, r, color, alpha=0.35):
    return prim(name, "sphere", pos, (r, r, r), tuple(color[:3]) + (alpha,), shader="additive")


def eyes(color, spread=0.3, up=0.3, front=-0.35, r=0.22):
    return [prim("ojoA", "sphere", (spread, up, front), (r, r, r), color, shader="unlit"),
            prim("ojoB", "sphere", (-spread, up, front), (r, r, r), color, shader="unlit")]


def head_obj(n, model, eye_color, **kw):
    """The head's model: its mesh and its glowing eyes (the head blinks them all when hit)."""
    return mesh_obj("cabezaModelo", model, "boss%d_cabeza" % n, children=eyes(eye_color, **kw))


def sway(path, axis, amp, period, base=(0, 0, 0), prop="rotation"):
    """A loop of `period` seconds that swings `path` by ±amp about one axis around `base`."""
    keys = []
    for k in range(5):
        t = period * k / 4
        v = list(base)
        v["xyz".index(axis)] += amp * (0, 1, 0, -1, 0)[k]
        keys.append([round(t, 4)] + [round(c, 4) for c in v])
    return {"path": path, "property": prop, "keys": keys, "period": period}


# --- 1 desert scorpion: sand armour, rust plates, amber stinger ----------------

def boss1():
    c, d, g = (0.86, 0.58, 0.30), (0.45, 0.24, 0.12), (1.0, 0.65, 0.15)
    carapace = along_z([(0, 0.2), (0.4, 1.6), (1.5, 2.5), (3.0, 2.6), (4.2, 2.0), (5.0, 1.0), (5.3, 0.0)], 10,
                       [d, c, d, c, d, c], z0=-1.0, sy=0.42)
    for i in range(5):  # overlapping back plates
        z = -0.4 + 1.05 * i
        carapace.add(slab([(-1.7 + 0.15 * i, z), (1.7 - 0.15 * i, z), (1.4 - 0.15 * i, z + 0.9),
                           (-1.4 + 0.15 * i, z + 0.9)], 0.18, shade(c, 1.1), bevel=0.3).transformed(move(0, 1.0, 0)))
    carapace.add(box(0, 1.15, 1.6, 0.3, 0.25, 4.6, d))  # spine ridge
    legs = Model()
    for i in range(4):
        z = -0.2 + 1.2 * i
        knee = (3.3 + 0.2 * i, 1.1, z - 0.5 + 0.35 * i)
        foot = (4.2 + 0.3 * i, -0.9, z - 1.2 + 0.8 * i)
        side = Model().add(tube((1.8, 0.1, z), knee, [0.32, 0.26], d)).add(tube(knee, foot, [0.26, 0.1, 0.0], [c, d]))
        legs.add(mirror_x(side))
    head = blob(1, 1.0, (d, c), rough=0.12, seed=11, stretch=(1.5, 0.75, 1.15))
    head.add(mirror_x(tube((0.5, -0.2, -0.8), (0.35, -0.3, -1.7), [0.18, 0.12, 0.0], g)))  # mandibles
    arm = tube((0, 0, 0), (1.4, 0.2, -0.6), [0.5, 0.42], d).add(tube((1.4, 0.2, -0.6), (0.6, 0.2, -1.4), [0.42, 0.34], c))
    claw = Model()
    claw.add(blob(1, 0.7, (d, c), rough=0.1, seed=12, stretch=(1.2, 0.7, 1.3)))
    claw.add(tube((0.25, 0, -0.5), (0.55, 0, -2.0), [0.38, 0.3, 0.0], [c, g]))
    claw.add(tube((-0.2, 0, -0.5), (-0.45, 0, -1.8), [0.3, 0.22, 0.0], [c, g]))
    tail_segs = [(0, 0.2, 0.0), (0, 0.7, 1.0), (0, 1.4, 1.9), (0, 2.2, 2.4), (0, 3.0, 2.2), (0, 3.5, 1.4)]
    tail = Model()
    for i in range(len(tail_segs) - 1):
        r = 0.9 - 0.11 * i
        tail.add(blob(1, r, (d, c), seed=20 + i, stretch=(1.1, 0.9, 1.1)).transformed(move(*tail_segs[i])))
        tail.add(tube(tail_segs[i], tail_segs[i + 1], [r * 0.7, r * 0.6], d))
    sting = tube((0, 3.5, 1.4), (0, 2.9, 0.0), [0.5, 0.35, 0.0], [c, g], sides=7)
    m = [mesh_obj("coraza", carapace, "boss1_coraza"),
         mesh_obj("patas", legs, "boss1_patas"),
         empty("pinzaDer", (2.4, 0, -2.0), children=[
             mesh_obj("brazo", arm, "boss1_brazoDer"),
             empty("tornillo2", (0.6, 0.2, -1.4), children=[mesh_obj("pinza", claw, "boss1_pinzaDer"),
                                                          halo("brillo", (0.4, 0, -1.6), 0.9, g, 0.25)])]),
         empty("pinzaIzq", (-2.4, 0, -2.0), children=[
             mesh_obj("brazo", mirrored_x(arm), "boss1_brazoIzq"),
             empty("tornillo", (-0.6, 0.2, -1.4), children=[
                 mesh_obj("pinza", mirrored_x(claw), "boss1_pinzaIzq"),
                 halo("brillo", (-0.4, 0, -1.6), 0.9, g, 0.25)])]),
         empty("cola", (0, 0.6, 4.0), children=[
             mesh_obj("segmentos", tail, "boss1_cola"),
             mesh_obj("punta", sting, "boss1_aguijon", shader="unlit"),
             halo("veneno", (0, 3.0, 0.1), 1.4, g, 0.3)]),
         head_obj(1, head, (1.0, 0.85, 0.2), spread=0.45, up=0.45, front=-0.75, r=0.26)]
    vida = [sway("modelo/pinzaDer", "y", 12, 1.0), sway("modelo/pinzaIzq", "y", -12, 1.0),
            sway("modelo/pinzaDer/tornillo2/pinza", "y", 10, 0.5), sway("modelo/pinzaIzq/tornillo/pinza", "y", -10, 0.5),
            sway("modelo/cola", "x", 9, 2.0), sway("modelo/patas", "z", 2, 0.5)]
    return m, parts(c, (0, 0.3, -1.6), 1.6, (0, 0, 1.5), 3.0, (0, 1.5, 7.5)), vida


# --- 2 frost hornet: ice-blue stripes, crystal wings, frozen lance ------------

def boss2():
    ice, navy, frost, glass = (0.72, 0.9, 1.0), (0.10, 0.16, 0.32), (0.45, 0.95, 1.0), (0.75, 0.92, 1.0)
    bands = [navy, ice, navy, ice, navy, ice, navy, ice]
    abdomen = along_z([(0, 0.9), (0.5, 1.6), (1.3, 2.0), (2.1, 2.1), (2.9, 1.9), (3.6, 1.5), (4.2, 1.0),
                       (4.7, 0.45), (5.0, 0.0)], 10, bands, z0=1.4, sy=0.8)
    abdomen.add(tube((0, 0, 6.3), (0, -0.2, 7.6), [0.35, 0.15, 0.0], frost))  # rear stinger
    thorax = blob(1, 1.3, (navy, (0.25, 0.35, 0.55)), rough=0.1, seed=31, stretch=(1.15, 0.9, 1.1))
    legs = Model()
    for i, z in enumerate((-0.3, 0.4, 1.1)):
        side = Model().add(tube((0.9, -0.3, z), (2.3, -0.6, z - 0.5 + 0.4 * i), [0.16, 0.12], navy))
        side.add(tube((2.3, -0.6, z - 0.5 + 0.4 * i), (2.7, -1.4, z - 0.9 + 0.9 * i), [0.12, 0.05], ice))
        legs.add(mirror_x(side))
    wing = slab([(0.4, -0.2), (2.2, -0.9), (5.2, -0.3), (5.8, 0.6), (4.5, 1.5), (1.2, 0.9)], 0.06, glass,
                edge=frost, thin=True)
    for k in range(3):  # veins
        wing.add(box(1.8 + 1.2 * k, 0.05, 0.2 + 0.1 * k, 1.3, 0.04, 0.06, frost))
    rear_wing = slab([(0.4, 0.6), (3.5, 1.0), (4.2, 2.0), (1.2, 1.8)], 0.05, glass, edge=frost, thin=True)
    head = blob(1, 0.95, (navy, (0.3, 0.45, 0.7)), seed=33, stretch=(1.2, 0.9, 1.0))
    head.add(mirror_x(tube((0.35, 0.5, -0.4), (1.2, 1.0, -2.2), [0.07, 0.05, 0.0], frost)))  # antennae
    pod = along_z([(0, 0.0), (0.2, 0.45), (1.6, 0.5), (1.9, 0.35)], 8, [frost, ice, navy], z0=-1.0)
    lance = along_z([(0, 0.0), (0.9, 0.28), (2.4, 0.22), (2.8, 0.0)], 6, [frost, ice, navy], z0=-2.0)
    m = [mesh_obj("abdomen", abdomen, "boss2_abdomen"),
         mesh_obj("torax", thorax, "boss2_torax"),
         mesh_obj("patas", legs, "boss2_patas"),
         empty("alaDer", (0.8, 1.0, 0.6), children=[
             mesh_obj("ala", wing, "boss2_alaDer", shader="transparent", alpha=0.55),
             mesh_obj("alaTrasera", rear_wing, "boss2_alaTraseraDer", shader="transparent", alpha=0.5)]),
         empty("alaIzq", (-0.8, 1.0, 0.6), children=[
             mesh_obj("ala", mirrored_x(wing), "boss2_alaIzq", shader="transparent",
                      alpha=0.55),
             mesh_obj("alaTrasera", mirrored_x(rear_wing), "boss2_alaTraseraIzq",
                      shader="transparent", alpha=0.5)]),
         empty("lanzaMisiles", (2.0, -0.2, -0.6), children=[mesh_obj("tubo", pod, "boss2_lanzador"),
                                                              glow_ball("boca", (0, 0, -1.05), 0.35, frost)]),
         empty("lanzaMisiles2", (-2.0, -0.2, -0.6), children=[mesh_obj("tubo", pod, "boss2_lanzador"),
                                                                glow_ball("boca", (0, 0, -1.05), 0.35, frost)]),
         empty("aguja", (0, -0.4, -3.0), children=[mesh_obj("aguijon", lance, "boss2_aguja", shader="unlit"),
                                                    halo("escarcha", (0, 0, -1.6), 1.1, frost, 0.3)]),
         head_obj(2, head, (0.3, 1.0, 0.6), spread=0.42, up=0.32, front=-0.6, r=0.3)]
    vida = [sway("modelo/alaDer", "z", 28, 0.25), sway("modelo/alaIzq", "z", -28, 0.25),
            sway("modelo/abdomen", "y", 5, 2.0), sway("modelo/patas", "x", 4, 1.0)]
    return m, parts(ice, (0, 0.2, -1.6), 1.4, (0, 0, 2.5), 2.6, (0, 0, 5.6)), vida


# --- 3 lava manta: soot-black wings with molten seams, a whip of a tail -------

def boss3():
    soot, ash, lava, hot = (0.16, 0.13, 0.12), (0.36, 0.28, 0.24), (1.0, 0.38, 0.08), (1.0, 0.85, 0.3)
    body = along_z([(0, 0.2), (0.6, 1.2), (1.8, 1.9), (3.2, 1.6), (4.4, 0.9), (5.0, 0.3)], 10,
                   [ash, soot, ash, soot, ash], z0=-1.8, sy=0.5)
    body.add(box(0, 0.9, 1.0, 0.35, 0.3, 4.5, lava))
    wing = slab([(1.2, -1.8), (3.6, -1.4), (6.4, 0.0), (6.0, 1.2), (3.4, 2.6), (1.2, 3.0)], 0.4, soot,
                edge=ash, bevel=0.25)
    seams = Model()
    for k in range(3):  # glowing seams along each wing
        seams.add(tube((1.4, 0.24, -0.8 + 1.1 * k), (5.6 - 0.6 * k, 0.24, 0.0 + 0.5 * k), [0.09, 0.07, 0.0], lava, 4))
    wing_r = Model().add(wing)
    wing_l = mirrored_x(wing)
    seams_l = mirrored_x(seams)
    horns = mirror_x(tube((0.8, 0.1, -1.4), (1.3, 0.2, -3.2), [0.35, 0.25, 0.0], [ash, lava]))  # cephalic fins
    tail = tube((0, 0, 3.0), (0, 0.2, 9.5), [0.45, 0.3, 0.2, 0.12, 0.0], [soot, ash, soot, lava], sides=5)
    head = blob(1, 1.0, (soot, ash), rough=0.15, seed=41, stretch=(1.4, 0.7, 1.0))
    cannon = along_z([(0, 0.0), (0.2, 0.55), (1.2, 0.6), (1.6, 0.42)], 8, [lava, ash, soot], z0=-0.8)
    m = [mesh_obj("cuerpo", body.add(horns), "boss3_cuerpo"),
         empty("alaDer", (0.2, 0, 0), children=[mesh_obj("manto", wing_r, "boss3_alaDer"),
                                                 mesh_obj("vetas", seams, "boss3_vetasDer", shader="unlit")]),
         empty("alaIzq", (-0.2, 0, 0), children=[mesh_obj("manto", wing_l, "boss3_alaIzq"),
                                                  mesh_obj("vetas", seams_l, "boss3_vetasIzq", shader="unlit")]),
         empty("lanzaMisiles", (4.2, 0.4, 0.2), children=[mesh_obj("tubo", cannon, "boss3_canon"),
                                                            glow_ball("boca", (0, 0, -0.9), 0.38, hot)]),
         empty("lanzaMisiles2", (-4.2, 0.4, 0.2), children=[mesh_obj("tubo", cannon, "boss3_canon"),
                                                              glow_ball("boca", (0, 0, -0.9), 0.38, hot)]),
         empty("tornillo2", (2.0, 0, -1.8), children=[glow_ball("boquilla", (0, 0, 0), 0.4, lava)]),
         empty("tornillo", (-2.0, 0, -1.8), children=[glow_ball("boquilla", (0, 0, 0), 0.4, lava)]),
         empty("colaLarga", (0, 0, 0), children=[mesh_obj("latigo", tail, "boss3_cola"),
                                                  halo("brasa", (0, 0.2, 9.3), 0.9, lava, 0.4)]),
         glow_ball("corazon", (0, 1.0, 1.2), 0.9, hot), halo("calor", (0, 1.0, 1.2), 3.2, lava, 0.22),
         head_obj(3, head, (1.0, 0.55, 0.1), spread=0.55, up=0.3, front=-0.7, r=0.26)]
    vida = [sway("modelo/alaDer", "z", 14, 1.0), sway("modelo/alaIzq", "z", -14, 1.0),
            sway("modelo/colaLarga", "y", 10, 2.0)]
    return m, parts(soot, (0, 0.3, -1.4), 1.4, (0, 0, 1.2), 3.2, (0, 0, 7.5)), vida


# --- 4 marsh ant: violet chitin, acid-green joints and mandibles --------------

def boss4():
    vio, dvio, acid = (0.52, 0.26, 0.72), (0.22, 0.1, 0.32), (0.55, 1.0, 0.3)
    thorax = along_z([(0, 0.5), (0.4, 1.1), (1.6, 1.2), (2.2, 0.7), (2.5, 0.0)], 8, [dvio, vio, dvio, dvio],
                     z0=-0.9, sy=0.8)
    waist = tube((0, 0, 1.5), (0, 0.1, 2.0), [0.45, 0.4], acid)
    abdomen = blob(2, 1.0, (dvio, vio), rough=0.06, seed=51, stretch=(2.5, 1.8, 2.9)).transformed(move(0, 0.3, 4.4))
    for k in range(4):  # acid bands across the back
        abdomen.add(box(0, 1.85 - 0.12 * abs(k - 1.5), 3.2 + 0.8 * k, 3.2 - 0.5 * abs(k - 1.5), 0.12, 0.22, acid))
    legs = Model()
    for i, z in enumerate((-0.4, 0.4, 1.2)):
        knee = (3.4, 1.5, z + 0.7 * (i - 1))
        foot = (5.4, -1.0, z + 1.6 * (i - 1))
        side = Model().add(tube((1.0, 0.0, z), knee, [0.3, 0.25], dvio)).add(blob(0, 0.32, acid).transformed(move(*knee)))
        side.add(tube(knee, foot, [0.25, 0.15, 0.0], [vio, dvio]))
        legs.add(mirror_x(side))
    head = blob(1, 1.1, (dvio, vio), rough=0.08, seed=53, stretch=(1.3, 0.85, 1.1))
    head.add(mirror_x(tube((0.5, 0.6, -0.5), (1.4, 1.2, -1.6), [0.12, 0.09], dvio)
                      .add(tube((1.4, 1.2, -1.6), (1.9, 0.9, -3.2), [0.09, 0.06, 0.0], acid))))
    jaw = tube((0, 0, 0), (0.5, 0, -0.9), [0.42, 0.34], dvio).add(tube((0.5, 0, -0.9), (0.1, 0, -1.7), [0.34, 0.2, 0.0],
                                                                    [vio, acid]))
    jaw_l = mirrored_x(jaw)
    m = [mesh_obj("torax", thorax.add(waist), "boss4_torax"),
         mesh_obj("abdomen", abdomen, "boss4_abdomen"),
         mesh_obj("patas", legs, "boss4_patas"),
         empty("mandibulaDer", (1.1, 0, -3.1), children=[mesh_obj("m", jaw, "boss4_mandibulaDer"),
                                                         empty("tornillo2", (0.3, 0, -1.2), children=[
                                                             halo("acido", (0, 0, 0), 0.9, acid, 0.3)])]),
         empty("mandibulaIzq", (-1.1, 0, -3.1), children=[mesh_obj("m", jaw_l, "boss4_mandibulaIzq"),
                                                          empty("tornillo", (-0.3, 0, -1.2), children=[
                                                              halo("acido", (0, 0, 0), 0.9, acid, 0.3)])]),
         glow_ball("glandula", (0, 0.9, 5.9), 0.6, acid), halo("vapor", (0, 0.9, 5.9), 1.8, acid, 0.2),
         head_obj(4, head.transformed(move(0, 0, -0.4)), (1.0, 0.3, 0.2), spread=0.5, up=0.35, front=-1.2, r=0.24)]
    vida = [sway("modelo/mandibulaDer", "y", 16, 0.5), sway("modelo/mandibulaIzq", "y", -16, 0.5),
            sway("modelo/abdomen", "y", 4, 2.0), sway("modelo/patas", "z", 3, 0.5)]
    return m, parts(vio, (0, 0.2, -2.2), 1.5, (0, 0, 1.8), 2.4, (0, 0, 5.0)), vida


# --- 5 crystal jellyfish: a glassy pink bell, a glowing heart, trailing tendrils

def boss5():
    pink, deep, glow, pale = (0.95, 0.5, 0.95), (0.5, 0.15, 0.7), (1.0, 0.55, 1.0), (1.0, 0.85, 1.0)
    bell = along_z([(0, 0.0), (0.5, 2.2), (1.5, 3.4), (3.2, 3.7), (4.6, 3.3), (5.6, 2.2), (6.0, 0.0)], 16,
                   [pale, pink, pink, pink, pink, deep], z0=-2.4, sy=0.55)
    rim = Model()
    for k in range(14):  # lights round the bell's rim
        a = 2 * math.pi * k / 14
        rim.add(blob(0, 0.22, glow).transformed(move(3.5 * math.cos(a), 0.1, 0.9 + 3.0 * math.sin(a))))
    heart = blob(1, 1.1, (glow, pale), rough=0.1, seed=61)
    tendrils = Model()
    for i, x in enumerate((-3.0, -1.8, -0.6, 0.6, 1.8, 3.0)):
        pts = [(x, -0.5, -1.6 - 0.25 * abs(x)), (x * 1.1 + 0.3, -0.8, -3.2), (x * 1.15 - 0.3, -1.0, -4.8),
               (x * 1.2 + 0.2, -1.1, -6.2)]
        for j in range(len(pts) - 1):
            tendrils.add(tube(pts[j], pts[j + 1], [0.32 - 0.09 * j, 0.25 - 0.08 * j], [deep, pink][j % 2], sides=5))
    arm = tube((0, 0, 0), (0, 0, -1.4), [0.45, 0.35], deep).transformed(rot_x(-90))
    head = blob(1, 0.95, (deep, pink), seed=63, stretch=(1.3, 0.8, 1.0))
    m = [mesh_obj("campana", bell, "boss5_campana", shader="transparent", alpha=0.72),
         mesh_obj("borde", rim, "boss5_borde", shader="unlit"),
         empty("corazon", (0, 0.5, 0.8), children=[mesh_obj("nucleo", heart, "boss5_nucleo", shader="unlit"),
                                                   halo("pulso", (0, 0, 0), 4.0, glow, 0.25)]),
         empty("tentaculos", (0, 0, 0), children=[mesh_obj("tendidos", tendrils, "boss5_tentaculos",
                                                           shader="transparent", alpha=0.85)]),
         empty("lanzaMisiles", (3.6, 0, -1.0), children=[
             mesh_obj("brazo", arm, "boss5_brazo"),
             empty("lanzaMisilesExtremo", (0, 1.4, 0), children=[glow_ball("boca", (0, 0, 0), 0.65, glow),
                                                                halo("brillo", (0, 0, 0), 1.5, glow, 0.3)])]),
         empty("lanzaMisiles2", (-3.6, 0, -1.0), children=[
             mesh_obj("brazo", arm, "boss5_brazo"),
             empty("lanzaMisiles2Extremo", (0, 1.4, 0), children=[glow_ball("boca", (0, 0, 0), 0.65, glow),
                                                                 halo("brillo", (0, 0, 0), 1.5, glow, 0.3)])]),
         head_obj(5, head, (0.5, 1.0, 1.0), spread=0.42, up=0.3, front=-0.65, r=0.24)]
    breathe = {"path": "modelo/corazon", "property": "scale",
               "keys": [[0, 1, 1, 1], [0.5, 1.25, 1.25, 1.25], [1.0, 1, 1, 1]], "period": 1.0}
    vida = [breathe, sway("modelo/tentaculos", "y", 6, 2.0)]
    return m, parts(pink, (0, 0.4, -1.8), 1.3, (0, 0.5, 0.8), 3.2), vida


# --- 6 storm squid: crimson mantle, electric-blue fins and eyes ----------------

def boss6():
    red, dred, spark, white = (0.82, 0.2, 0.2), (0.42, 0.08, 0.1), (0.45, 0.85, 1.0), (0.85, 0.95, 1.0)
    mantle = along_z([(0, 1.4), (0.8, 2.0), (2.4, 2.1), (4.0, 1.7), (5.6, 1.0), (6.8, 0.0)], 12,
                     [red, dred, red, dred, red], z0=-0.2, sy=0.8)
    for k in range(4):
        mantle.add(ring(1.9 - 0.28 * k, 0.06, 14, 3, spark, sy=1.0).transformed(
            chain(rot_x(90), move(0, 0, 1.0 + 1.2 * k))))
    fin = slab([(1.2, 4.2), (3.8, 5.0), (4.2, 6.4), (1.0, 6.8)], 0.2, dred, edge=spark, bevel=0.2)
    head = blob(1, 1.3, (dred, red), rough=0.08, seed=71, stretch=(1.25, 0.9, 1.0))
    tentacles = Model()
    for i, x in enumerate((-1.6, -0.8, 0.0, 0.8, 1.6)):
        pts = [(x * 0.6, -0.2, -1.4), (x * 0.9, -0.3, -2.8), (x * 1.25, -0.4, -4.2), (x * 1.5, -0.4, -5.6)]
        for j in range(len(pts) - 1):
            tentacles.add(tube(pts[j], pts[j + 1], [0.34 - 0.09 * j, 0.26 - 0.08 * j], [red, dred][j % 2], sides=6))
        tentacles.add(blob(0, 0.16, spark).transformed(move(*pts[-1])))
    arm = tube((0, 0, 0), (0, 0.0, 2.2), [0.4, 0.32, 0.2], [red, dred]).transformed(rot_x(-90))
    m = [mesh_obj("manto", mantle, "boss6_manto"),
         empty("aletaDer", (0, 0.3, 0), children=[mesh_obj("aleta", fin, "boss6_aletaDer")]),
         empty("aletaIzq", (0, 0.3, 0), children=[
             mesh_obj("aleta", mirrored_x(fin), "boss6_aletaIzq")]),
         empty("tentaculos", (0, 0, 0), children=[mesh_obj("brazos", tentacles, "boss6_tentaculos")]),
         empty("ojo_der", (1.15, 0.9, -0.9), children=[glow_ball("ojo", (0, 0, 0), 0.8, (1.0, 0.15, 0.1)),
                                                       glow_ball("pupila", (0, 0.3, -0.1), 0.35, spark)]),
         empty("ojo_izq", (-1.15, 0.9, -0.9), children=[glow_ball("ojo", (0, 0, 0), 0.8, (1.0, 0.15, 0.1)),
                                                        glow_ball("pupila", (0, 0.3, -0.1), 0.35, spark)]),
         empty("aguijonazo_1", (2.6, 0, -2.4), children=[mesh_obj("brazo", arm, "boss6_aguijon"),
                                                         glow_ball("punta", (0, 2.2, 0), 0.3, spark)]),
         empty("aguijon_2", (-2.6, 0, -2.4), children=[mesh_obj("brazo", arm, "boss6_aguijon"),
                                                       glow_ball("punta", (0, 2.2, 0), 0.3, spark)]),
         head_obj(6, head, (1, 0.1, 0.1), spread=0.5, up=0.4, front=-0.9, r=0.2)]
    vida = [sway("modelo/aletaDer", "z", 18, 0.5), sway("modelo/aletaIzq", "z", -18, 0.5),
            sway("modelo/tentaculos", "y", 7, 1.0)]
    return m, parts(red, (0, 0.3, -0.6), 1.6, (0, 0.3, 3.0), 2.4), vida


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


ENTRADA = {1: (-44.3, 0.0, -60.0)}
CENTRO = (-10.0, 1.0, 4.7)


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
def looped(track, length):
    """A part's loop repeated over a clip's whole length (every period divides 2 s)."""
    period = track["period"]
    keys = []
    for r in range(int(round(length / period))):
        for k in track["keys"][1 if r else 0:]:
            keys.append([round(k[0] + r * period, 4)] + k[1:])
    return {"path": track["path"], "property": track["property"], "keys": keys}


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
    modelo, contacto, vida = make()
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
        tracks = tracks + [looped(t, length) for t in vida]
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
