#pragma once
// The landing platform approach: a platform placed at a distance and angle from
// the ship (`colocarObjetoPlaneta`) steps toward the arrival marker while the
// ship's flight rectangle has `pausaControl` 1; once it has arrived in x and z
// it switches the landing object on (in the planet variant that also ends the
// approach by setting `pausaControl` to 0). Until it is placed it stays where
// the scene put it.
#include <cstdint>

#include <glm/vec3.hpp>

#include "core/cuadrado.hpp"
#include "engine/engine.hpp"
#include "engine/ui/widgets.hpp"
#include "stages/calcularDistancia.hpp"

class class_nave;

class moverFondoPlanetas : public engine::Behaviour {
 public:
  float velocidadFondo = 0.35f;
  float velocidadPlanetaDerecha = 0.001f;
  float decrementadorTiempo = -1.0f;
  float profundidad = 2.0f;
  int16_t planeta = 1;
  float distanciaInicial = -1.0f;
  glm::vec3 desplazamiento{0.0f};
  glm::vec3 posicionInicial{0.0f};
  float pendienteX = 0.0f;
  float pendienteZ = 0.0f;
  float centroPuntoZ = 15.0f;
  float inicioPosZ = 0.0f;
  cuadrado Limites;
  engine::Ref<class_nave> objNave;
  engine::Ref<engine::GameObject> objAterrizarNave;     // the landing object switched on at arrival
  engine::Ref<calcularDistancia> objCalcularDistancia;  // the progress slider
  engine::Ref<engine::GameObject> objllegadaMapa;       // the arrival marker
  bool limiteDerecho = false;
  bool limiteInferior = false;
  bool debugguer = true;

  void start() override;
  void fixedUpdate() override;
  void colocarObjetoPlaneta(float distancia, float angulo);
  void movimientoFondoAsteroides();
  void movimientoFondoPlaneta();

 private:
  void paso(bool turbo, bool esPlaneta);
};
