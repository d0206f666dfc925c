#include "stages/aterrizarNave.hpp"

#include "core/escena.hpp"
#include "engine/input.hpp"
#include "ship/class_nave.hpp"
#include "stages/LevelGeneration.hpp"

void aterrizarNave::fixedUpdate() {
  pistaAterrizaje::fixedUpdate();
  // A landing by the stage's land-here button does not touch the pad: the
  // continue waits for it all the same, from the moment the ship set down.
  if (aterrizadoEn_ < 0 && obj_Nave && obj_Nave->aterrizarNavePlaneta && !obj_Nave->GameOver())
    aterrizadoEn_ = engine::Time::time();
  // The continue press once the ship stands on the pad.
  if (aterrizadoEn_ >= 0 && engine::Time::time() - aterrizadoEn_ > 0.5 &&
      (engine::Input::getKeyDown(engine::Key::Return) || engine::Input::getButtonDown("continuar"))) {
    aterrizadoEn_ = -1.0;
    if (auto* lg = escena::buscarTipo<LevelGeneration>(escena::soloActivos)) lg->habilitarMovimientoMapaLlegada();
  }
  if (obj_Nave && !obj_Nave->aterrizarNavePlaneta) aterrizadoEn_ = -1.0;
}

void aterrizarNave::aterrizar(class_nave& nave) {
  if (!obj_Nave) obj_Nave = &nave;
  // The ship's exit animation plays the landing on the ground.
  nave.activarAnimacion("aterrizarEnTerreno");
  nave.MoverSololandingShip(nave.posicionCuerpo());
  transform().setLocalPosition(moverFueraPantalla);
  nave.detenerParaAterrizar();
  nave.silenciarTurbo(true);
  aterrizadoEn_ = engine::Time::time();
  engine::logInfo("un toque aqui no mas");
  startSequence(activarAterrizajeEmergencia());
}

engine::Sequence aterrizarNave::activarAterrizajeEmergencia() {
  co_await engine::waitRealtime(esperaEmergencia);
  engine::logInfo("entro a activarAterrizajeEmergencia");
  if (!obj_Nave || !obj_Nave->entrarUnaPorVezAnimacion) co_return;
  // The ship's arrival fills and shows the summary board (once per landing).
  obj_Nave->llegadaAsteroidesPlaneta();
  obj_Nave->EntrarUnaPorVezAnimacion(false);
  engine::logInfo("activarAterrizajeEmergencia enable");
}

ENGINE_TYPE(aterrizarNave) {
  t.field("velocidadFondo", &aterrizarNave::velocidadFondo);
  t.field("profundidad", &aterrizarNave::profundidad);
  t.field("esperaEmergencia", &aterrizarNave::esperaEmergencia);
}
