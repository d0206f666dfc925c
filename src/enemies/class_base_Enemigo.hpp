#pragma once
// The base of the ten regular enemy kinds: life, the damage entry points the
// player's weapons call, the critical rule, the bullet-skill bonus and the
// weakness, the death routine with experience and drops, and the firing rule.
//
// The entry points are virtual, each with the line that says when it is called;
// a kind that needs its own version overrides it. A kind's own operation of
// the same name and another signature sits next to a
// `using class_base_Enemigo::...` so the base's overloads stay visible.
#include <string>

#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "weapons/tabla_objetivos.hpp"

class class_nave;
class class_variables;

class class_base_Enemigo : public engine::Behaviour, public objetivoDanable {
 public:
  class_base_Enemigo();
  // Creation: a fresh tuning component on the enemy's own object; life from it.
  void awake() override;

  // ---- Fields, in declaration order ------------------------------------------
  engine::Ref<class_variables> variables;
  bool moverEnemigo = false;
  bool targetApuntado = false;
  int contResistencia = 0;
  int Resistencia = 0;
  int quitar_energia = 0;
  bool Debuger = false;
  bool muertoConExtincion = false;
  engine::Ref<engine::GameObject> fuego;
  double FIRING_FREQUENCY = 0;
  bool Inabilitado = false;
  int experiencia = 0;
  engine::Ref<engine::GameObject> disparoEne;
  int idEnemigo = 0;
  int quitarAEnemigo = 0;
  int valorAleatorio2 = 0;
  int valorAleatorio1 = 0;
  int valorAleatorioMoneda = 0;
  std::string objetoAleatorio1;
  std::string objetoAleatorio2;
  bool yaEstaMuerto = false;
  int debilContra = 0;

  // ---- Properties ---------------------------------------------------------------
  bool MoverEnemigo() const { return moverEnemigo; }
  void MoverEnemigo(bool v) { moverEnemigo = v; }
  bool TargetApuntado() const { return targetApuntado; }
  void TargetApuntado(bool v) { targetApuntado = v; }
  std::optional<int> codigoDebilidad() const override { return debilContra; }
  bool targetMarcado() const override { return targetApuntado; }
  const std::string& darObjetoAleatorio1() const { return objetoAleatorio1; }
  void darObjetoAleatorio1(const std::string& v) { objetoAleatorio1 = v; }
  const std::string& darObjetoAleatorio2() const { return objetoAleatorio2; }
  void darObjetoAleatorio2(const std::string& v) { objetoAleatorio2 = v; }

  // ---- Damage entry points ---------------------------------------------------------
  // Called when a normal shot, a Difusion shot or the harmful emission aura hits.
  virtual void validarStatusEnemigo(engine::GameObject* disparo, const engine::Template& explosion, engine::Transform& t,
                            class_nave* objNave);
  // Called when a returned shot hits: no critical roll, no death test after the damage.
  virtual void validarStatusEnemigoRetorno(engine::GameObject* disparo, const engine::Template& explosion, engine::Transform& t,
                                   class_nave* objNave);
  // Called when a bomb, a bomb fragment or a missile hits: the ship's bomb damage, no number.
  virtual void validarStatusEnemigoBombazo(engine::GameObject* bomba, const engine::Template& explosion, engine::Transform& t,
                                   class_nave* objNave);
  // Called when the Extinction special hits (no drop at death).
  virtual void validarStatusEnemigoSpecial(const engine::Template& explosion, engine::Transform& t, int quitarResistenciaSpecial);
  // Called when any other special hits (the caller applied the weakness doubling already).
  virtual void validarStatusEnemigoSpecialNoExtinction(const engine::Template& explosion, engine::Transform& t,
                                               int quitarResistenciaSpecial);

  // Called when a shot hit has been counted: the bullet-skill bonus and the weakness; effect at P.
  virtual void debilContraDisparo(class_nave* objNave, const glm::vec3& posicionCentrar);
  // Called when the resistance is used up: the death routine; runs once per enemy.
  virtual void animarExplotar(const engine::Template& ex, engine::Transform& t, class_nave* objNave);
  // One chance in a hundred per step of a shot from "disparo_enemigo".
  void disparar(engine::Transform& t, float posicionZ);
  // Creates the element pickup with key `nombre` at the point.
  void regresarObjeto(const std::string& nombre, const glm::vec3& posicionElemento);
  // Speed of the enemy's own tuning object.
  void setVelocidad(float vel);

  // The tuning object the enemy reads now (kind 9 swaps in a plain one).
  class_variables* variablesActuales() const;

 protected:
  // The drop roll at a point.
  void darObjeto(const glm::vec3& posicion);
  // A plain tuning object, not attached to any object (kind 9).
  std::shared_ptr<class_variables> variablesSueltas_;

 private:
  void muerteEspecial(const engine::Template& explosion, engine::Transform& t, int cantidad, bool extincion);
};

// The ship's "critical" caption, upper-cased (empty text table: "CRITICAL").
std::string textoCritico(class_nave* nave);
