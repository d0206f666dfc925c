#pragma once
// Finger-drag steering, first kind: a direction pad anchored where the finger
// lands. The drag's unit direction steers the ship at full slider speed; the
// release stops it. On desktop the mouse is the finger.
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/ui/events.hpp"

class class_nave;

namespace dedo {
// The unit vector of a drag (zero for a zero-length or non-finite one).
glm::vec2 direccionUnitaria(glm::vec2 desde, glm::vec2 hasta);
// The point of the play plane (y = 0) under a screen point, through the main
// camera; none without a camera or when the view ray misses the plane.
std::optional<glm::vec3> puntoEnPlano(glm::vec2 pantalla);
// The ship's place from the flight area's corner: planet stages (world number
// modulo 10 not 0) and asteroid stages measure it differently.
glm::vec2 posicionNave(int mundoModulo10, glm::vec3 local, float totalZ);
}  // namespace dedo

class controlDedo : public engine::Behaviour, public engine::ui::PointerHandler {
 public:
  void start() override;
  void fixedUpdate() override;
  void onPointerDown(engine::ui::PointerEvent& e) override;
  void onBeginDrag(engine::ui::PointerEvent& e) override;
  void onDrag(engine::ui::PointerEvent& e) override;
  void onPointerUp(engine::ui::PointerEvent& e) override;
  void onEndDrag(engine::ui::PointerEvent& e) override;

  void presionar(glm::vec2 p);
  void arrastrar(glm::vec2 p);
  void soltar(bool finDeArrastre);
  void calcularPosNave();

  engine::Ref<class_nave> objNave;
  engine::Ref<engine::GameObject> CanvasControlarNave;
  float panelWidth = 0.0f, panelHeight = 0.0f;
  float totalX = 0.0f, totalZ = 0.0f;
  glm::vec2 vectorData{0.0f}, vectorNave{0.0f};
  float deltatiempo = 0.0f;
  int direccionX = 0, direccionZ = 0;
  bool euros500 = false;
  int mundoActual = 0;
  glm::vec2 vectorMovimiento{0.0f}, vectorPresionInicial{0.0f}, vectorNuevaPosicionDelta{0.0f};
  int alternador = 0;
  float distanciaArrastre = 0.0f, diferencia = 0.0f, frenado = 0.0f;

 protected:
  // The canvas size and the ship's flight-area size (both variants).
  void medirPanel();
};
