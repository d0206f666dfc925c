#pragma once
// The harmful emission aura: a trigger volume on a child of the ship. With the
// skill "EMISION DESTRUCT. I" it hits one object inside it every 0.8 s through
// the target tag table, and pulses the light on its object.
#include "engine/engine.hpp"
#include "engine/render/light.hpp"

class class_nave;

namespace emision {
// One light step: the level moves a quarter in its direction and the direction
// turns at 1 and at 0 (0.25, 0.5, 0.75, 1, 0.75 ... 0, 0.25 ...).
void pasoLuz(float& nivel, float& direccion);
}  // namespace emision

class emisionDanina : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;
  void onTriggerStay(engine::Collider& other) override;
  // A collider inside the volume in this step.
  void dentro(engine::GameObject& otro);
  // Hits taken by targets so far.
  int golpes() const { return golpes_; }

  engine::Ref<class_nave> obj_Nave;  // the nearest ship up the hierarchy
  float retoques = 0.0f;
  float tiempoRecuperacion = 0.8f;
  engine::Ref<engine::Light> luzNave;
  float tiempoLuzNave = 0.0f;
  float colorAlterno = 1.0f;
  float colorLuzNave = 0.0f;
  engine::Color contadorColor{0, 0, 1, 1};  // its blue and alpha come from the scene
  bool FXLuzAlternaNave = true;

 private:
  bool tieneHabilidad() const;
  int golpes_ = 0;
};
