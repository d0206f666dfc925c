/*
 * Fills one component with fixed tuning values and finds it by object name among the scene's
 * active objects.
 */
#include "core/class_variables.hpp"

#include "core/escena.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"

// Set here and not in awake, so awake leaves it alone.
class_variables::class_variables() { totalEnemigosExistentes = 10; }

void class_variables::awake() {
  tiempoAutoDestrucionMisil = 15.0f;
  velocidadMisil = 30.0f;
  retorno = "";
  quitarResistenciaBombazo = 5;
  eNEMIGO_SPEED = 1.0f;
  quitarResistenciaMisilazo = 8;
  pasadasEnemigas = 2;
  golpeDuro = 4;
  resistenciaBombazo = 5;
  resistenciaEnemigos = 6;
}

class_variables* class_variables::deEscena() {
  // Callers must handle null: there may be no world or no such active object.
  if (!escena::hayMundo()) return nullptr;
  engine::GameObject* o = escena::buscar("class_variables", escena::soloActivos);
  return o ? o->getComponent<class_variables>() : nullptr;
}

// No scene-settable fields: every instance starts from the code's values.
ENGINE_TYPE(class_variables) {}
