#pragma once
// Moves `orbitarObjeto` around an ellipse path (its local x-z plane), one lap
// every `periodoOrbita` seconds (at least 0.1), while `activaOrbita`.
#include "engine/engine.hpp"
#include "galaxy_map/decor_rules.hpp"

class moverOrbita : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> orbitarObjeto;
  float xAxis = 0.0f;  // the path `caminoOrbita`; no path while both axes are 0
  float yAxis = 0.0f;
  float progresoOrbita = 0.0f;
  float periodoOrbita = 3.0f;
  bool activaOrbita = true;

  void start() override;
  void update() override;

 private:
  void colocar();
  Ellipse caminoOrbita;
  float velocidad_ = 0.0f;
};
