#pragma once
// The older, file-driven enemy loader of the planet stage: the level enemy
// files ("archivosDatas/nivel1-1" to "-3") give each wave a time in check ticks
// and a kind; the loader counts the ticks and spawns each wave when its tick
// comes. Kind "75" is a wave without enemies, kind "99" the landing platform.
// The stage scenes use cargarEnemigosPlanetas; a scene that uses this loader
// calls `leerEnemigos` once its ship knows its world.
#include <string>
#include <vector>

#include "engine/engine.hpp"

class class_nave;

class cargarMundo : public engine::Behaviour {
 public:
  void start() override;

  // Wave size and spacing by the ship's difficulty.
  void iniciarMundo();
  // Fills the wave tables from the world's level file (asteroid worlds have none).
  void leerEnemigos();
  // Copies `palabras` into `enemigos`, element by element (as far as both reach).
  static void copiarEnOtroVector(const std::vector<std::string>& palabras, std::vector<std::string>& enemigos);

  engine::Ref<class_nave> objNave;
  // The object of the landing platform approach: it is sent
  // "colocarObjetoPlaneta" [distance, angle] when the file has a platform wave.
  engine::Ref<engine::GameObject> objMoverPlaneta;
  int totalEnemigosNivel = 0;
  std::vector<std::string> coordenadasAparecerEnemigos;  // the wave times line
  std::vector<std::string> tipoAparecerEnemigos;         // the wave kinds line
  bool cargaFila1 = false;
  engine::Ref<engine::GameObject> enemigo;
  engine::Ref<engine::GameObject> llegada;  // the landing pad made by a "99" wave
  float coordenadaFinal = -1.0f;
  bool debug = true;
  std::string tipoEnemigo;
  int contadorEnemigoCoordenadas = 0;  // the next wave
  int totalEnemigoCoordenadas = 0;     // number of waves
  bool salir = false;
  float esperaRealCiclo = 0.2f;
  float esperaCiclo = 1.0f;
  int segunderoCargarMundos = 0;  // check ticks counted
  float anguloPlataformaAterrizajeLevel = 0.0f;

  // Enemies the waves have counted so far (a "75" wave counts without spawning).
  int enemigosContados() const { return contados_; }

 private:
  engine::Sequence ciclo();
  engine::Sequence oleada(int indice);
  bool turboSuena() const;
  std::vector<int> tiempos_;
  int contados_ = 0;
};
