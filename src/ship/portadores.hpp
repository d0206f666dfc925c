#pragma once
// Finding the carrier objects (their names are in core/nombresPortadores.hpp)
// and making the stage-end carrier.
#include "core/nombresPortadores.hpp"
#include "engine/object.hpp"

class datosEnEscenas;
class itemsNave;
class itemNave2;

namespace portadores {

// The carrier by object name, else by tag; null when there is none.
engine::GameObject* buscar(const char* nombre);
engine::GameObject* buscarMapa();
engine::GameObject* buscarMenuPrincipal();
engine::GameObject* buscarFinalNivel();

// Components of a carrier (null when the carrier or the component is missing).
itemsNave* perfilMapa();
datosEnEscenas* datosMapa();
itemNave2* registroFinalNivel();
datosEnEscenas* datosFinalNivel();

// Keeps a carrier across scene loads.
void conservar(engine::GameObject* portador);

// A new stage-end carrier from its template, at the origin, unrotated, kept
// across scene loads; stage-end carriers left from before are destroyed so
// that exactly one is alive. Null (with a log line) when the template is missing.
engine::GameObject* crearFinalNivel();

// The ship's rule before its first frame: in a planet stage (world number
// modulo 10 not 0) a new stage-end carrier is made; in an asteroid stage any
// existing one is destroyed. Returns the carrier made, or null.
engine::GameObject* prepararFinalNivel(int mundoActual);

}  // namespace portadores
