#pragma once
// A damageable test target: records every entry point called on it.
#include <optional>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "ship/class_nave.hpp"
#include "weapons/tabla_objetivos.hpp"

class ObjetivoPrueba : public engine::Behaviour, public objetivoDanable {
 public:
  void recibirImpacto(PuntoEntrada entrada, const Impacto& impacto) override {
    llamadas.push_back(nombrePuntoEntrada(entrada));
    cantidades.push_back(impacto.cantidad);
    ultimo = impacto;
    if (impacto.nave) puntajeAlLlamar = impacto.nave->getScore();
  }
  std::optional<int> codigoDebilidad() const override { return debilidad; }
  bool targetMarcado() const override { return marcado; }
  std::vector<std::string> llamadas;
  std::vector<int> cantidades;  // the amount passed with each call
  std::optional<int> debilidad;
  bool marcado = false;
  Impacto ultimo;
  int puntajeAlLlamar = -1;
};
