#pragma once
// The boss's tail: 20 from the ship once per contact (again only after the
// ship has left), a ricochet sound for a player shot, which flies on.
#include "engine/audio.hpp"
#include "engine/engine.hpp"

class class_nave;

class ataqueBossCola : public engine::Behaviour {
 public:
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void alEntrar(engine::GameObject& otro);
  void alSalir(engine::GameObject& otro);

  float tiempoToque = 1;
  float hit = 1;
  engine::Ref<class_nave> objNave;
  int quitar_energia = 20;
  engine::Ref<engine::AudioSource> fxDisparoRebota;
  bool istriggered = false;
};
