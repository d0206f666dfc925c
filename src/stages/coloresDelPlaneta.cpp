#include "stages/coloresDelPlaneta.hpp"

#include <algorithm>

void coloresDelPlaneta::crearVectorColores(int tam) {
  arregloColores.assign(static_cast<size_t>(std::clamp(tam, 0, 1 << 16)), Color32{});
  conteo = 0;
}

void coloresDelPlaneta::rellenarColoresMundo(Color32 c) {
  if (conteo < 0 || static_cast<size_t>(conteo) >= arregloColores.size()) return;
  arregloColores[static_cast<size_t>(conteo++)] = c;
}

ENGINE_TYPE(coloresDelPlaneta) {
  t.field("colorPlaneta1", &coloresDelPlaneta::colorPlaneta1);
  t.field("colorPlaneta2", &coloresDelPlaneta::colorPlaneta2);
  t.field("arregloColores", &coloresDelPlaneta::arregloColores, engine::NotStored);
  t.field("conteo", &coloresDelPlaneta::conteo, engine::NotStored);
  t.op("crearVectorColores", &coloresDelPlaneta::crearVectorColores);
}
