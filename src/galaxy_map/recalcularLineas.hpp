#pragma once
// The route holder of a traceable object (a planet or one of its pole
// colliders): it reaches the map's one route line, the line of the object
// tagged "trazadorRutaEntradaMapa".
#include "engine/engine.hpp"
#include "engine/render/renderers.hpp"

class recalcularLineas : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> renderizadoLineas;

  void awake() override;
  // Back to one point (the next first point overwrites it).
  void limpiarLineas();
  // The route line a touched object reaches: its holder's line, null when it is no route holder.
  static engine::LineRenderer* lineaDe(engine::GameObject* tocado);
};
