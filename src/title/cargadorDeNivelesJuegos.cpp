#include "title/cargadorDeNivelesJuegos.hpp"

#include "core/escena.hpp"

void cargadorDeNivelesJuegos::start() { startSequence(cargarEscenaAditiva()); }

engine::Sequence cargadorDeNivelesJuegos::cargarEscenaAditiva() {
  engine::World& w = escena::mundo();
  sceneAsync = w.loadSceneAsync(kEscenaAdicional, true);
  if (!sceneAsync) co_return;  // the world has said why
  sceneAsync->allowSceneActivation = false;
  while (sceneAsync->progress() < 0.9f) {
    engine::logInfo("Loading scene  [][] Progress: ", sceneAsync->progress());
    co_await engine::nextFrame();
  }
  engine::logInfo("Done Loading Scene");
  sceneAsync->allowSceneActivation = true;
  // The scene is built at the end of the frame its activation is allowed in:
  // only then is it a loaded scene that can be made the active one.
  while (!sceneAsync->isDone()) co_await engine::nextFrame();
  if (engine::Scene* s = w.sceneByBuildIndex(kEscenaAdicional); s && s->isLoaded()) {
    engine::logInfo("Scene is Valid");
    w.setActiveScene(s);
  }
  engine::logInfo("Scene Activated!");
}

bool cargadorDeNivelesJuegos::pasarObjetoAescena(engine::Scene* escena, engine::GameObject* objeto) {
  if (escena::mundo().moveToScene(objeto, escena)) return true;
  engine::logWarning("cargadorDeNivelesJuegos: ", objeto ? objeto->name() : std::string("no object"),
                     " cannot move into ", escena ? escena->name() : std::string("no scene"));
  return false;
}

ENGINE_TYPE(cargadorDeNivelesJuegos) {}
