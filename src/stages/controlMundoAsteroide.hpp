#pragma once
// The asteroid stage's controller: draws the stage's asteroid count, spawns one
// asteroid a second, runs the stop-planets countdown, keeps the ship's asteroid
// total current and opens the landing pad once the field is empty.
#include <string>

#include <glm/vec3.hpp>

#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"

class class_nave;

class controlMundoAsteroide : public engine::Behaviour {
 public:
  void awake() override;
  void start() override;
  void fixedUpdate() override;

  // Hands the carrier over and goes on to the planet stage (through the loading scene).
  void entrarAlPlaneta();
  // Back to the galaxy map.
  void entrarAlMenuPlanetas();

  // Asteroids spawned so far.
  int creados() const { return creados_; }

  engine::Ref<engine::GameObject> asteroide;
  engine::Ref<engine::GameObject> entradaMundo;
  glm::vec3 posicionCentrar{0.0f};
  int numeroAsteroide = 0;
  std::string nombreAsteroide;
  bool activarPortal = false;
  int cantidadMinAsteroides = 100;
  int totalCantidadAsteroides = 0;
  engine::Ref<class_nave> objNave;
  engine::Ref<engine::ui::Text> conteoDetienePlanetas;
  int contadorDetienePlanetas = 0;
  engine::Ref<engine::AudioSource> mundoMusica;
  engine::Ref<engine::GameObject> pasarObjetosParametros;

 private:
  engine::Sequence generarAsteroides();
  int creados_ = 0;
};
