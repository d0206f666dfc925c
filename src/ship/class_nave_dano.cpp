// class_nave: the damage protocol (hits, death, game over, invincibility).
#include "ship/class_nave.hpp"

#include "engine/log.hpp"
#include "engine/ui/canvas.hpp"
#include "interface/quemonazoResistencia.hpp"
#include "ship/class_nave_apoyo.hpp"
#include "ship/ajustesNave.hpp"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using namespace nave_apoyo;

// ---- Damage protocol ------------------------------------------------------------------

nave_rules::ResultadoGolpe class_nave::recibirGolpeDirecto(int d, bool probarInvencible) {
  // A ship in game over, or already killed in this step, takes no further hit.
  if (gameOver || tickUltimaMuerte_ == Time::ticks()) return {};
  // The ship's values are copied here before anything changes, so the rule judges the hit by the
  // state the ship had when it arrived.
  nave_rules::Vitales v{getShield(), getEnergia(), getNiveles()};
  auto r = nave_rules::golpeDirecto(v, d, invencible, probarInvencible);
  // The level softens the blow: energy 100 at level 5 with d = 20 leaves 100 + 5 - 20 = 85. A
  // result of Ninguno costs no energy.
  if (r.numero != nave_rules::NumeroGolpe::Ninguno) setEnergia(getEnergia() + getNiveles() - d);
  // Death comes after the energy write because muerteNave refills energia. In the other order the
  // damage would be taken out of the new life.
  if (r.muere) pasosMuerte();
  return r;
}

// Works like recibirGolpeDirecto, but the shield takes part: the rule changes v.shield, and energy
// drops only when the result is Rojo.
nave_rules::ResultadoGolpe class_nave::recibirGolpeConEscudo(int d, bool probarInvencible) {
  if (gameOver || tickUltimaMuerte_ == Time::ticks()) return {};
  nave_rules::Vitales v{getShield(), getEnergia(), getNiveles()};
  // With probarInvencible false the rule is told the ship is vulnerable, even during an invincible
  // window.
  auto r = nave_rules::golpeConEscudo(v, d, invencible && probarInvencible);
  // Stored before any death, since muerteNave sets conteoShield back to MAXSHIELD.
  setShield(v.shield);
  if (r.numero == nave_rules::NumeroGolpe::Rojo) setEnergia(getEnergia() + getNiveles() - d);
  if (r.muere) pasosMuerte();
  return r;
}

// Takes energy as a direct hit does, with invincibility tested, but ignores the rule's death
// verdict and never runs pasosMuerte. A separate call to morirSiSinEnergia turns exhausted energy
// into a death.
void class_nave::recibirEmbestida(int d) {
  if (gameOver || tickUltimaMuerte_ == Time::ticks()) return;
  nave_rules::Vitales v{getShield(), getEnergia(), getNiveles()};
  if (nave_rules::golpeDirecto(v, d, invencible, true).numero != nave_rules::NumeroGolpe::Ninguno)
    setEnergia(getEnergia() + getNiveles() - d);
}

void class_nave::morirSiSinEnergia() {
  if (getEnergia() <= 0) pasosMuerte();
}

// Runs one whole death, at most once per tick and not during game over. The order matters: the
// explosion is placed at the ship's current position, so it must come before the move to the
// respawn point.
void class_nave::pasosMuerte() {
  if (gameOver || tickUltimaMuerte_ == Time::ticks()) return;
  // Stamped before the other steps, so further hits in this tick are refused by the same test.
  tickUltimaMuerte_ = Time::ticks();
  animarExplotar();
  colocarCuerpo(puntoRespawn());
  // One life is passed as already spent: from 1 the ship plays on with 0, and from 0 the value -1
  // brings game over.
  verficiarGameOver(getVidas() - 1);
}

void class_nave::animarExplotar() {
  muerteNave();
  if (!explosion.empty()) engine::instantiate(explosion, transform().position(), kGiroDisparo);
}

