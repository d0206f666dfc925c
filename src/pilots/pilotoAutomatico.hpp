#pragma once
// The autopilot: a seeded pilot that flies the ship through a stage by the
// virtual input (steers away from rocks, enemies and their shots, fires,
// drops bombs and launches missiles, flies onto an open landing pad and taps
// the stops' continue button), so a stage plays to its end without a person.
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/cuadrado.hpp"
#include "engine/world.hpp"

class class_nave;
class LevelGeneration;
class aterrizarNaveAsteroides;

namespace piloto {

enum class Fin { EnCurso, Aterrizaje, GameOver, LimiteFrames };
const char* nombreFin(Fin f);

// What a run did, for the one-line summary.
struct Resumen {
  std::string escena;
  long long frames = 0;
  double segundosJuego = 0.0;
  double segundosReales = 0.0;
  int score = 0;
  int nivel = 0;
  int kills = 0;
  int muertes = 0;
  int elementos = 0;
  Fin fin = Fin::EnCurso;
};
// "autopilot: scene=asteroides frames=... game_s=... wall_s=... score=... level=... kills=... deaths=...
// elements=... end=landing pad"
std::string lineaResumen(const Resumen& r);

// A shot or foe body that may hit the ship: where it is on the ground plane,
// how it moves, and how near its centre may come.
struct Amenaza {
  glm::vec3 posicion{0.0f};
  glm::vec3 velocidad{0.0f};
  float radio = 0.0f;
  std::vector<glm::vec3> ruta;  // a foe's own path, step by step, when its kind tells it
};

// The move choice's working room, kept from one step to the next so that a
// step allocates nothing once it has grown to the crowd's size.
struct PlanMovimiento {
  std::vector<float> momentos;  // the look-ahead's moments
  std::vector<float> ts, luegos;  // and their later counts, to a whole group of four
  std::vector<size_t> pasos;    // the step of a foe's path at each moment, for the game step `paso`
  float paso = 0.0f;
  std::vector<float> tabla;     // the ship's and the threats' places at every moment, and the berths
};

// The arrow keys to hold (x: right +1 / left -1, y: up +1 / down -1) for a ship
// at `p` flying at `velocidadNave` inside `limite`, that wants to go `deseo`,
// with `amenazas` around it and `paso` game seconds a step. Each of the nine
// moves (the arrows held, or none) is held for the whole look-ahead, the ship
// kept inside its field: the narrowest berth it leaves from every threat (a
// later moment counts a little less: there is time to turn), capped at a safe
// berth; among moves that keep a safe berth, the one nearest the wanted way.
glm::ivec2 elegirMovimiento(const cuadrado& limite, float velocidadNave, glm::vec3 p, glm::vec3 deseo,
                            std::span<const Amenaza> amenazas, float paso, PlanMovimiento& plan);

class pilotoAutomatico {
 public:
  explicit pilotoAutomatico(uint64_t semilla);
  // Feeds the virtual input for the next step of the world.
  void pilotar(engine::World& world);
  // How the stage stands: running, landed on the final pad, or game over.
  Fin fin(engine::World& world) const;
  // The ship's figures now (scene, frames and times are the caller's).
  void rellenar(engine::World& world, Resumen& r) const;
  // Releases every input the pilot holds.
  void soltar();

 private:
  glm::vec3 elegirDestino(const class_nave& nave);
  // The stage's scene objects the pilot asks about every step, looked up once
  // per ship (a new ship is a new stage) and held by safe reference.
  void mirarEscena(engine::World& world, class_nave* nave) const;
  LevelGeneration* nivel(engine::World& world, class_nave* nave) const;
  mutable engine::Ref<class_nave> naveVista_;
  mutable engine::Ref<LevelGeneration> nivel_;
  mutable std::vector<engine::Ref<aterrizarNaveAsteroides>> pistas_;  // the asteroid stage's pads, in creation order
  std::mt19937_64 azar_;
  glm::vec3 destino_{0.0f};
  double cambioDestino_ = 0.0;
  double aterrizadoDesde_ = -1.0;
  double paradaDesde_ = -1.0;  // the game time the ship landed on this stop
  double tableroDesde_ = -1.0;  // the game time this stop's summary board showed
  int elementosAlInicio_ = -1;
  long long pasos_ = 0;
  glm::vec3 huidaTerreno_{0.0f};
  bool enFila_ = false;  // a foe stands right ahead of the ship, in its column
  // Threats a step ago and now, by object, sorted by address.
  using Posiciones = std::vector<std::pair<const engine::GameObject*, glm::vec3>>;
  Posiciones posiciones_, ahoraEn_;
  // This step's threats: the first `cuantas_` of `amenazas_` (the rest keep
  // their room for the next steps).
  std::vector<Amenaza> amenazas_;
  size_t cuantas_ = 0;
  PlanMovimiento plan_;
  std::vector<engine::GameObject*> listas_[17];  // this step's objects of each threat tag
};

}  // namespace piloto
