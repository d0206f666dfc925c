#pragma once
// The stage's music switch as the pause menu and the boss fight see it: whether
// the player has the music on.
class interruptorMusica {
 public:
  virtual ~interruptorMusica() = default;
  virtual bool musicaEncendida() const = 0;
};
