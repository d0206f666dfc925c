#pragma once
// A small additive loader: before its first frame it loads scene number 1 (the
// galaxy map) beside the running scenes with activation held, logs the
// progress while it loads, then lets the scene in and makes it the active
// scene once it is loaded. The hand-off scene "pasoAGalaxia" holds one and
// nothing else, so only the map's cameras, canvases and inputs are in play.
#include "engine/engine.hpp"

class cargadorDeNivelesJuegos : public engine::Behaviour {
 public:
  static constexpr int kEscenaAdicional = 1;

  engine::AsyncOperation* sceneAsync = nullptr;  // the additive load (null before it starts or when it cannot)

  void start() override;
  // Moves a root object into a loaded scene, so it goes when that scene is
  // unloaded; false (logged) for no object, a child object or a scene not loaded.
  bool pasarObjetoAescena(engine::Scene* escena, engine::GameObject* objeto);

 private:
  engine::Sequence cargarEscenaAditiva();
};
