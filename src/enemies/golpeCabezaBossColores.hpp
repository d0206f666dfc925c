#pragma once
// The boss's head: it holds the whole boss's life (80 + 16 x type), takes the
// player's shots, returned shots, missiles and bombs through its own trigger
// and the specials through its special entry point, blinks when hit, keeps the
// life label "enemigoEnergy" up to date and runs the boss's death once:
// ground explosion, coin burst, experience, the boss removed, the reward cube
// and the lake's return to its colour.
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/render/renderers.hpp"
#include "weapons/tabla_objetivos.hpp"

class class_nave;

class golpeCabezaBossColores : public engine::Behaviour, public objetivoDanable {
 public:
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;

  // The head's own trigger, by the projectile's tag.
  void alTocar(engine::GameObject& otro);
  void validarStatusBoss(engine::GameObject* disparo, engine::Transform& t, class_nave* nave, int quitarMasResistencia);
  void validarStatusObjetoSpecial(engine::Transform& t, int quitarResistenciaSpecial);
  void recibirImpacto(PuntoEntrada entrada, const Impacto& impacto) override;
  std::string getNombreBoss(int n);
  void explosionesParticulasBoss(const glm::vec3& posicionCentrar);
  void explosionesBoss(const glm::vec3& posicionCentrar);
  std::string textoVida() const;

  int TipoBoss() const { return tipoBoss; }
  void TipoBoss(int v) { tipoBoss = v; }
  bool muertoYa() const { return muerto; }
  engine::GameObject* cuboCreado() const { return cubo_.get(); }

  float tiempoAlumbrando = 0;
  engine::Color colorOriginal = engine::colors::white;
  bool golpeToque = false;
  bool validarColor = false;
  bool muerto = false;
  float tiempoBlink = 0;
  int16_t colorTexto = 1;
  engine::Ref<class_nave> objNave;
  int baseExpBoss = 800;
  int Resistencia = 80;
  int contResistencia = 0;
  int expEntregar = 0;
  int cantidadMonedasAentregar = 0;
  int tipoBoss = 1;
  engine::Ref<engine::GameObject> enemigoEnergy;
  std::string nombreboss;
  std::string givePowerboss = "NONE";

 private:
  void destruirBoss(const glm::vec3& posicionCentrar);
  void mostrarVida();
  void pintar(engine::Color c);
  void restaurarColores();
  engine::Ref<engine::GameObject> cubo_;
  // Every renderer of the head with its own colour, restored after each blink.
  std::vector<std::pair<engine::Ref<engine::Renderer>, engine::Color>> coloresPropios_;
};
