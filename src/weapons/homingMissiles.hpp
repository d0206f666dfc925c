#pragma once
// Homing of a missile while the ship owns the missile skill: it picks a target
// (an enemy in a planet stage with more than ten enemies, the last asteroid in an
// asteroid stage) and turns toward it through its angular velocity; when the
// target is gone and no other is found it gives up and flies straight.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/object.hpp"
#include "engine/physics/rigidbody.hpp"

class class_nave;
class class_variables;

// The turn toward the target: d = unit (target - missile) in the x-z plane,
// c = d x up, angular velocity (0, -c.y * rotateSpeed, 0).
glm::vec3 velocidadAngularHoming(const glm::vec3& misil, const glm::vec3& objetivo, const glm::vec3& arriba,
                                 float rotateSpeed);

// A target the search can take: its object, whether its mark is set.
struct CandidatoHoming {
  engine::GameObject* objeto = nullptr;
  bool marcado = false;
};

// What a search decides.
struct BusquedaHoming {
  int indice = -1;             // the chosen candidate (-1: none)
  bool rendirse = false;       // set sacarDelMapa
};
// Planet stage: with more than ten enemies the first unmarked one, else give up.
BusquedaHoming buscarEnemigoHoming(const std::vector<CandidatoHoming>& enemigos);
// Asteroid stage: the last asteroid unless the list is empty or it is marked
// (then no target, and the missile does not give up here).
BusquedaHoming buscarAsteroideHoming(const std::vector<CandidatoHoming>& asteroides);

class homingMissiles : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;

  // Searches a target (start and a lost target call it); true when one is found.
  bool buscarObjetivo();

  engine::Ref<engine::GameObject> transformadaEnemiga;
  engine::Ref<engine::GameObject> CBE;
  float speed = 0.0f;
  float rotateSpeed = 200.0f;
  float deltatiempo = 0.0f;
  bool buscar = false;
  bool sacarDelMapa = false;
  glm::vec3 vectDireccion{0.0f};
  glm::vec3 velocidadAngular{0.0f};
  float distanciaMenor = 99999.0f;
  engine::Ref<class_variables> variables;
  engine::Ref<class_nave> objNave;
  engine::Ref<engine::Rigidbody> rb;

 private:
  bool conHabilidad() const;
};
