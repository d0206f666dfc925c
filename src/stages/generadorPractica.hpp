#pragma once
// A practice spawner for the bare asteroid stage: drops an asteroid above the
// field every `cadaAsteroide` seconds and sends an enemy of the next kind every
// `cadaEnemigo` seconds, so the stage can be flown and fought without the map.
#include "engine/engine.hpp"

class generadorPractica : public engine::Behaviour {
 public:
  void fixedUpdate() override;

  float cadaAsteroide = 1.2f;
  float cadaEnemigo = 3.0f;
  int maximoVivos = 40;
  float proximoAsteroide = 1.0f;
  float proximoEnemigo = 2.0f;
  int siguienteTipo = 1;
  int vivos = 0;

 private:
  std::vector<engine::Ref<engine::GameObject>> creados_;
};
