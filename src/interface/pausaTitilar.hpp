#pragma once
// A pause label that blinks off while the game is paused: every 11 frames of
// the pause it switches its own object off or on. Once off it gets no frames,
// so it stays hidden until something shows it again.
#include <cstdint>
#include <string>

#include "engine/engine.hpp"
#include "interface/menuPausa.hpp"

class pausaTitilar : public engine::Behaviour {
 public:
  float frecuenciaPause = 10.0f, proximoPause = 0.0f, tiempoPresionar = 0.0f;
  engine::Ref<engine::GameObject> pausa;       // its own label (this object when unset)
  engine::Ref<engine::Behaviour> objNave;      // the ship (found by the pause menu when unset)
  engine::Ref<engine::GameObject> canvasMenu;  // the pause menu canvas

  void start() override;
  // Writes the frame's debug line ("pausa N"), then blinks while paused.
  void update() override;

 private:
  // The debug line as last made, and the figure it was made from.
  std::string lineaLog_;
  uint32_t figuraLog_ = 0;
  bool lineaHecha_ = false;
  NaveDeReferencia nave_;  // objNave as the pause menu's ship
};
