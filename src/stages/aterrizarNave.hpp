#pragma once
// The planet stage's landing pad (a child of "entradaMundo", shown at each
// landing stop): its surface scrolls, and the ship that touches it lands. The
// continue press (the summary board's button, Return or the fire button) sends
// the stage on.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class class_nave;

class aterrizarNave : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void alTocar(engine::GameObject& otro);

  int aterrizajes() const { return aterrizajes_; }

  float velocidadFondo = 0.5f;
  float profundidad = 0.0f;
  glm::vec2 desplazamiento{0.0f};
  float inicioPosZ = 0.0f;
  engine::Ref<class_nave> obj_Nave;
  glm::vec3 moverFueraPantalla{-100.0f};

 private:
  engine::Sequence activarAterrizajeEmergencia();
  int aterrizajes_ = 0;
  double aterrizadoEn_ = -1.0;
};
