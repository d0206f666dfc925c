#include "stages/aterrizarNaveAsteroides.hpp"

#include "ship/class_nave.hpp"
#include "stages/controlMundoAsteroide.hpp"

void aterrizarNaveAsteroides::aterrizar(class_nave& nave) {
  // The ship is flown onto the pad: it takes no more hits and no more controls.
  detenerNaveAterrizando(nave);
  nave.colocarCuerpo(glm::vec3(transform().position().x, nave.posicionCuerpo().y, transform().position().z));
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
  t.field("profundidad", &aterrizarNaveAsteroides::profundidad);
  t.field("esperaEntrarPlaneta", &aterrizarNaveAsteroides::esperaEntrarPlaneta);
}
