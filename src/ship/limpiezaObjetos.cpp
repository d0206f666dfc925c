/*
 * The carrier is looked up by name once, on awake; without one nothing happens.
 */
#include "ship/limpiezaObjetos.hpp"

#include "core/escena.hpp"
#include "core/nombresPortadores.hpp"

void limpiezaObjetos::awake() {
  engine::World& w = escena::mundo();
  if (engine::GameObject* p = escena::buscar(portadores::mapa)) w.destroy(p);
}

ENGINE_TYPE(limpiezaObjetos) {}
