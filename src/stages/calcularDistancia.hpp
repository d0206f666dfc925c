#pragma once
// The planet stage's progress slider as the landing approach sees it: its
// maximum set from the approach's distance, and its value read as the distance
// the ship has left to the landing marker.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/widgets.hpp"

class class_nave;

class calcularDistancia : public engine::Behaviour {
 public:
  void start() override;
  // The slider's maximum := d.
  void inicializarSliderValor(float d);
  // The slider's value := maximum - the distance from the landing marker to the ship's body (the argument is not used).
  void calcularDistancias(float d);

  engine::Ref<engine::GameObject> objLlegadaMapa;
  engine::Ref<engine::Rigidbody> rb;
  float distancia = -1.0f;
  float tasaMovimiento = 0.0f;
  int ALTOSLIDER = 1;
  engine::Ref<class_nave> objNave;
  engine::Ref<engine::ui::Slider> objRecorrido;
  glm::vec3 tamRecorrido{0.0f};
  engine::Ref<engine::ui::Image> recorrido;
};
