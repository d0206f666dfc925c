#!/usr/bin/env python3
"""Writes resources/scenes/practicaRuta.json, the route training room reached
from the command base (tap a planet to lay a route of up to 15 short hops, on a
route line of its own), and resources/scenes/pasoAGalaxia.json, the bare
hand-off scene its way back passes through: it holds only the loader that
brings the galaxy map in beside it and makes the map the active scene.

Run it again after changing a layout: python3 tools/make_route_practice.py
"""
import json
import os

from make_map_scene import obj, mesh, textured, call, ref
from make_title_scenes import (GOLD, GREEN, BLUE, camera, title_lights, deep_space, fitted, label, plate, styled,
                               boton, en_idioma, asteroid)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SCENES = os.path.join(ROOT, "resources", "scenes")

# The training planet: large and still (the route line lies in world space), in
# front of the camera, a little above the middle so the buttons stay off it.
PLANET_POS = (0, 0.45, 0)
PLANET_SIZE = 5.4


def training_planet():
    kids = [obj("casquete", pos=(0, 0.3, 0), scale=[0.72, 0.24, 0.72], comps=mesh("sphere", "#1B5E20")),
            obj("atmosfera", scale=1.06, comps=mesh("sphere", "#B9F6CA26", "additive"))]
    return obj("planetaPractica", pos=PLANET_POS, scale=PLANET_SIZE,
               comps=textured(mesh("sphere", "#43A047"), "fondos/planeta") + [
                   {"type": "SphereCollider", "isTrigger": True, "radius": 0.5}, {"type": "recalcularLineas"}],
               children=kids)


def practice():
    # Laid out for about 930 x 520 units (the fit gives 1.38 at 1280 pixels wide).
    lienzo = fitted("canvasPractica", [
        label("tituloPractica", "ROUTE TRAINING", (0, 226), (860, 46), 34, GOLD, comps=[en_idioma(clave="practicaRuta")]),
        plate("placaAyuda", (0, 190), (760, 30)),
        label("ayudaPractica", "Tap the planet to lay a route: each point a short hop from the last, at most 15. "
              "CLEAN starts again.", (0, 190), (740, 28), 14, "#E6EDF8", comps=[en_idioma(clave="practicaRutaAyuda")]),
        plate("placaMensaje", (0, -160), (860, 34), "#040A1CD0", "#FFE08280"),
        # The tracer writes its messages here.
        label("mensajeRuta", "Trace your route of entry", (0, -160), (840, 32), 17, "#FFE082",
              comps=[en_idioma(clave="traceRoute")]),
        styled(boton("botonLimpiar", "CLEAN", (-170, -218), (240, 52),
                     [call("/planetaPractica", "limpiarLineas"), call("/Main Camera", "reiniciarIndiceCoordenadas")],
                     color=BLUE, font=20, label_comps=[en_idioma(clave="limpiar")]), "#9FD3FF"),
        styled(boton("botonGalaxia", "TO SPACE", (170, -218), (240, 52), [call("/menutodos", "irMenuPlanetario")],
                     color=GREEN, font=20, label_comps=[en_idioma(clave="aGalaxia")]), "#9CFFB8"),
    ], "resolucionDeRefenteciaChanger4")
    cam = camera("music", (0.004, 0.01, 0.02, 1))
    cam["components"].append({"type": "clickEnPlanetaLadoNorte", "texto": ref("/canvasPractica/mensajeRuta")})
    return {"objects": [
        {"template": "interfaz/objetoIdioma", "name": "objetoIdioma"},
        # The way back: the game was saved on the way in, and the hand-off scene brings the map in.
        obj("menutodos", comps=[{"type": "menutodos", "escenaMapa": "pasoAGalaxia"}]),
        cam,
        *title_lights(),
        deep_space(23, [((-60, 25, 150), 100, "#00E67620"), ((70, -35, 170), 110, "#2979FF1C")]),
        training_planet(),
        # The route line of this room alone.
        obj("trazadorRutaEntradaMapa", tag="trazadorRutaEntradaMapa", comps=[
            {"type": "LineRenderer", "startWidth": 0.09, "endWidth": 0.09, "startColor": [1, 0.95, 0.3, 1],
             "endColor": [1, 0.4, 0.2, 1], "material": {"shader": "unlit"}}]),
        asteroid("asteroidePractica1", (-14, 5, 20), 0.9, 5),
        asteroid("asteroidePractica2", (15, -6, 24), 1.2, 8, (False, True, True)),
        lienzo,
    ]}


def hand_off():
    # No camera, canvas or input of its own: the map brings its own.
    return {"objects": [obj("cargadorGalaxia", comps=[{"type": "cargadorDeNivelesJuegos"}])]}


if __name__ == "__main__":
    for name, scene in (("practicaRuta", practice()), ("pasoAGalaxia", hand_off())):
        path = os.path.join(SCENES, name + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(scene, f, ensure_ascii=False, indent=1)
            f.write("\n")
        print("wrote", os.path.relpath(path, ROOT))
