#include "stages/aterrizarNaveAsteroides.hpp"

#include "core/escena.hpp"
#include "engine/input.hpp"
#include "engine/ui/widgets.hpp"
#include "ship/class_nave.hpp"
#include "stages/controlMundoAsteroide.hpp"

using engine::GameObject;

void aterrizarNaveAsteroides::start() {
  pistaAterrizaje::start();
  // A tap on the board's "Done" is its continue.
  if (class_nave* n = objNave.get())
    if (GameObject* tablero = n->MenuScoreLlegadaAsteroide.get())
      for (auto* b : tablero->getComponentsInChildren<engine::ui::Button>(true))
        if (b->gameObject().name() == "Done") b->onClick.addListener([this] { tocadoDone_ = true; });
}

void aterrizarNaveAsteroides::fixedUpdate() {
  pistaAterrizaje::fixedUpdate();
  const bool tocado = tocadoDone_;
  tocadoDone_ = false;
  if (aterrizadoEn_ < 0 || saliendo_ || !tableroVisible()) return;
  if (engine::Time::time() - aterrizadoEn_ < esperaEntrarPlaneta) return;
  if (tocado || engine::Input::getKeyDown(engine::Key::Return) || engine::Input::getButtonDown("continuar"))
    continuarAlPlaneta();
}

void aterrizarNaveAsteroides::aterrizar(class_nave& nave) {
  if (!objNave) objNave = &nave;
  // The ship is flown onto the pad: it takes no more hits and no more controls.
  nave.detenerParaAterrizar();
  nave.colocarCuerpo(glm::vec3(transform().position().x, nave.posicionCuerpo().y, transform().position().z));
  // The ship's own approach takes it from here onto the landing ship, where its
  // landing animation shows the summary board.
  nave.MoverSololandingShip(nave.posicionCuerpo());
  nave.activarAnimacion("aterrizardesdeAsteroides");
  aterrizadoEn_ = engine::Time::time();
  engine::logInfo("aterrizardesdeAsteroides");
  startSequence(tableroDeEmergencia());
}

engine::Sequence aterrizarNaveAsteroides::tableroDeEmergencia() {
  co_await engine::waitRealtime(esperaTablero);
  class_nave* nave = objNave.get();
  if (!nave || !nave->aterrizarNavePlaneta || !nave->entrarUnaPorVezAnimacion) co_return;
  // The landing animation never played: the arrival fills and shows the board (once per landing).
  nave->llegadaAsteroidesPlaneta();
  nave->EntrarUnaPorVezAnimacion(false);
}

bool aterrizarNaveAsteroides::tableroVisible() const {
  class_nave* n = objNave.get();
  return n && n->tableroDado && n->MenuScoreLlegadaAsteroide && n->MenuScoreLlegadaAsteroide->activeInHierarchy();
}

void aterrizarNaveAsteroides::continuarAlPlaneta() {
  if (saliendo_ || !tableroVisible()) return;
  saliendo_ = true;
  auto* control = escena::buscarTipo<controlMundoAsteroide>();
  if (control) control->entrarAlPlaneta();
}

ENGINE_TYPE(aterrizarNaveAsteroides) {
  t.field("velocidadFondo", &aterrizarNaveAsteroides::velocidadFondo);
  t.field("profundidad", &aterrizarNaveAsteroides::profundidad);
  t.field("esperaEntrarPlaneta", &aterrizarNaveAsteroides::esperaEntrarPlaneta);
  t.field("esperaTablero", &aterrizarNaveAsteroides::esperaTablero);
  t.op("continuarAlPlaneta", &aterrizarNaveAsteroides::continuarAlPlaneta);
}
