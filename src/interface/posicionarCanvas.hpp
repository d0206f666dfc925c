#pragma once
// Moves two shared panels between canvases: the combinations panel and the
// status panel go to the lab's inventory canvas, the pause options canvas or the
// save and load room, each at its own place, at scale 1.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class posicionarCanvas : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> opcionesCombinaciones, opcionesStatus;
  engine::Ref<engine::GameObject> CanvasInventarioLabs, menuOpcionesGraficas, salvarCargar;

  void ubicarCanvasopcionesCombinaciones();
  void ubicarCanvasopcionesStatus();
  void ubicarCanvasopcionesCombinacionesPausa();
  void ubicarCanvasopcionesStatusPausa();
  void ubicarCanvasopcionesStatusLoadSave();

 private:
  static void colocar(engine::GameObject* panel, engine::GameObject* lienzo, glm::vec3 local, bool girar);
};
