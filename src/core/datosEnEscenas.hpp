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
  std::string nombrePlanetaSeleccionado;
  engine::Ref<engine::GameObject> planetaObjeto;
  engine::Ref<engine::GameObject> objNave;
  int numeroScenaAir = 0;
  float semillaPicos = 0.0f;
  float semillaSumatoriaTerreno = 0.0f;
  Color32 color1;
  Color32 color2;
  int longitudRuta = 0;
  std::vector<int> tipoMundo;
  int mundoActual = -1;
  engine::Ref<engine::GameObject> pasarObjetosParametrosMenuPrincipal;
  engine::Ref<engine::GameObject> objIdioma;
  std::string IdiomaElegido = "en";
  engine::Ref<engine::GameObject> pasarObjetosParametrosFinalNivel;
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
