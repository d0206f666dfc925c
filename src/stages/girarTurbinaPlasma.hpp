#pragma once
// The plasma turbine: spins by 0.5° every 0.05 s on its flagged axes and
// pulses its scale between its own scale and 0.1 more; during turbo
// (`estirarTurbo`) it is stretched to 3 and its turbo flame is shown.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/render/renderers.hpp"

class girarTurbinaPlasma : public engine::Behaviour {
 public:
  float tiempoVisible = 2.0f;
  float deltaTiempoVisible = 0.0f;
  float deltaTimeGiro = 0.0f;  // next spin tick
  glm::vec3 rotar{0.0f};
  bool rotarDireccionX = false;
  bool rotarDireccionY = false;
  bool rotarDireccionZ = false;
  glm::vec3 minScala{1.0f};
  glm::vec3 maxScala{1.1f};
  glm::vec3 valScalaActualTurbo{0.0f};
  glm::vec3 valScalaActual{0.0f};
  glm::vec3 valorIniciarAntesEstirar{0.0f};
  glm::vec3 valorEstirar{0.0f};
  float conteoScalada = 0.05f;
  float conteoScaladaTiempo = 0.1f;  // next scale tick
  float constanteVelocidad = 0.5f;
  float alternar = 1.0f;
  float valorEstirarEn = 3.0f;
  bool turbazo = false;
  engine::Ref<engine::TrailRenderer> TR;
  engine::Ref<engine::GameObject> turbinaTurbo;

  void awake() override;
  void fixedUpdate() override;
  void estirarTurbo();
  void desestirarTurbo();
};
