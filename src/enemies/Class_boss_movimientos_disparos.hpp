#pragma once
// The boss's attack choice and the attack operations its animations call as
// events: the animator integer "estadoActual" cycles 0 (6 s), then at random
// among the two others (2 s each), never the same state twice in a row.
// Pivots are looked up by name in the boss; a pivot missing from a template is
// skipped with one log line.
#include <string>

#include <glm/vec3.hpp>

#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/engine.hpp"

class class_nave;

class Class_boss_movimientos_disparos : public engine::Behaviour {
 public:
  void awake() override;
  void start() override;
  void fixedUpdate() override;

  void variarMovimientosBoss();

  // Attack operations (animation events).
  void dispararTricetasDerecha();
  void dispararTricetasIzquierda();
  void golpeCola();
  void apuntarConCola() {}
  void apuntarConMisiles2();
  void apuntarConMisiles3();
  void apuntarConMisilesMedusa();
  void apuntarConAguijonesCalamar();
  void lanzarAguijon();
  void lanzarAguijon2();
  void apuntarSinDisparar();

  // Launch operations.
  engine::GameObject* lanzarMisiles(const glm::vec3& eje, float angle);
  engine::GameObject* lanzarMisilesMedusa(const glm::vec3& eje, float angle) { return lanzarMisiles(eje, angle); }
  engine::GameObject* lanzarOjosRojos(const glm::vec3& eje, float angle);
  engine::GameObject* lanzarAguijonesCalamar(const glm::vec3& eje, float angle);

  // The aim angle of a pivot toward the ship, in degrees.
  float anguloHaciaNave(const engine::GameObject& pivote) const;
  // A named pivot of this boss (null, logged once, when the template lacks it).
  engine::GameObject* pivote(const std::string& nombre);

  engine::Ref<class_nave> objnave;
  engine::Ref<engine::Animator> anim;
  float tiempoMovimientos = 1;
  float tiempoMovimientosAngulos = 0.5f;
  float ajustarTiempoASiguienteAnimacion = 6;
  int tipoBoss = 1;
  int valorAleatorio = 0;
  int valorAnterior1 = 0, valorAnterior2 = 0;
  int conteoValores = 0;
  engine::Ref<engine::AudioSource> fxGolpeCola;
  glm::vec3 posicionMisiles{0.0f};
  float deltatiempo = 0;
  float deltaDisparos = 0;
  float tiempoCadaDisparo = 1;

 private:
  void tricetas(const char* montura, float encoger);
  engine::GameObject* lanzarRecto(const char* plantilla, const glm::vec3& eje, float angle, int dano);
  void girarZ(engine::GameObject* o, float grados);
};
