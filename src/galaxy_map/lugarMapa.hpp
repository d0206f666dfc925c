#pragma once
// A selectable place of the galaxy map (a planet, the command base, the weapons
// lab, the wormhole): while the map cabin (tagged "navecapsula") touches its
// trigger it makes itself the entry controller's selection; its texture turns
// while `rotarPlaneta` holds. The place's tag says what it is.
#include "engine/engine.hpp"

class FollowTargetPlaneta;

class lugarMapa : public engine::Behaviour {
 public:
  bool entrarDirectoAlPlaneta = false;  // entered without the route close-up
  bool activarTexto = true;             // its hologram may show
  bool rotarPlaneta = true;             // its surface turns
  float velocidadGiro = 6.0f;           // degrees per second about its own y axis

  void fixedUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerStay(engine::Collider& other) override;

  // Makes this place the selection of the map's entry controller.
  virtual void seleccionar();
  // Gives the selection up when it is still this place (the cabin left it).
  void soltar();
  // True while this place offers its entry (a place with an entry arrow
  // offers it only while the arrow shows).
  virtual bool entradaOfrecida() const { return true; }
  // True for the map cabin (or an object under it).
  static bool esCabina(const engine::GameObject& o);

 private:
  engine::Ref<FollowTargetPlaneta> controlador_;
};
