#include "stages/aterrizarNaveAsteroides.hpp"

#include "engine/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/widgets.hpp"
#include "engine/render/renderers.hpp"
#include "ship/class_nave.hpp"
#include "stages/controlMundoAsteroide.hpp"

using engine::GameObject;

void aterrizarNaveAsteroides::start() {
  inicioPosZ = transform().position().z;
  desplazamiento = glm::vec2(-9.0f, inicioPosZ);
  if (GameObject* n = engine::World::current().find("nave", true)) objNave = n->getComponent<class_nave>();
  // A tap on the board's "Done" is its continue.
  if (class_nave* n = objNave.get())
    if (GameObject* tablero = n->MenuScoreLlegadaAsteroide.get())
      for (auto* b : tablero->getComponentsInChildren<engine::ui::Button>(true))
        if (b->gameObject().name() == "Done") b->onClick.addListener([this] { tocadoDone_ = true; });
}

void aterrizarNaveAsteroides::fixedUpdate() {
  desplazamiento.y = inicioPosZ - engine::Time::timef() * velocidadFondo;
  if (auto* mr = gameObject().getComponentInChildren<engine::MeshRenderer>()) mr->material().mainTextureOffset = desplazamiento;
  const bool tocado = tocadoDone_;
  tocadoDone_ = false;
  if (aterrizadoEn_ < 0 || saliendo_ || !tableroVisible()) return;
  if (engine::Time::time() - aterrizadoEn_ < esperaEntrarPlaneta) return;
  if (tocado || engine::Input::getKeyDown(engine::Key::Return) || engine::Input::getButtonDown("continuar"))
    continuarAlPlaneta();
}

bool aterrizarNaveAsteroides::tableroVisible() const {
  class_nave* n = objNave.get();
  return n && n->tableroDado && n->MenuScoreLlegadaAsteroide && n->MenuScoreLlegadaAsteroide->activeInHierarchy();
}

void aterrizarNaveAsteroides::continuarAlPlaneta() {
  if (saliendo_ || !tableroVisible()) return;
  saliendo_ = true;
  auto* control = engine::World::current().findObjectOfType<controlMundoAsteroide>(true);
  if (control) control->entrarAlPlaneta();
}

void aterrizarNaveAsteroides::onTriggerEnter(engine::Collider& other) { alTocar(other.gameObject()); }

void aterrizarNaveAsteroides::alTocar(GameObject& otro) {
  if (!otro.compareTag("nave")) return;
  auto* nave = otro.getComponentInParent<class_nave>();
  if (!nave || nave->GameOver() || nave->aterrizarNavePlaneta) return;
  nave->desestirarTurbo();
  // The ship is flown onto the pad: it takes no more hits and no more controls.
  nave->aterrizarNavePlaneta = true;
  nave->invencible = true;
  nave->moverSolo = true;
  nave->colocarCuerpo(glm::vec3(transform().position().x, nave->posicionCuerpo().y, transform().position().z));
  // The ship's own approach takes it from here onto the landing ship, where its
  // landing animation shows the summary board.
  nave->MoverSololandingShip(nave->posicionCuerpo());
  nave->activarAnimacion("aterrizardesdeAsteroides");
  ++aterrizajes_;
  aterrizadoEn_ = engine::Time::time();
  engine::logInfo("aterrizardesdeAsteroides");
  startSequence(tableroDeEmergencia());
}

engine::Sequence aterrizarNaveAsteroides::tableroDeEmergencia() {
  co_await engine::waitRealtime(esperaTablero);
  class_nave* nave = objNave.get();
  if (nave && nave->aterrizarNavePlaneta && nave->entrarUnaPorVezAnimacion) {
    nave->llegadaAsteroidesPlaneta();
    nave->entrarUnaPorVezAnimacion = false;
  }
}

ENGINE_TYPE(aterrizarNaveAsteroides) {
  t.field("velocidadFondo", &aterrizarNaveAsteroides::velocidadFondo);
  t.field("esperaEntrarPlaneta", &aterrizarNaveAsteroides::esperaEntrarPlaneta);
  t.field("esperaTablero", &aterrizarNaveAsteroides::esperaTablero);
  t.op("continuarAlPlaneta", &aterrizarNaveAsteroides::continuarAlPlaneta);
}
