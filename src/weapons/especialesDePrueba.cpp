/*
 * Starts a special by object name, from a debug key or a direct call; the object's timer component
 * does the actual switching on.
 */
#include "weapons/especialesDePrueba.hpp"

#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "weapons/autoDesactivarSpecial.hpp"

bool especialesDePrueba::lanzar(std::string_view nombre) {
  if (!engine::World::exists()) return false;
  engine::GameObject* o = engine::World::current().find(nombre, true);
  auto* timer = o ? o->getComponent<autoDesactivarSpecial>() : nullptr;
  if (!timer) {
    engine::logWarning("special object missing: ", std::string(nombre));
    return false;
  }
  // Only this name is refused while its object is active; any other special reaches activar()
  // again even when it is already on.
  if (nombre == "polvoDiamantes" && o->activeSelf()) return false;
  timer->activar();
  return true;
}

void especialesDePrueba::fixedUpdate() {
  if (engine::Input::getKeyDown(engine::Key::Num1)) lanzar("polvoDiamantes");
  if (engine::Input::getKeyDown(engine::Key::Num2)) lanzar("specialDifusion");
}

ENGINE_TYPE(especialesDePrueba) { t.base<engine::Behaviour>(); }
