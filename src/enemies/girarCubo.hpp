#pragma once
// The reward cube a dead boss leaves: it spins and pulses its light; the ship
// that touches it sees what it obtained, gets the relic of the boss type, loses
// its temporary skills, hands its values on and flies out of the planet.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation.hpp"
#include "engine/audio.hpp"
#include "engine/engine.hpp"
#include "engine/render/light.hpp"

class class_nave;

class girarCubo : public engine::Behaviour {
 public:
  void awake() override;
  void start() override;
  void update() override;
  void onTriggerEnter(engine::Collider& other) override;
  void alTocar(engine::GameObject& otro);

  bool verReliquia(int n);
  void activarReliquia(int n);
  bool desactivarHabilidad(const std::string& skills);
  bool buscarSkills(const std::string& skillES, const std::string& skillsEN);
  void quitarHabilidadesTemporales();
  void activarAnimacionSalida();
  void pasarVariablesMapaPrincipal();

  const std::string& CadenaPoderBossEntrega() const { return cadenaPoderBossEntrega; }
  void CadenaPoderBossEntrega(const std::string& v) { cadenaPoderBossEntrega = v; }
  int TipoBoss() const { return tipoBoss; }
  void TipoBoss(int v) { tipoBoss = v; }
  bool recogido() const { return recogido_; }
  // The pickup's steps in the order they ran ("reliquia", "salida", "temporales", "valores").
  const std::vector<std::string>& pasosEntrega() const { return pasos_; }
  const std::string& leyenda() const { return leyenda_; }

  glm::vec3 CoordenadaActual{0.0f};
  bool girarX = false, girarY = true, girarZ = false;
  float tiempoVisible = 2;
  float deltaTiempoVisible = 0;
  float deltaTimeGiro = 0;
  std::string cadenaPoderBossEntrega = "NONE";
  engine::Ref<engine::Light> luzRadiante;
  float rangoluzRadiante = 0;
  float alternarluzRadiante = -1;
  float deltaluzRadiante = 0.1f;
  engine::Ref<engine::AudioSource> fxToque;
  engine::Ref<class_nave> objNave;
  engine::Ref<engine::Animator> animator;
  int tipoBoss = -1;

 private:
  class_nave* nave();
  bool recogido_ = false;
  std::vector<std::string> pasos_;
  std::string leyenda_;
};
