#pragma once
// The texture scroller shared by the cabin screens, the console, the menu
// strip and the loading spinner: every frame, at most once a period of game
// time, the offset moves by the member's step and is written to the texture
// (the mesh material's main texture, or the raw image's uv offset).
#include <glm/vec2.hpp>

#include "engine/engine.hpp"

class girarTextura : public engine::Behaviour {
 public:
  float deltaTimeGiro = 0.0f;  // next tick
  glm::vec2 offset{0.0f};      // the last offset written

  void start() override;
  void update() override;

 protected:
  virtual double periodo() const = 0;
  virtual glm::vec2 paso(glm::vec2 o) const = 0;
  // False: the texture is on the object's raw image, not on its mesh.
  virtual bool enMalla() const { return true; }

 private:
  void escribir();
};

// The members whose step is set in the scene: x − `velocidadGiro` when
// `coordenadaX`, y + `velocidadGiro` when `coordenadaY`, every 0.09 s.
class girarTexturaConEjes : public girarTextura {
 public:
  float velocidadGiro = 0.001f;
  bool coordenadaX = false;
  bool coordenadaY = false;

 protected:
  double periodo() const override { return 0.09; }
  glm::vec2 paso(glm::vec2 o) const override;
};
