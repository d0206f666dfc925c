#pragma once
// The element pickup: bounces inside the play area until the ship touches it,
// the ship's magnet pulls it in, or it burns out.
#include <string>

#include "engine/engine.hpp"

class class_nave;

class rebotarElementoPantalla : public engine::Behaviour {
 public:
  void start() override;
  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  // A contact: the ship takes it; the Extinction special burns it.
  void alTocar(engine::GameObject& otro);
  void alTocarExtincion(engine::GameObject& otro);
  // Caught by the magnet aura: flies from where it is to the magnet.
  void imantar();
  // Removes the bounce-counter object (once) and forgets it.
  void quitarContadorGolpes();
  // Burns the pickup (the "fuego" effect) and removes it.
  void quemar(bool porContacto);

  engine::Ref<class_nave> objNave;
  engine::Ref<engine::GameObject> posImantador;
  int izquierda = 1;
  int arriba = 1;
  bool moverAlrededor = true;
  glm::vec3 mover{0.0f};
  glm::vec3 moverGolpes{0.0f};
  bool objetoAgarrado = false;
  std::string nombreElemento;
  int totalRebotesMineral = 5;
  engine::Ref<engine::GameObject> golpesMineral;
  int idElemento = 0;
  glm::vec3 vector3{1000, 0, 0};
  bool esImantado = false;
  glm::vec3 moverItem{0.0f};
  float deltaPasos = 0.08f;

  bool EsImantado() const { return esImantado; }
  void EsImantado(bool v) { esImantado = v; }
  glm::vec3 MoverItem() const { return moverItem; }
  void MoverItem(const glm::vec3& v) { moverItem = v; }
  engine::GameObject* GolpesMineral() const { return golpesMineral.get(); }
  void GolpesMineral(engine::GameObject* g) { golpesMineral = g; }
};

// Creates the pickup "elementosCombinarTransparentes/<nombre>" at the point, moving
// and named; null with a log line when there is no such template.
engine::GameObject* soltarElemento(const std::string& nombre, const glm::vec3& punto);
