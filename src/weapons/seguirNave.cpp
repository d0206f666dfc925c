/*
 * Keeps an object at the ship's position plus an offset. onEnable places it at once without
 * touching the gate; fixedUpdate then goes through pasoSeguirNave, which moves it only when
 * tiempoSeguida lets it. Without a ship both look for one again and leave the object where it is.
 */
#include "weapons/seguirNave.hpp"

#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "ship/nave_rules.hpp"

bool pasoSeguirNave(engine::Transform& objeto, const glm::vec3& posicionNave, const glm::vec3& desplazamiento,
                    double ahora, float& proximo, float periodo) {
  if (!nave_rules::puertaAbierta(ahora, proximo)) return false;
  // The next tick counts from now, so missed periods are not made up: at 1.00 with a period of
  // 0.02 the gate becomes 1.02.
  proximo = static_cast<float>(ahora + periodo);
  objeto.setPosition(posicionNave + desplazamiento);
  return true;
}

void seguirNaveEspecial::buscarNave() {
  if (objNave) return;
  objNave = class_nave::deEscena();
}

void seguirNaveEspecial::onEnable() {
  buscarNave();
  if (objNave) transform().setPosition(objNave->transform().position() + desplazamiento);
}

void seguirNaveEspecial::fixedUpdate() {
  buscarNave();
  if (objNave)
    pasoSeguirNave(transform(), objNave->transform().position(), desplazamiento, engine::Time::time(), tiempoSeguida,
                   periodo);
}

ENGINE_TYPE(seguirNaveEspecial) {
  t.base<engine::Behaviour>();
  t.field("desplazamiento", &seguirNaveEspecial::desplazamiento);
  t.field("periodo", &seguirNaveEspecial::periodo);
}
