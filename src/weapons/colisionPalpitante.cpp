/*
 * Makes a sphere trigger's radius swing between two ends on a fixed beat. The start step takes the
 * collider's radius as the lower end, and each gated physics step moves a running count and copies
 * it to the collider. Contact handling stays with the base class, whose settings the constructor
 * adjusts.
 */
#include "weapons/colisionPalpitante.hpp"

#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/nave_rules.hpp"

// The turn is tested before the move, so each end is overshot by one step. From 2 with a maximum
// of 6 and a delta of 1, the radius goes 1, 2, 3 up to 7, then back down to 1.
void pasoPulso(float& radiusConteo, int& alternar, float radiusMax, float radioInicial, float deltaRadius) {
  if (radiusMax < radiusConteo)
    alternar = -1;
  else if (radiusConteo < radioInicial)
    alternar = 1;
  radiusConteo += deltaRadius * static_cast<float>(alternar);
}

colisionPalpitante::colisionPalpitante() {
  totalQuitarSpecial = 0;  // set in the scene
  especialHechoDe = 0;
  destruyeTerrenos = true;
  ralentizarTiempo = 0.01f;
  reglas.reiniciarEspera = false;
}

void colisionPalpitante::start() {
  disparadorEspecial::start();
  sc = gameObject().getComponent<engine::SphereCollider>();
  radiusConteo = radioInicial = sc ? sc->radius.get() : 0.0f;
}

void colisionPalpitante::fixedUpdate() {
  double ahora = engine::Time::time();
  if (!nave_rules::puertaAbierta(ahora, radioTiming)) return;
  radioTiming = static_cast<float>(ahora + kPeriodo);
  // The count itself may go negative, and only the collider's copy is limited. With a start radius
  // of 0, a count held at 0 would never fall below the start and so never turn upward.
  pasoPulso(radiusConteo, alternar, radiusMax, radioInicial, deltaRadius);
  // A collider never takes a negative radius (a scene with a start radius below 1).
  if (sc) sc->radius = radiusConteo > 0.0f ? radiusConteo : 0.0f;
}

ENGINE_TYPE(colisionPalpitante) {
  t.base<disparadorEspecial>();
  t.field("radiusMax", &colisionPalpitante::radiusMax);
  t.field("radiusConteo", &colisionPalpitante::radiusConteo);
  t.field("radioInicial", &colisionPalpitante::radioInicial);
  t.field("alternar", &colisionPalpitante::alternar);
  t.field("deltaRadius", &colisionPalpitante::deltaRadius);
}
