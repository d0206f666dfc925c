#include "ship/limpiezaObjetos.hpp"

#include "core/nombresPortadores.hpp"

void limpiezaObjetos::awake() {
  engine::World& w = engine::World::current();
  if (engine::GameObject* p = w.find(portadores::mapa, true)) w.destroy(p);
}

ENGINE_TYPE(limpiezaObjetos) {}
