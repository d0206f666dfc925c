#pragma once
// A foe's path over the next `pasos` steps worked out afresh from its path
// state, step by step, as a forecast kept from an earlier one must give it.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/class_variables.hpp"
#include "enemies/controlEnemigo.hpp"

inline std::vector<glm::vec3> rumboFresco(const controlEnemigoComun& e, int pasos, glm::vec3 nave) {
  std::vector<glm::vec3> ruta;
  if (!e.moverEnemigo || e.yaEstaMuerto || pasos <= 0) return ruta;
  const class_variables* v = e.variablesActuales();
  const float S = v ? v->ENEMIGO_SPEED() : 0.0f;
  const int P = v ? v->PasadasEnemigas() : 0;
  const std::function<float(float, float)> medio = [](float lo, float hi) { return 0.5f * (lo + hi); };
  enemigos::Trayectoria t;
  t.tiempo = e.tiempo;
  t.x = e.x;
  t.y = e.y;
  t.x1 = e.x1;
  t.y1 = e.y1;
  t.alternar = e.alternar;
  t.aux_X = e.aux_X;
  t.r = e.r;
  t.move = e.move;
  t.contPasadas = e.contPasadas;
  for (int i = 0; i < pasos; ++i) {
    const auto r = enemigos::pasoTrayectoria(e.tipo(), t, S, P, e.Limite.zMax, nave.x, nave.z, medio);
    if (r.pasadaTerminada) break;
    ruta.emplace_back(r.x, 0.0f, r.z);
  }
  return ruta;
}
