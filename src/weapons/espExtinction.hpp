#pragma once
// Extinction: an object at a fixed point of the field that shakes the camera,
// wipes out what it touches (the ship's own shots, missiles and coins too) and
// pulls in the ship if the ship touches it, draining 50 energy every 0.1 s of
// game time until the ship dies. Its `autoDestruir` ends it; then the camera and
// the ship's controls come back (when they still exist).
#include "weapons/disparadorEspecial.hpp"

class espExtinction : public disparadorEspecial {
 public:
  espExtinction();
  void start() override;
  void fixedUpdate() override;
  void update() override;
  void onDestroy() override;
  void onTriggerEnter(engine::Collider& c) override { alTocar(c.gameObject()); }
  void onTriggerStay(engine::Collider& c) override { alTocar(c.gameObject()); }
  void onTriggerExit(engine::Collider& c) override { alTocar(c.gameObject()); }

  // The trigger for one object, then the capture test.
  ContactoEspecial alTocar(engine::GameObject& otro);
  // One pull step (every frame while the pull is on).
  void paso();
  // A floating damage number of -quitarme in yellow over the ship.
  void quemonazoResistencia(int quitarme);

  static constexpr int kDrenaje = 50;
  static constexpr float kPeriodoDrenaje = 0.1f;

  bool atraccion = false;
  glm::vec3 moverItem{0.0f};
  float tiempoDesgasteNave = 0.0f;
};
