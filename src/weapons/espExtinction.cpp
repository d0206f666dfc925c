/*
 * Runs the special trigger with the Extinction rules and drags a touched ship towards this object
 * while draining it. alTocar passes the contact to colisiones, then may disable the ship's
 * controls and set atraccion; from then on update calls paso until the energy runs out and the
 * ship is put at its respawn point. onDestroy restores the camera position that start saved
 * through guardarCamara.
 */
#include "weapons/espExtinction.hpp"

#include "core/escena.hpp"
#include "engine/log.hpp"
#include "engine/registry.hpp"
#include "engine/world.hpp"
#include "ship/class_nave.hpp"
#include "ship/nave_rules.hpp"
#include "interface/quemonazoResistencia.hpp"

namespace {
bool gameOverMostrado() {
  engine::GameObject* g = escena::buscar("GAME OVER");
  return g && g->activeInHierarchy();
}
}  // namespace

espExtinction::espExtinction() {
  reglas.arma = Arma::Extincion;
  reglas.doblarDebilidad = false;
  reglas.finCuerpo = FinCuerpoEspecial::AutoDestruir;
}

void espExtinction::start() {
  disparadorEspecial::start();
  guardarCamara();
}

void espExtinction::fixedUpdate() { shakeCamara(engine::Time::timef()); }

ContactoEspecial espExtinction::alTocar(engine::GameObject& otro) {
  ContactoEspecial r = colisiones(otro);
  // The pull can start only from a contact that took the rate limit's opening, whatever effect the
  // tag had.
  if (r == ContactoEspecial::Cerrado) return r;
  class_nave* nave = obj_Nave.get();
  if (otro.compareTag("nave") && nave && !atraccion && !nave->PROTECCIONV() && !gameOverMostrado()) {
    nave->desabilitarControles(true);
    atraccion = true;
    // paso moves this stored point and writes it to the ship, so it must begin at the ship's own
    // position.
    moverItem = nave->transform().position();
  }
  return r;
}

void espExtinction::update() {
  if (atraccion) paso();
}

void espExtinction::paso() {
  class_nave* nave = obj_Nave.get();
  if (!nave || nave->gameOver) return;
  glm::vec3 aqui = transform().position();
  glm::vec3 p = nave->transform().position();
  // With deltaPasos at 0.5, a ship at x 10 and this object at 4, the first step gives 9.5. Closer
  // than one step, the ship crosses the centre and comes back.
  if (p.x > aqui.x) moverItem.x -= deltaPasos;
  else if (p.x < aqui.x) moverItem.x += deltaPasos;
  if (aqui.z < p.z + 2.0f) moverItem.z -= deltaPasos;
  else if (aqui.z > p.z + 2.0f) moverItem.z += deltaPasos;
  nave->transform().setPosition(moverItem);
  double ahora = engine::Time::time();
  // Only the drain waits for this gate; the pull above runs on every call.
  if (!nave_rules::puertaAbierta(ahora, tiempoDesgasteNave)) return;
  tiempoDesgasteNave = static_cast<float>(ahora + kPeriodoDrenaje);
  // The energy rule: exactly the amount shown; neither shield nor invincibility counts.
  nave->setEnergia(nave->getEnergia() + nave->getNiveles() - kDrenaje);
  quemonazoResistencia(kDrenaje);
  if (nave->getEnergia() <= 0) {
    nave->animarExplotar();
    nave->transform().setPosition(nave->puntoRespawn());
    nave->verficiarGameOver(nave->getVidas() - 1);
    // Without this the next paso would drag the respawned ship back to moverItem.
    atraccion = false;
  }
}

void espExtinction::quemonazoResistencia(int quitarme) {
  if (class_nave* nave = obj_Nave.get()) mostrarDanio(quitarme, nave->transform(), engine::colors::yellow);
}

void espExtinction::onDestroy() {
  if (!escena::hayMundo()) return;
  // Scene teardown may have taken the camera or the ship first.
  if (engine::GameObject* c = m_MainCamera.get()) c->transform().setPosition(agitador.vectorCamaraAntes);
  class_nave* nave = obj_Nave.get();
  if (!nave || nave->gameObject().destroyPending()) return;
  // alTocar took the controls, so they are returned here, except while landing or with lives below
  // zero.
  if (!nave->aterrizarNavePlaneta && nave->getVidas() >= 0) nave->desabilitarControles(false);
  if (gameOverMostrado()) {
    nave->desabilitarControles(true);
    nave->transform().setPosition(nave->transform().position() + glm::vec3(-5000.0f, 0.0f, -5000.0f));
    engine::logInfo("para que no aparezca en pantalla cuando se elimina la extincion");
  }
}

ENGINE_TYPE(espExtinction) {
  t.base<disparadorEspecial>();
  t.field("atraccion", &espExtinction::atraccion);
  t.field("moverItem", &espExtinction::moverItem);
  t.field("tiempoDesgasteNave", &espExtinction::tiempoDesgasteNave);
}
