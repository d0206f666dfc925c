#pragma once
// The planet stage's enemy waves: the progress slider is divided into wave
// positions, each wave gets a kind by the world number, and whenever the slider
// passes the next position a wave of that kind is spawned, one enemy after
// another, with a size, spacing, resistance and speed set by the difficulty.
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class class_nave;
class class_variables;
class LevelGeneration;

class cargarEnemigosPlanetas : public engine::Behaviour {
 public:
  void start() override;

  // Difficulty set-up: wave size and spacing (false for a difficulty outside 0-3).
  bool iniciarMundo();
  // The wave plan from the world number (tiposEnemigosPorMundos).
  void tiposEnemigosPorMundos();
  // Copies `palabras` into `enemigos`, element by element (as far as both reach).
  static void copiarEnOtroVector(const std::vector<std::string>& palabras, std::vector<std::string>& enemigos);

  engine::Ref<class_nave> objNave;
  int16_t modoDebugCantidadEnemigos = 1;
  int16_t modoFacilCantidadEnemigos = 5;
  int16_t modoNormalCantidadEnemigos = 8;
  int16_t modoDificilCantidadEnemigos = 10;
  float velocidadCantidadEnemigos = 0.0f;
  int totalEnemigosNivel = 0;
  std::vector<int> tipoEnemigos;
  std::vector<float> posicionCoordenadasEnemigos;
  std::vector<bool> posicionEnemigos;
  engine::Ref<engine::GameObject> enemigo;
  std::vector<engine::Ref<engine::GameObject>> listaEnemigo;
  std::string tipoEnemigo;
  bool salir = false;
  float esperaRealCiclo = 0.2f;
  float esperaCiclo = 1.0f;
  engine::Ref<engine::ui::Text> textoSegundero;
  engine::Ref<engine::GameObject> pasarObjetosParametros;
  int tamRuta = 0;
  engine::Ref<LevelGeneration> objGeneration;
  int posicionesEnemigos = 0;
  engine::Ref<engine::ui::Slider> rutaNaveSlider;
  engine::Ref<class_variables> variables;
  engine::Ref<engine::GameObject> quitarLuz;
  int contadorGrupoEnemigo = 0;
  float tiempoDeltas = 0.0f;
  // Game seconds before the set-up, and from the set-up to the plan.
  float esperaInicial = 5.0f;

  // Enemies spawned by the waves so far.
  int enemigosCreados() const { return creados_; }

 private:
  engine::Sequence preparar();
  engine::Sequence instanciarEnemigos();
  void avanzarSliderSinTerreno();
  bool crearEnemigo(int tipo);
  int creados_ = 0;
  int filas_ = 12;
};
