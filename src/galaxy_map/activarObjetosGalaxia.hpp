#pragma once
// Switches on the map's decor objects before its first frame (missing ones are skipped).
#include "engine/engine.hpp"

class activarObjetosGalaxia : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> neblina1, neblina2, neblina3, neblina4;
  engine::Ref<engine::GameObject> microbiosEspaciales, estrellasFugaces, avionIndicador;

  void start() override;
};
