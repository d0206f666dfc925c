#pragma once
// Magnetic aim of a missile: once, at launch, and only while the ship owns the
// missile skill, the missile turns toward the nearest unmarked enemy closer than
// 40.2 and flies straight at it.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/object.hpp"

class class_nave;
class class_variables;

// One enemy seen by the aim: where it is and whether its target mark is set.
struct CandidatoMagnetico {
  glm::vec3 posicion{0.0f};
  bool marcado = false;
};

// The aim's choice: the index of the target (-1: none), the heading in degrees
// and the unit direction toward it (y = 0).
struct ApuntadoMagnetico {
  int indice = -1;
  float angulo = 0.0f;
  glm::vec3 direccion{0.0f};
};

// Nearest unmarked candidate strictly closer than 40.2 (ties keep the first);
// heading atan2(dz, dx) * 180 / 3.1415 - 90.
ApuntadoMagnetico apuntarMagnetico(const glm::vec3& misil, const std::vector<CandidatoMagnetico>& candidatos);

class balaMagneticas : public engine::Behaviour {
 public:
  void start() override;
  // Aims the missile now (start calls it).
  void apuntar();

  static constexpr float kAlcance = 40.2f;

  engine::Ref<engine::GameObject> CBE;  // the chosen enemy's object
  float distanciaMenor = 99999.0f;
  float distancia = 0.0f;
  glm::vec3 distanciaFinal{0.0f};
  bool buscar = false;
  glm::vec3 velocidadInicial{0.0f};
  float angulo = 0.0f;
  glm::vec3 anguloGiro{90.0f, 0.0f, 0.0f};
  engine::Ref<class_variables> variables;
  engine::Ref<class_nave> objNave;
};
