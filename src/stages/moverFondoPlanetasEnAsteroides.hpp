#pragma once
// The asteroid stage's backdrop: the destination planet, created from the stage
// inputs, slides toward the screen-centre marker while the stage runs.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"

class class_nave;

class moverFondoPlanetasEnAsteroides : public engine::Behaviour {
 public:
  void awake() override;
  void fixedUpdate() override;

  engine::Ref<class_nave> objNave;
  engine::Ref<engine::GameObject> planetaSeleccionado;
  engine::Ref<engine::GameObject> pasarObjetosParametros;
  engine::Ref<engine::GameObject> posicionarCentroPantalla;
  glm::vec3 posicionInicial{0.0f};
  glm::vec3 posicionActual{0.0f};
  glm::vec3 rotacionActual{0.0f};
  float moverPosicion = 0.0f;
  float proximoMovimiento = 0.0f;
  float frecuenciaMovimiento = 0.005f;
  float movimientoEnZ = -0.025f;
  float velocidadTurbo = 1.0f;

 private:
  bool giroAjustado_ = false;
};