// Updates the death streak, opens the invincible window and refills shield, energy and turbo.
// Lives are left to verficiarGameOver.
void class_nave::muerteNave() {
  float gap = tiempoEntreMuertesFinal - tiempoEntreMuertesInicial;
  if (nave_rules::hayFuria(gap, muertesSeguidas)) {
    mostrarCadena(textoIdioma("rage"), transform(), engine::colors::white, 2.0, 0, true);
    // The streak is cleared here but raised again below, so the death that sets off the rage
    // counts as the first of the next streak.
    muertesSeguidas = 0;
    activar(specialEnigma, true);
  } else {
    muertesSeguidas = nave_rules::muertesTrasGap(gap, muertesSeguidas);
  }
  tiempoEntreMuertesInicial = Time::timef();
  // Stays true until shakeCamara sees the shake finish.
  muerto = true;
  invencible = true;
  conteotiempoInvencibilidadTexto = 1.0f;
  ++muertesSeguidas;
  ++conteoMuertesNave;
  topetiempoInvencibilidadTexto = tiempoInvencibilidad * ajustesNave::PASOS_VENTANA_POR_SEGUNDO;
  activar(recuperacionInvencibilidad, true);
  conteoShield = MAXSHIELD;
  energia = MAXENERGIA;
  conteoTurbo = static_cast<float>(MAXTURBO);
  moverSolo = false;
  if (turboEncendido()) {
    sonarTurbo(false);
    desestirarTurbo();
    inabilitarTurbo = false;
  }
}

// Takes the new life count, not a change to it. A negative count is stored as 0 and opens the game
// over panel; zero or more refills the ship for the next life.
void class_nave::verficiarGameOver(int v) {
  vidas = v;
  if (v < 0) {
    vidas = 0;
    glm::vec3 p = transform().position();
    // Only x changes, so a ship at x = 120 goes to -4880 and keeps its height and depth.
    colocarCuerpo({p.x - 5000.0f, p.y, p.z});
    moverSolo = true;
    detenerNave();
    Limite.pausaControl = 0;
    std::string caption = textoIdioma("continues");
    ponerTexto(continuar, caption + " " + std::to_string(continues));
    activar(panelGameOver, true);
    // The panel holds the question and its buttons, and reaches down to the video offer when there is one.
    if (auto* r = panelGameOver ? panelGameOver->getComponent<engine::ui::RectTransform>() : nullptr) {
      const bool oferta = continues <= 0;
      // With a centred pivot the top edge stays at 150 in both layouts (15 + 135 and -45 + 195),
      // and only the bottom moves down.
      r->setAnchoredPosition({0.0f, oferta ? -45.0f : 15.0f});
      r->setSizeDelta({660.0f, oferta ? 390.0f : 270.0f});
    }
    activar(gameOverTexto, true);
    activar(continuar, true);
    activar(yes, true);
    activar(no, true);
    engine::logInfo("quitar special");
    if (m_MainCamera) m_MainCamera->sendMessage("quitarMenu");
    gameOver = true;
    // Without continues the count is dropped from the caption, the yes button is hidden and the
    // dimantePadre offer takes its place beside a moved no button.
    if (continues <= 0) {
      ponerTexto(continuar, caption + " ");
      activar(yes, false);
      if (no) no->transform().setLocalPosition({20.0f, -50.0f, 0.0f});
      activar(dimantePadre, true);
    }
    // muerteNave has just shown this label on the way here, so it is hidden again for the panel.
    activar(recuperacionInvencibilidad, false);
    pintarEstatus();
  } else {
    inabilitarTurbo = false;
    conteoShield = MAXSHIELD;
    conteoTurbo = static_cast<float>(MAXTURBO);
    energia = MAXENERGIA;
  }
}

// Restarts the same window a death opens, without touching lives, energy or the death streak.
void class_nave::volverInvencible() {
  invencible = true;
  topetiempoInvencibilidadTexto = tiempoInvencibilidad * ajustesNave::PASOS_VENTANA_POR_SEGUNDO;
  conteotiempoInvencibilidadTexto = 1.0f;
  activar(recuperacionInvencibilidad, true);
}

// Copies the window fields into a plain struct, lets the rule advance it and writes back the three
// values that move. The duration and the limit are only read.
void class_nave::contarInvencibilidad() {
  nave_rules::VentanaInvencible w{tiempoInvencibilidad, conteotiempoInvencibilidad, topetiempoInvencibilidadTexto,
                                  conteotiempoInvencibilidadTexto, valorTemporal};
  bool termina = nave_rules::contarVentana(w, Time::isMultipleOf(1.0));
  conteotiempoInvencibilidad = w.conteotiempoInvencibilidad;
  conteotiempoInvencibilidadTexto = w.conteotiempoInvencibilidadTexto;
  valorTemporal = w.valorTemporal;
  if (termina) {
    activar(recuperacionInvencibilidad, false);
    invencible = false;
  }
  ponerTexto(recuperacionInvencibilidad, nave_rules::textoVentana(valorTemporal));
}

// Does nothing to muerto until the shaker reports its end; without a camera it is stepped with a
// null transform.
void class_nave::shakeCamara(float /*tiempo*/) {
  // The half-second test uses the tick clock of the current step.
  if (agitador.paso(m_MainCamera ? &m_MainCamera->transform() : nullptr)) muerto = false;
}
