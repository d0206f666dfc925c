#pragma once
// Scene parameters carried by every carrier object: the next-scene state, the
// world number, the language code, the map pose and the stage inputs that the
// galaxy map writes when a planet is entered.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/valoresGuardados.hpp"
#include "engine/object.hpp"

// Scene numbers of the scene list.
namespace escenas {
inline constexpr int menuPrincipal = 0;
inline constexpr int mapaPlanetario = 1;
inline constexpr int etapaAsteroides = 2;
inline constexpr int etapaPlaneta = 3;
}  // namespace escenas

// The next-scene rule as a pure step: -1 -> 0, 0 -> 1, 1 -> 2, 2 -> 3 (and the
// world number + 1), 3 -> 1; any other state is returned unchanged.
struct PasoEscena {
  int estado;       // the new next-scene state
  int escena;       // the scene number to load
  bool subeMundo;   // the world number goes up by one
};
PasoEscena siguienteEscena(int numeroScenaAir);

class datosEnEscenas : public engine::Behaviour {
 public:
  // Each field: who writes it (W) and who reads it (R).
  // W: the map's entry controller (the place entered), a stage's default inputs. R: the asteroid stage's
  // destination planet and distance, the ship's stage start (its log), borrarTodos.
  std::string nombrePlanetaSeleccionado;
  // W: the map's entry controller (the close-up planet carried along). R: the ship's stage start, the stage
  // clean-up (borrarObjetosInnesarios) and the loading scene, which destroy it; borrarTodos.
  engine::Ref<engine::GameObject> planetaObjeto;
  // W: only a scene file. R: borrarTodos.
  engine::Ref<engine::GameObject> objNave;
  // W: the title's game start (0), the pause exits, a stage's default inputs; getEscenaSiguiente steps it.
  // R: getEscenaSiguiente (the loading scene, the pause exits).
  int numeroScenaAir = 0;
  // W: the map's entry controller (setSemilla: the planet's number). R: the planet stage's terrain (getSemilla).
  float semillaPicos = 0.0f;
  // W: the map's entry controller (setSemillaSumatoria: the view angle plus the route's length).
  // R: the planet stage's terrain (getSemillaSumatoria).
  float semillaSumatoriaTerreno = 0.0f;
  // W: the map's entry controller (the planet's two colours), a stage's default inputs. R: the planet stage's
  // terrain bands.
  Color32 color1;
  Color32 color2;
  // W: the map's entry controller (the traced route's length), a stage's default inputs. R: the planet stage's
  // terrain depth, its wave plan (cargarEnemigosPlanetas) and the pause map's route (posicionaTrazaRuta).
  int longitudRuta = 0;
  // W: the map's entry controller (the planet's two climate codes), a stage's default inputs. R: the planet
  // stage's lakes, surface props and weather.
  std::vector<int> tipoMundo;
  // W: the map's entry controller and the ship's hand-over (MundoActual(m)), a stage's default inputs;
  // getEscenaSiguiente raises it. R: the stages and the ship (MundoActual()), the pause menu's music, the voyage pilot.
  int mundoActual = -1;
  // W: awake (the title carrier, when there is one). R: nothing reads it.
  engine::Ref<engine::GameObject> pasarObjetosParametrosMenuPrincipal;
  // W: recargarIdioma. R: recargarIdioma's log line.
  engine::Ref<engine::GameObject> objIdioma;
  // W: cargarIdiomaDeArchivo (the stored choice), the title's language pick (idiomaPantallaPrincipal,
  // iniciarJuegoPrimeraVez), the loading scene (the title carrier's onto the map carrier's).
  // R: the loading scene (the language of its text table).
  std::string IdiomaElegido = "en";
  // W: awake (the stage-end carrier, when there is one). R: nothing reads it.
  engine::Ref<engine::GameObject> pasarObjetosParametrosFinalNivel;
  // W: the map's entry controller (the cabin's pose at the entry). R: the map's entry controller on the way back
  // (the cabin is put back there), the ship profile (itemsNave copies it).
  glm::vec3 posicionPlanetaria{0.0f};
  glm::vec3 rotacionPlanetaria{0.0f};

  // Applies the next-scene rule to numeroScenaAir and returns the scene number to load.
  int getEscenaSiguiente();

  int MundoActual() const { return mundoActual; }
  void MundoActual(int m) { mundoActual = m; }
  void setSemilla(float s) { semillaPicos = s; }
  float getSemilla() const { return semillaPicos; }
  void setSemillaSumatoria(float s) { semillaSumatoriaTerreno = s; }
  float getSemillaSumatoria() const { return semillaSumatoriaTerreno; }

  // The language code from the stored "IdiomaElegido" ("en" when absent).
  void cargarIdiomaDeArchivo();
  void recargarIdioma();
  void borrarTodos();

  void awake() override;
};
