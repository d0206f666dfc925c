#pragma once
// The voyage pilot: plays the whole game from the title as a new player would,
// through the game's own inputs (taps on the buttons where the screen shows
// them, the map cabin's stick, a finger dragging the entry route, the stage
// pilot's keys): the intro, the language and NEW GAME, the loading scene's
// CONTINUE, the map cabin flight to a planet, the route from pole to pole,
// the asteroid stage, the planet stage with its stops and its boss, the reward
// cube, the map again, the weapons lab (crafting the skill the next world asks
// for), and on to the next world. It says which scene it enters and how the
// voyage ended.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/world.hpp"
#include "pilots/pilotoAutomatico.hpp"

namespace piloto {

enum class FinViaje { EnCurso, SegundoMundo, GameOver, Atascado, LimiteFrames, Parada };
const char* nombreFinViaje(FinViaje f);

// What a voyage did, for its one-line summary.
struct ResumenViaje {
  long long frames = 0;
  double segundosJuego = 0.0;
  double segundosReales = 0.0;
  int score = 0;
  int nivel = 0;
  int reliquias = 0;
  long long dinero = 0;
  int elementos = 0;  // elements the ship holds (the map profile's, else the stage ship's)
  int escenas = 0;    // scenes entered
  int mundo = 0;      // the world number of the last stage entered
  std::string donde;  // the scene where it stopped
  std::string detalle;
  FinViaje fin = FinViaje::EnCurso;
};
// "autopilot: voyage frames=... game_s=... wall_s=... score=... level=... relics=... money=... elements=...
// scenes=... world=... end=second world"
std::string lineaResumenViaje(const ResumenViaje& r);

class pilotoViaje {
 public:
  // `mundoMeta`: the voyage ends when the asteroid stage before this world starts.
  explicit pilotoViaje(uint64_t semilla, int mundoMeta = 2);
  // A stop asked for: the voyage ends `segundos` (game seconds) after it enters
  // the scene `escena` for the `vez`-th time, as a player who quits there.
  void pararEn(std::string escena, int vez, double segundos);
  // Feeds the inputs for the next step of the world.
  void pilotar(engine::World& world);
  // After a step: notes the scene entered and whether the voyage ended.
  void observar(engine::World& world);
  FinViaje fin() const { return fin_; }
  // Scene names entered since the last call (for the run's log).
  std::vector<std::string> escenasNuevas();
  // Notes since the last call: the title's game-start tap, the map profile at each
  // map entry and at each entry flight (which stores it as the save).
  std::vector<std::string> notasNuevas();
  // The figures now (frames and times are the caller's).
  void rellenar(engine::World& world, ResumenViaje& r) const;
  // Releases every input the pilot holds.
  void soltar();
  // Entries into the weapons lab that crafted or bought something.
  int compras() const { return compras_; }

 private:
  // One tap: a finger down at a screen point, lifted a step later.
  bool tocarBoton(engine::World& w, const char* nombre);
  // World::find(nombre) as the pilot asks it every step: an object that is the
  // only one of its name is looked up once a scene and held by a Ref after that.
  engine::GameObject* buscar(engine::World& w, const std::string& nombre);
  bool tocarEn(glm::vec2 p);
  void avanzarToque();
  void pilotarTitulo(engine::World& w);
  void pilotarCarga(engine::World& w);
  void pilotarMapa(engine::World& w);
  void pilotarLaboratorio(engine::World& w);
  void pilotarEtapa(engine::World& w);
  bool volarHacia(engine::World& w, engine::GameObject& lugar);
  bool trazarRuta();
  void terminar(FinViaje f, const std::string& detalle);

  std::mt19937_64 azar_;
  uint64_t semilla_;
  int mundoMeta_;
  FinViaje fin_ = FinViaje::EnCurso;
  std::string detalle_;
  std::string escena_;
  std::string paradaEscena_;     // the scene of the asked stop (empty: none)
  int paradaVez_ = 1;
  double paradaSegundos_ = 1.0;
  int paradaEntradas_ = 0;       // entries into that scene so far
  double paradaDesde_ = -1.0;    // the clock at the entry that counts (-1: not yet)
  bool tituloAnotado_ = false;   // the title's game-start tap was noted
  bool vueloAnotado_ = false;    // the running entry flight was noted
  std::string recado_;  // what the pilot is doing on the map (for a stuck voyage's summary)
  std::vector<std::string> nuevas_;
  std::vector<std::string> notas_;
  bool anotarPerfil_ = false;  // the map was just entered: note its profile's elements
  bool cuboTomado_ = false;    // the reward cube of this planet stage was taken
  bool tableroAnotado_ = false;  // the summary board showing now was noted
  int escenas_ = 0;
  double reloj_ = 0.0;          // 0.02 s a step, running while the game is paused too
  double entradaEscena_ = 0.0;  // the clock when the scene was entered
  double proximaAccion_ = 0.0;  // next-tick gate of the menu taps
  int mundoEtapa_ = 0;
  int fase_ = 0;                // the step of the scene's script
  int intentos_ = 0;
  int compras_ = 0;
  bool laboratorioHecho_ = false;
  double gameOverDesde_ = -1.0;  // the clock when the game over began (-1: none)
  int continues_ = 0;            // game overs the voyage came back from
  int repeticiones_ = 0;         // voyages to world 1 after its boss (for elements)
  int reliquiasGanadas_ = 0;  // relics the stage ship has held this voyage
  // The finger: 0 up, 1 down this step (lifted on the next), 2 dragging.
  int dedo_ = 0;
  glm::vec2 dedoEn_{0.0f};
  std::vector<glm::vec2> trazo_;
  size_t trazoIndice_ = 0;
  std::unique_ptr<pilotoAutomatico> etapa_;
  struct Hallado {
    engine::Ref<engine::GameObject> objeto;
    bool unico = false;  // the only object of its name when it was looked up
  };
  std::unordered_map<std::string, Hallado> hallados_;
  size_t escenasCargadas_ = 0;  // loaded scenes when hallados_ was filled
  // The last stage ship's figures (the map shows only the profile).
  int score_ = 0, nivel_ = 0, reliquias_ = 0;
  long long dinero_ = 0;
  int elementos_ = 0;
};

}  // namespace piloto
