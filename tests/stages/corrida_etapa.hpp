#pragma once
// A stage scene loaded as a player starting it alone gets it: the default
// stage inputs of a seed, then the scene; and the autopilot to fly it.
#include <functional>
#include <string>

#include "engine/engine.hpp"
#include "stages/entradasPorDefecto.hpp"
#include "pilots/pilotoAutomatico.hpp"

struct CorridaEtapa {
  engine::World world;

  // `ajustar` edits the inputs before the carrier is made.
  bool cargar(const std::string& escena, uint64_t semilla,
              const std::function<void(entradasPorDefecto::Entradas&)>& ajustar = {}) {
    engine::setLogQuiet(true);
    engine::Random::seed(semilla);
    auto e = entradasPorDefecto::para(engine::World::sceneIndex(escena), semilla);
    if (ajustar) ajustar(e);
    entradasPorDefecto::crearPortador(world, e);
    return world.loadScene(escena);
  }

  // Flies with the autopilot until the stage ends or `pasos` steps have run.
  piloto::Fin volar(uint64_t semilla, int pasos, const std::function<void()>& cadaPaso = {}) {
    piloto::pilotoAutomatico p(semilla);
    piloto::Fin fin = piloto::Fin::LimiteFrames;
    for (int i = 0; i < pasos; ++i) {
      p.pilotar(world);
      world.step(0.02);
      if (cadaPaso) cadaPaso();
      if (piloto::Fin f = p.fin(world); f != piloto::Fin::EnCurso) {
        fin = f;
        break;
      }
    }
    p.soltar();
    return fin;
  }
};
