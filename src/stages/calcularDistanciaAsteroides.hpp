#pragma once
// The asteroid stage's progress slider: fills as the destination planet closes
// in on the screen-centre marker.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class class_nave;

class calcularDistanciaAsteroides : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;
  void inicializarSliderValor(float d);

  engine::Ref<engine::GameObject> planetaSeleccionado;
  engine::Ref<engine::GameObject> pasarObjetosParametros;
  engine::Ref<engine::GameObject> posicionarCentroPantalla;
  engine::Ref<engine::GameObject> planetaAentrar;
  float distancia = -1.0f;
  float tasaMovimiento = 0.0f;
  int ALTOSLIDER = 1;
  engine::Ref<class_nave> objNave;
  engine::Ref<engine::ui::Slider> objRecorrido;
  glm::vec3 tamRecorrido{0.25f, 0.1f, 1.0f};
};
