#pragma once
// The ship, the enemies and the bosses stay in sight over raised ground.
//
// The planet stage's ground climbs as high as the ship flies (high ground
// hurts on contact), so seen from above a hill would cut an enemy in half or
// swallow the ship. This behaviour sits on a second camera, a child of the
// main one with the same view, that clears only the depth and draws only the
// layer `capa`: every few frames it moves the ship's, the enemies' and the
// bosses' objects (with everything under them) onto that layer, so they are
// drawn after the ground and over it. The main camera never shows that layer
// (its masks stop at layer 22), so nothing is drawn twice.
#include <string>

#include "engine/engine.hpp"

class dibujarSobreTerreno : public engine::Behaviour {
 public:
  std::string capa = "SobreTerreno";  // the layer drawn over the ground
  int cadaCuadros = 5;                // frames between two passes over the scene

  void start() override;
  void update() override;

  // Moves the ship, every enemy and every boss onto the layer now.
  void marcar();
  int numeroCapa() const { return capa_; }

 private:
  int capa_ = -1;
  int cuenta_ = 0;
};
