#pragma once
// The boss's body: 10 from the ship on entering and on every physics step of
// contact; it swallows the player's shots (giving the slot back), missiles
// and returned shots with a ricochet sound.
#include "engine/audio.hpp"
#include "engine/engine.hpp"

class class_nave;

class ataqueBossCuerpo : public engine::Behaviour {
 public:
  void awake() override;
  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;
  void toqueTecnico(engine::GameObject& otro);

  float tiempoToque = 1;
  float hit = 1;
  engine::Ref<class_nave> objNave;
  int quitar_energia = 10;
  engine::Ref<engine::AudioSource> fxDisparoRebota;
  bool istriggered = false;

 private:
  void rebote();
};
