#pragma once
// What the two landing pads share (the planet stage's `aterrizarNave` and the
// asteroid stage's `aterrizarNaveAsteroides`): the scrolling surface, finding
// the ship, the touch of a ship that may land, and the ship's landing state.
// Each pad says what the landing does next.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class class_nave;

class pistaAterrizaje : public engine::Behaviour {
 public:
  // Before the first frame: the pad's own z, the texture offset and the ship "nave".
  void start() override;
  // Every fixed step: the surface slides with game time.
  void fixedUpdate() override;
  // A collider entering the pad's trigger.
  void onTriggerEnter(engine::Collider& other) override;
  // The touch of a ship's collider object: a ship that is flying (not in game
  // over, not landing already) lands.
  void alTocar(engine::GameObject& otro);

  // Times a ship has landed on the pad.
  int aterrizajes() const { return aterrizajes_; }

  float velocidadFondo = 0.5f;
  float profundidad = 0.0f;  // not read
  glm::vec2 desplazamiento{0.0f};
  float inicioPosZ = 0.0f;
  glm::vec3 moverFueraPantalla{-100.0f};


 protected:
  // The pad's own link to the ship (each pad keeps it under its own name).
  virtual engine::Ref<class_nave>& refNave() = 0;
  // What the landing of this pad does once the ship is known to land.
  virtual void aterrizar(class_nave& nave) = 0;

 private:
  int aterrizajes_ = 0;
};
