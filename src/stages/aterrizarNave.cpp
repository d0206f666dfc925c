#include "stages/aterrizarNave.hpp"

#include "engine/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"

using engine::GameObject;

void aterrizarNave::start() {
  inicioPosZ = transform().position().z;
  moverFueraPantalla = glm::vec3(-100.0f);
  desplazamiento = glm::vec2(-9.0f, inicioPosZ);
  if (GameObject* n = engine::World::current().find("nave", true)) obj_Nave = n->getComponent<class_nave>();
}

void aterrizarNave::fixedUpdate() {
  desplazamiento.y = inicioPosZ - engine::Time::timef() * velocidadFondo;
  if (auto* mr = gameObject().getComponentInChildren<engine::MeshRenderer>()) mr->material().mainTextureOffset = desplazamiento;
  // The continue press once the ship stands on the pad.
  if (aterrizadoEn_ >= 0 && engine::Time::time() - aterrizadoEn_ > 0.5 &&
      (engine::Input::getKeyDown(engine::Key::Return) || engine::Input::getButtonDown("continuar"))) {
    aterrizadoEn_ = -1.0;
    if (auto* lg = engine::World::current().findObjectOfType<LevelGeneration>()) lg->habilitarMovimientoMapaLlegada();
  }
  if (obj_Nave && !obj_Nave->aterrizarNavePlaneta) aterrizadoEn_ = -1.0;
}

void aterrizarNave::onTriggerEnter(engine::Collider& other) { alTocar(other.gameObject()); }

void aterrizarNave::alTocar(GameObject& otro) {
  if (!otro.compareTag("nave")) return;
  auto* nave = otro.getComponentInParent<class_nave>();
  if (!nave || nave->GameOver() || nave->aterrizarNavePlaneta) return;
  nave->MoverSololandingShip(nave->posicionCuerpo());
  transform().setLocalPosition(moverFueraPantalla);
  nave->aterrizarNavePlaneta = true;
  nave->invencible = true;
  nave->desestirarTurbo();
  nave->moverSolo = true;
  if (nave->fxTurbo) nave->fxTurbo->stop();
  nave->inabilitarTurbo = true;
  ++aterrizajes_;
  aterrizadoEn_ = engine::Time::time();
  engine::logInfo("un toque aqui no mas");
  startSequence(activarAterrizajeEmergencia());
}

engine::Sequence aterrizarNave::activarAterrizajeEmergencia() {
  co_await engine::waitRealtime(10.0);
  engine::logInfo("entro a activarAterrizajeEmergencia");
  if (obj_Nave && obj_Nave->aterrizarNavePlaneta && obj_Nave->MenuScoreLlegadaAsteroide) {
    obj_Nave->MenuScoreLlegadaAsteroide->setActive(true);
    engine::logInfo("activarAterrizajeEmergencia enable");
  }
}

ENGINE_TYPE(aterrizarNave) { t.field("velocidadFondo", &aterrizarNave::velocidadFondo); }
