#include "stages/aterrizarNaveAsteroides.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/renderers.hpp"
#include "ship/class_nave.hpp"
#include "stages/controlMundoAsteroide.hpp"

using engine::GameObject;

void aterrizarNaveAsteroides::start() {
  inicioPosZ = transform().position().z;
  desplazamiento = glm::vec2(-9.0f, inicioPosZ);
  if (GameObject* n = engine::World::current().find("nave", true)) objNave = n->getComponent<class_nave>();
}

void aterrizarNaveAsteroides::fixedUpdate() {
  desplazamiento.y = inicioPosZ - engine::Time::timef() * velocidadFondo;
  if (auto* mr = gameObject().getComponentInChildren<engine::MeshRenderer>()) mr->material().mainTextureOffset = desplazamiento;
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
  ++aterrizajes_;
  engine::logInfo("aterrizardesdeAsteroides");
  startSequence(entrarAlPlaneta());
}

engine::Sequence aterrizarNaveAsteroides::entrarAlPlaneta() {
  co_await engine::waitSeconds(esperaEntrarPlaneta);
  auto* control = engine::World::current().findObjectOfType<controlMundoAsteroide>(true);
  if (control) control->entrarAlPlaneta();
}

ENGINE_TYPE(aterrizarNaveAsteroides) {
  t.field("velocidadFondo", &aterrizarNaveAsteroides::velocidadFondo);
  t.field("esperaEntrarPlaneta", &aterrizarNaveAsteroides::esperaEntrarPlaneta);
}
