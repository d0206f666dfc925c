#pragma once
// The joystick edit handle: dragged, it goes to the pointer and the stick's
// rest position and background follow it at (+70, +70).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/ui/events.hpp"

class posicionJoystick : public engine::Behaviour, public engine::ui::PointerHandler {
 public:
  static constexpr glm::vec3 kDesfase{70.0f, 70.0f, 0.0f};

  void start() override;
  void onDrag(engine::ui::PointerEvent& e) override;
  // The handle to a screen point.
  void mover(glm::vec2 puntero);
  // The stick's rest position (and handle reset) from a layout point (no caller).
  void cargarPosicion(const glm::vec3& v);

  engine::Ref<engine::GameObject> MobileJoystick;
  engine::Ref<engine::GameObject> fondoStick;
};
