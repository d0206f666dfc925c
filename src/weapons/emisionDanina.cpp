/*
 * Damages what stays in a trigger volume and pulses a light, both only while the ship above has
 * the skill. Two independent time marks pace the work: tiempoLuzNave for the light in fixedUpdate
 * and retoques for the hits in dentro, which onTriggerStay feeds with each collider.
 */
#include "weapons/emisionDanina.hpp"

#include "core/siguienteTick.hpp"
#include "engine/physics/collider.hpp"
#include "ship/class_nave.hpp"
#include "weapons/tabla_objetivos.hpp"
#include "weapons/ajustesArmas.hpp"

namespace emision {

void pasoLuz(float& nivel, float& direccion) {
  nivel += direccion * ajustesArmas::PASO_LUZ_EMISION;
  // Tested after the move: going up from 0.75 the level reaches 1 and the direction flips, so the
  // next step gives 0.75 again.
  if (nivel >= 1.0f || nivel <= 0.0f) direccion = -direccion;
}

}  // namespace emision

void emisionDanina::start() {
  obj_Nave = gameObject().getComponentInParent<class_nave>();
  if (!luzNave) luzNave = gameObject().getComponent<engine::Light>();
}

bool emisionDanina::tieneHabilidad() const { return obj_Nave && obj_Nave->EmisionDaninaI(); }

void emisionDanina::fixedUpdate() {
  if (!tieneHabilidad() || !FXLuzAlternaNave) return;
  if (!pasaTick(tiempoLuzNave, engine::Time::time(), ajustesArmas::TICK_LUZ_EMISION)) return;
  emision::pasoLuz(colorLuzNave, colorAlterno);
  // Red and green carry the level, so with the default contadorColor the light swings between blue
  // and white.
  if (engine::Light* l = luzNave.get()) l->color = {colorLuzNave, colorLuzNave, contadorColor.b, contadorColor.a};
}

void emisionDanina::onTriggerStay(engine::Collider& other) { dentro(other.gameObject()); }

void emisionDanina::dentro(engine::GameObject& otro) {
  if (!tieneHabilidad()) return;
  // The opening is used up by this collider whatever it is: one object per interval.
  if (!pasaTick(retoques, engine::Time::time(), tiempoRecuperacion)) return;
  if (golpearObjetivo(Arma::EmisionDanina, otro, &gameObject(), obj_Nave.get()).tipo == ResultadoImpacto::Golpeado)
    ++golpes_;
}

ENGINE_TYPE(emisionDanina) {
  t.field("tiempoRecuperacion", &emisionDanina::tiempoRecuperacion);
  t.field("contadorColor", &emisionDanina::contadorColor);
  t.field("FXLuzAlternaNave", &emisionDanina::FXLuzAlternaNave);
  t.field("luzNave", &emisionDanina::luzNave, engine::NotStored);
}
