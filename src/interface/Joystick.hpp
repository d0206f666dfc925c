#pragma once
// The on-screen stick: dragged within MovementRange pixels of its rest
// position it feeds the virtual axes "Horizontal" and "Vertical" (-1 to 1 in
// steps of 0.01); released it goes back to rest and both axes read 0. Its rest
// position is the joystick layout (resetPosicionCruceta keeps it).
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/ui/events.hpp"

enum class EjesJoystick { Both, OnlyHorizontal, OnlyVertical };

namespace joystick {
struct Arrastre {
  glm::vec3 posicion{0.0f};  // where the stick goes
  float horizontal = 0.0f;
  float vertical = 0.0f;
};
// The drag rule: the whole pixels from the rest position on each used axis,
// clamped to the range; the axes are those over the range (0 for a range of 0
// or less, or a pointer that is not a finite number).
Arrastre arrastre(const glm::vec3& inicio, const glm::vec2& puntero, int rango, bool usarX, bool usarY);
// "(x, y, z)" with one decimal, for the debug log.
std::string textoVector(const glm::vec3& v);
}  // namespace joystick

class Joystick : public engine::Behaviour, public engine::ui::PointerHandler {
 public:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onPointerUp(engine::ui::PointerEvent& e) override;
  void onDrag(engine::ui::PointerEvent& e) override;

  // The drag to a screen point and the release.
  void arrastrar(glm::vec2 puntero);
  void soltar();
  // The rest position back to the one at creation; the edit handle to its reset position.
  void resetearCruceta();

  glm::vec3 M_StartPos() const { return m_StartPos; }
  void M_StartPos(const glm::vec3& v) { m_StartPos = v; }

  int MovementRange = 100;
  EjesJoystick axesToUse = EjesJoystick::Both;
  std::string horizontalAxisName = "Horizontal";
  std::string verticalAxisName = "Vertical";
  glm::vec3 m_StartPos{0.0f};
  glm::vec3 resetPosicion{0.0f};
  glm::vec3 soporteJoystickPosition{0.0f};
  bool m_UseX = false;
  bool m_UseY = false;
  engine::Ref<engine::GameObject> soporteJoystick;
  glm::vec3 resetPosicionInicial{0.0f};

 protected:
  // The axes registered while switched on.
  void registrarEjes();
  void quitarEjes();
};
