#pragma once
// Finger-drag steering, second kind (on the ship's body): the ship follows the
// finger at the offset it was grabbed with, kept inside the clamp rectangle.
// Screen points become points of the play plane through the main camera.
#include "core/cuadrado.hpp"
#include "engine/input.hpp"
#include "ship/controlDedo.hpp"

class controlDedo2 : public controlDedo {
 public:
  void start() override;
  void fixedUpdate() override;
  void onPointerDown(engine::ui::PointerEvent& e) override;
  void onBeginDrag(engine::ui::PointerEvent& e) override;
  void onDrag(engine::ui::PointerEvent& e) override;
  void onPointerUp(engine::ui::PointerEvent&) override {}
  void onEndDrag(engine::ui::PointerEvent& e) override;

  // The pointer path (euros500 on): grab, follow, let go.
  void agarrar(glm::vec2 pantalla);
  void seguir(glm::vec2 pantalla);
  void terminar();
  // The touch path (euros500 off), once per 0.01 s of game time.
  void pasoToques();

  glm::vec2 auxvectorData{0.0f}, vectorPresionInicial2{0.0f};
  glm::vec3 vectorNavtPos{0.0f}, direccionMoverNave{0.0f}, vectorPosicionDelta{0.0f}, vectorNaveInicial{0.0f},
      touchPos{0.0f}, vectorDeltaDrag{0.0f};
  cuadrado Limite;
  engine::Touch touch;
  glm::vec2 vect{0.0f}, toqueXY{0.0f};

 private:
  bool quieta() const;
  glm::vec3 cuerpo() const;
  void colocar(glm::vec3 p);
};
