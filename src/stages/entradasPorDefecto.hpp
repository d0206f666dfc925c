#pragma once
// Stage inputs for a stage started on its own (no galaxy map before it): a
// seeded route on the first planet, so the player sees a whole stage.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/world.hpp"

namespace entradasPorDefecto {

struct Entradas {
  std::string planeta;  // nombrePlanetaSeleccionado
  float semillaPicos = 0.0f;
  float semillaSumatoria = 0.0f;
  int longitudRuta = 0;
  std::vector<int> tipoMundo;
  int mundoActual = 0;
  int numeroScenaAir = 0;
  uint8_t color1[3]{};
  uint8_t color2[3]{};
};

// The inputs for scene number `escena` (2 asteroid stage, 3 planet stage) from a seed:
// world 10 before the planet, 11 on it; the same seed gives the same route.
Entradas para(int escena, uint64_t semilla);

// True for the stage scenes that need inputs ("asteroides", "planeta").
bool necesitaEntradas(const std::string& escena);

// Builds the map carrier "pasarObjetosParametros" with these inputs and a new
// pilot's ship profile (Normal difficulty), and keeps it across scene loads. Does nothing and returns null when a carrier exists already.
engine::GameObject* crearPortador(engine::World& world, const Entradas& e);

}  // namespace entradasPorDefecto
