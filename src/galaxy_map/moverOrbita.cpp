/*
 * Works out an orbit once at start, then turns elapsed time into progress along the ellipse and
 * writes the result as a local position. Speed is derived in `start`, so a later change of
 * `periodoOrbita` has no effect.
 */
#include "galaxy_map/moverOrbita.hpp"

#include "core/escena.hpp"

void moverOrbita::start() {
  // With no ellipse to follow, `velocidad_` also stays 0.
  if (xAxis == 0.0f && yAxis == 0.0f) {
    activaOrbita = false;
    return;
  }
  caminoOrbita = Ellipse(xAxis, yAxis);
  colocar();
  // The self-comparison fails for NaN, so NaN, zero and negative periods become 0.1.
  if (periodoOrbita < 0.1f || !(periodoOrbita == periodoOrbita)) periodoOrbita = 0.1f;
  velocidad_ = decor::velocidadOrbita(periodoOrbita);
}

void moverOrbita::update() {
  if (!activaOrbita || velocidad_ == 0.0f) return;
  progresoOrbita =
      decor::avanzarOrbita(progresoOrbita, static_cast<float>(engine::Time::deltaTime()), velocidad_);
  colocar();
}

void moverOrbita::colocar() {
  if (!orbitarObjeto) return;
  const glm::vec2 e = caminoOrbita.Evaluate(progresoOrbita);
  orbitarObjeto->transform().setLocalPosition({e.x, 0.0f, e.y});
}

ENGINE_TYPE(moverOrbita) {
  t.field("orbitarObjeto", &moverOrbita::orbitarObjeto);
  t.field("xAxis", &moverOrbita::xAxis);
  t.field("yAxis", &moverOrbita::yAxis);
  t.field("progresoOrbita", &moverOrbita::progresoOrbita);
  t.field("periodoOrbita", &moverOrbita::periodoOrbita);
  t.field("activaOrbita", &moverOrbita::activaOrbita);
}
