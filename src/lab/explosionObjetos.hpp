#pragma once
// A burst of pickups: throws copies of a pickup template outward, toward -z.
#include "engine/engine.hpp"

class explosionObjetos : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;

  bool objetoAgarrado = false;
  glm::vec3 mover{0.0f};
  engine::Template objetosAexplotar;
  int cantidadAsacar = 3;
  float velocidadSalida = 0.0f;
  float tiempoMovimiento = 0.0f;
  int lanzados = 0;

  int CantidadAsacar() const { return cantidadAsacar; }
  void CantidadAsacar(int v) { cantidadAsacar = v; }

 private:
  engine::Sequence lanzar();
};
