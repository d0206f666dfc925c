#pragma once
// The two colours of a planet of the galaxy map (they become the planet
// stage's terrain colours) and the colours collected while its entry route is
// traced.
#include <vector>

#include "engine/engine.hpp"
#include "core/valoresGuardados.hpp"

class coloresDelPlaneta : public engine::Behaviour {
 public:
  Color32 colorPlaneta1;
  Color32 colorPlaneta2;
  std::vector<Color32> arregloColores;
  int conteo = 0;

  // Room for tam colours (a negative size makes none); the count starts again.
  void crearVectorColores(int tam);
  // Stores a colour while there is room; further colours are dropped.
  void rellenarColoresMundo(Color32 c);
};
