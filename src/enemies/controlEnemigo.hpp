#pragma once
// The regular enemy kinds. They share one layout (the fields below), the path
// step, the pass limit and the ramming rule; a kind is a row of the kinds'
// table (enemies/trayectorias.hpp: its start values and its path), named by its
// template: the ten first as "controlEnemigo1".."controlEnemigo10", any kind as
// "controlEnemigoComun" with the field "tipo".
#include "enemies/class_base_Enemigo.hpp"
#include "enemies/trayectorias.hpp"
#include "core/cuadrado.hpp"
#include "engine/physics/rigidbody.hpp"

#include <vector>

class controlEnemigoComun : public class_base_Enemigo {
 public:
  explicit controlEnemigoComun(int tipo = 1);
  int tipo() const { return tipoEnemigo; }

  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;

  // The ramming rule: a contact with the ship's collider.
  void alTocar(engine::GameObject& otro);
  // The kind's own death on ramming: explosion and experience, no counters, no drop.
  using class_base_Enemigo::animarExplotar;
  void animarExplotar();
  // Weapons reach the kind through the target tag table.
  void recibirImpacto(PuntoEntrada entrada, const Impacto& impacto) override;
  // Where the kind's path takes it over the next `pasos` steps with the ship at
  // `nave`, from a copy of its path state (it moves nothing and draws no random
  // number; a random pick counts as the middle of its range). Shorter when the
  // pass ends first or the kind stands still.
  std::vector<glm::vec3> rumboPrevisto(int pasos, glm::vec3 nave) const;
  // The same into `ruta` (emptied first), keeping its room.
  void rumboPrevisto(int pasos, glm::vec3 nave, std::vector<glm::vec3>& ruta) const;

  // ---- Fields of the kinds, in declaration order ------------------------------------
  engine::Template explosion;
  float Velocidad = 10;  // kind 10 names it "VelocidadEne"; read by nothing
  cuadrado Limite;
  float height = 5, width = 5;
  glm::vec3 pos{0.0f};
  float tiempo = 0.01f;
  float y = 0, y1 = 0, x = 0, x1 = 0;
  int cont_pasadas = 0;
  int alternar = 1;
  float iniciox = -20;
  float inicioy = -30;
  float aux_X = 0;
  float iniciox2 = 5;
  glm::vec3 movimientoXYZ{0.0f};
  glm::vec3 movimientoXYZderecha{0.0f}, movimientoXYZizquierda{0.0f};
  int contPasadas = 0;
  engine::Ref<class_nave> objNave;
  // The kinematic body, found at start-up: the path moves it, not the transform.
  engine::Ref<engine::Rigidbody> rb;
  // Kind 4's arc.
  float r = 0;
  int move = 0;
  // The kind: its row of the kinds' table (set by the template, read at start).
  int tipoEnemigo = 1;

 private:
  enemigos::Trayectoria leerTrayectoria() const;
  void escribirTrayectoria(const enemigos::Trayectoria& t);
  // The last forecast, kept for the next one: a kind that does not steer
  // after the ship and has flown one step of it since, at the same speed, pass
  // limit, field top and length, goes on from its second step (every step is
  // the same function of the path state and those), so each forecast adds one
  // step instead of working out the whole path again.
  struct Prevision {
    std::vector<enemigos::Trayectoria> estados;  // the path state after each step of `ruta`
    std::vector<glm::vec3> ruta;
    bool acabada = false;  // the step after the last one ends the pass
    bool hecha = false;
    int pasos = 0, P = 0, tipo = 0;
    float S = 0, zMax = 0;
  };
  mutable Prevision prevision_;
};

#define ENEMY_KIND(N)                                         \
  class controlEnemigo##N : public controlEnemigoComun {      \
   public:                                                    \
    controlEnemigo##N() : controlEnemigoComun(N) {}           \
  };
ENEMY_KIND(1)
ENEMY_KIND(2)
ENEMY_KIND(3)
ENEMY_KIND(4)
ENEMY_KIND(5)
ENEMY_KIND(6)
ENEMY_KIND(7)
ENEMY_KIND(8)
ENEMY_KIND(9)
ENEMY_KIND(10)
#undef ENEMY_KIND

// Experience of a kill worth `base`: int(base / divisor); a divisor of 0 or less counts as 1.
int experienciaDeTipo(int base, float divisor);
