#pragma once
// One asteroid of the asteroid stage: drifts down the field, wraps back to the
// top a few times, rams the ship, and is a damageable target of every weapon.
#include <string>

#include "engine/engine.hpp"
#include "core/cuadrado.hpp"
#include "weapons/tabla_objetivos.hpp"

class class_nave;

class class_asteroides : public engine::Behaviour, public objetivoDanable {
 public:
  void awake() override;
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;

  // Ramming: a contact with the ship's collider.
  void alTocar(engine::GameObject& otro);
  void recibirImpacto(PuntoEntrada entrada, const Impacto& impacto) override;

  // ---- Damage entry points --------------------------------------------------------
  void validarStatusAsteroides(engine::GameObject* disparo, const engine::Template& explosion, engine::Transform& t,
                               class_nave* objNave);
  void validarStatusEnemigoBombazo(engine::GameObject* bomba, const engine::Template& explosion, engine::Transform& t,
                                   class_nave* objNave);
  void validarStatusEnemigoMisilazo(engine::GameObject* misil, const engine::Template& explosion, engine::Transform& t,
                                    class_nave* objNave);
  void validarStatusSpecialAsteroides(engine::Transform& t, int quitarResistenciaSpecial);

  // The death routine; runs once.
  void animarExplotar();
  void quemonazoFuego();
  void regresarObjeto(const std::string& nombre, const glm::vec3& posicionElemento);

  bool targetApuntadoProp() const { return TargetApuntado; }
  bool targetMarcado() const override { return TargetApuntado; }

  // ---- Fields, in declaration order -------------------------------------------------
  float giro = 0;
  int resist_asteroide = 3;
  int cont_resist_asteroide = 1;
  int asteroideExperiencia = 1;
  int maximasPasadas = 3;
  int contadorPasadas = 0;
  engine::Template explosion;
  engine::Ref<engine::GameObject> quemonazo;
  engine::Template fuego;
  glm::vec3 anguloQuemonazo{0.0f};
  float Velocidad = 0;
  glm::vec3 velocidadAntespowerUps5{0.0f};
  cuadrado obj_limite;
  int x = 0, y = 0;
  int valorAleatorio2 = 9;
  int valorAleatorio1 = 7;
  bool muerto = false;
  bool TargetApuntado = false;
  engine::Ref<class_nave> objNave;
  bool muertoConExtincion = false;
  float revisionSpeciales = 0;
  // Spin in degrees per second about the random axis, and the drift.
  glm::vec3 velocidadAngular{0.0f};
  glm::vec3 velocidad{0.0f};

 private:
  void darObjeto();
  void sumarDano(int d);

 public:
};
