#pragma once
// A damageable test target: records every entry point called on it.
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "weapons/tabla_objetivos.hpp"

class ObjetivoPrueba : public engine::Behaviour, public objetivoDanable {
 public:
  void recibirImpacto(PuntoEntrada entrada, const Impacto& impacto) override {
    llamadas.push_back(nombrePuntoEntrada(entrada));
    ultimo = impacto;
    if (impacto.nave) puntajeAlLlamar = impacto.nave->getScore();
  }
  std::vector<std::string> llamadas;
  Impacto ultimo;
  int puntajeAlLlamar = -1;
};
