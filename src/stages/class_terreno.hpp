#pragma once
// The damage side of a terrain tile (tag "levelTile"): hurts the ship that
// touches it, takes damage from every weapon, and caves in at its resistance:
// its inner ground sinks, the touching edges of its neighbours sink, and so do
// its props.
#include <glm/vec3.hpp>

#include "engine/engine.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "weapons/tabla_objetivos.hpp"

class class_nave;
class LevelGeneration;

class class_terreno : public engine::Behaviour, public objetivoDanable {
 public:
  void awake() override;
  void onTriggerEnter(engine::Collider& other) override { alTocar(other.gameObject()); }
  void onTriggerStay(engine::Collider& other) override { alTocar(other.gameObject()); }
  void recibirImpacto(PuntoEntrada entrada, const Impacto& impacto) override;

  void validarStatusTerreno(engine::GameObject* disparo, const engine::Template& explosion, engine::Transform& t,
                            class_nave* objNave);
  void validarStatusTerrenoBombazo(engine::GameObject* bomba, const engine::Template& explosion, engine::Transform& t,
                                   class_nave* objNave);
  void validarStatusTerrenoMisilazo(engine::GameObject* misil, const engine::Template& explosion, engine::Transform& t,
                                    class_nave* objNave);
  void validarStatusTerrenoSpecial(const engine::Template& explosion, engine::Transform& t, int quitarResistenciaSpecial);
  void animarExplotar(engine::GameObject* disparo);
  void quemonazoFuego(const glm::vec3& posicionCentrar);
  void reducirTerrenosAdyacentes();
  // Ship contact: a direct hit of int(local scale x x 10) on every physics step of contact.
  void alTocar(engine::GameObject& otro);

  // Cave-ins so far.
  int hundimientos() const { return hundimientos_; }

  engine::Ref<engine::Rigidbody> rb;
  int cont_resist_terreno = 1;
  engine::Template explosion;
  engine::Ref<engine::GameObject> quemonazo;
  engine::Template fuego;
  glm::vec3 anguloQuemonazo{0.0f};
  bool bombaUltraExplosiva = false, balasPerforantes = false, misilesPerforantes = false;
  int resist_terreno = 3;
  engine::Ref<LevelGeneration> cargadorTerrenoProcedural;
  // Seconds between two explosion effects of one ship contact (the damage itself comes every step).
  float periodoExplosionContacto = 0.5f;

 private:
  void sumar(int d);
  void hundir(engine::GameObject* arma, bool conExplosion);
  int hundimientos_ = 0;
  double ultimaExplosionContacto_ = -1e9;
};
