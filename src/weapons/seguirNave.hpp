#pragma once
// Following the ship, shared by the specials that travel with it: at most once
// per period of game time the object is put at the ship's position plus an offset.
#include <glm/vec3.hpp>

#include "engine/object.hpp"

class class_nave;

// One follow step through its next-tick gate `proximo`; true when the object moved.
bool pasoSeguirNave(engine::Transform& objeto, const glm::vec3& posicionNave, const glm::vec3& desplazamiento,
                    double ahora, float& proximo, float periodo);

// A special object that travels with the ship (put there when switched on, then
// every `periodo` seconds).
class seguirNaveEspecial : public engine::Behaviour {
 public:
  void onEnable() override;
  void fixedUpdate() override;

  glm::vec3 desplazamiento{0.0f};
  float periodo = 0.02f;
  float tiempoSeguida = 0.0f;
  engine::Ref<class_nave> objNave;

 private:
  void buscarNave();
};
